#include "Sayline/Server/LocalServerSubView.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <nlohmann/json.hpp>

#include "support/LocalServerHarness.h"
#include "support/LoopbackServer.h"

namespace sayline {
namespace {

using State = LocalServer::State;

class LocalServerSubViewTest : public ::testing::Test {
 protected:
  std::unique_ptr<LocalServerSubView> makePanel() {
    auto panel = std::make_unique<LocalServerSubView>(ControlKey::generate(), notifier);
    panel->setSettings(loopbackSettings());
    panel->server().setAddressLookup([] { return std::optional<std::string>("192.0.2.10"); });
    panel->server().setPrinter(output.printer());
    return panel;
  }
  static bool waitForState(LocalServer& server, State state) {
    return QTest::qWaitFor([&] { return server.state() == state; }, 15000);
  }

  LineCapture output;
  QtNoticeSender sender;
  FailoverNotifier notifier{sender, std::chrono::steady_clock::now, output.printer()};
};

TEST_F(LocalServerSubViewTest, ServesWhileShownAndStopsWhenHidden) {
  auto panel = makePanel();
  QSignalSpy urlSpy(panel.get(), &LocalServerSubView::localUrlChanged);
  EXPECT_EQ(panel->server().state(), State::stopped);
  panel->show();
  ASSERT_EQ(panel->server().state(), State::running);
  ASSERT_EQ(urlSpy.count(), 1);
  EXPECT_EQ(urlSpy[0][0].toString(), "192.0.2.10");
  const auto port = panel->server().port();
  EXPECT_EQ(whileServing([port] { return getOnce(port, "/stream/LiteGetStream"); }).status, 200u);

  panel->hide();
  EXPECT_TRUE(waitForState(panel->server(), State::stopped));

  // Shown again: a fresh server with the plain values of that moment.
  auto settings = loopbackSettings();
  settings.roomName = "Annex";
  panel->setSettings(settings);
  panel->show();
  ASSERT_EQ(panel->server().state(), State::running);
  const auto again = panel->server().port();
  const auto reply = whileServing([again] { return getOnce(again, "/stream/LiteGetStream"); });
  EXPECT_EQ(nlohmann::json::parse(reply.body)["roomName"], "Annex");
}

TEST_F(LocalServerSubViewTest, PanelThatGoesAwayFreesItsPort) {
  auto panel = makePanel();
  panel->show();
  ASSERT_EQ(panel->server().state(), State::running);
  const auto port = panel->server().port();
  panel.reset();
  auto options = loopbackOptions();
  options.port = port;
  platform::http::HttpServer next(options, platform::http::HttpRouter{});
  EXPECT_NO_THROW(next.start());
}

TEST_F(LocalServerSubViewTest, InformWritesTheRoleBackToTheScreen) {
  auto panel = makePanel();
  QSignalSpy roleSpy(panel.get(), &LocalServerSubView::deviceRoleChanged);
  panel->show();
  const auto port = panel->server().port();
  whileServing([port] { return getOnce(port, "/inform"); });
  ASSERT_EQ(roleSpy.count(), 1);
  EXPECT_EQ(roleSpy[0][0].toString(), "Primary Device");
}

TEST_F(LocalServerSubViewTest, HoldsTheAssistantPanelCentred) {
  auto panel = makePanel();
  EXPECT_EQ(panel->assistantPanel(), nullptr);
  auto* assistant = new QLabel(QStringLiteral("Thinking..."));
  panel->setAssistantPanel(assistant);
  EXPECT_EQ(assistant->parentWidget(), panel.get());
  panel->resize(400, 300);
  panel->show();
  QTest::qWait(20);
  const QPoint centre = assistant->geometry().center();
  EXPECT_NEAR(centre.x(), 200, 2);
  EXPECT_NEAR(centre.y(), 150, 2);
}

}  // namespace
}  // namespace sayline
