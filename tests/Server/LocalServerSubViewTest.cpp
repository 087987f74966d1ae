#include "Sayline/Server/LocalServerSubView.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <future>
#include <nlohmann/json.hpp>

#include "support/LocalServerHarness.h"

namespace sayline {
namespace {

using State = LocalServer::State;

class LocalServerSubViewTest : public LocalServerHarness {
 protected:
  bool waitForState(State state) {
    return QTest::qWaitFor([&] { return server.state() == state; }, 15000);
  }
  std::unique_ptr<LocalServerSubView> panel = std::make_unique<LocalServerSubView>(server);
};

TEST_F(LocalServerSubViewTest, ServesWhileShownAndStopsWhenHidden) {
  QSignalSpy urlSpy(panel.get(), &LocalServerSubView::localUrlChanged);
  EXPECT_EQ(server.state(), State::stopped);
  panel->show();
  ASSERT_EQ(server.state(), State::running);
  ASSERT_EQ(urlSpy.count(), 1);
  EXPECT_EQ(urlSpy[0][0].toString(), "192.0.2.10");
  EXPECT_EQ(panel->localUrl(), "192.0.2.10");
  EXPECT_EQ(get("/stream/LiteGetStream").status, 200u);

  panel->hide();
  EXPECT_TRUE(waitForState(State::stopped));

  // Shown again: a fresh server with the plain values of that moment.
  auto settings = loopbackSettings();
  settings.roomName = "Annex";
  server.setSettings(settings);
  panel->show();
  ASSERT_EQ(server.state(), State::running);
  EXPECT_EQ(nlohmann::json::parse(get("/stream/LiteGetStream").body)["roomName"], "Annex");
}

TEST_F(LocalServerSubViewTest, ShownAgainDuringAGracefulStopServesOnceTheStopHasEnded) {
  LocalServer::Completion pending;
  server.setCallbacks({[&](LocalServer::Completion done) { pending = std::move(done); }, {}, {}, {}, {}});
  panel->show();
  ASSERT_EQ(server.state(), State::running);
  const auto port = server.port();
  const Headers headers = withKey();
  // A reply still being worked on keeps the stop waiting.
  auto command = std::async(std::launch::async, [=] { return getOnce(port, "/start", headers); });
  ASSERT_TRUE(QTest::qWaitFor([&] { return static_cast<bool>(pending); }, 10000));

  panel->hide();
  EXPECT_EQ(server.state(), State::stopping);
  panel->show();
  EXPECT_EQ(server.state(), State::stopping);
  pending();
  ASSERT_TRUE(QTest::qWaitFor([&] { return command.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
  EXPECT_EQ(command.get().body, "start");
  ASSERT_TRUE(waitForState(State::running));
  EXPECT_EQ(get("/stream/LiteGetStream").status, 200u);
}

TEST_F(LocalServerSubViewTest, HiddenAgainBeforeTheStopEndedStaysStopped) {
  LocalServer::Completion pending;
  server.setCallbacks({[&](LocalServer::Completion done) { pending = std::move(done); }, {}, {}, {}, {}});
  panel->show();
  const auto port = server.port();
  const Headers headers = withKey();
  auto command = std::async(std::launch::async, [=] { return getOnce(port, "/start", headers); });
  ASSERT_TRUE(QTest::qWaitFor([&] { return static_cast<bool>(pending); }, 10000));
  panel->hide();
  panel->show();
  panel->hide();
  pending();
  ASSERT_TRUE(QTest::qWaitFor([&] { return command.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
  EXPECT_TRUE(waitForState(State::stopped));
  QTest::qWait(100);
  EXPECT_EQ(server.state(), State::stopped);
}

TEST_F(LocalServerSubViewTest, PanelThatGoesAwayStopsItsServer) {
  panel->show();
  ASSERT_EQ(server.state(), State::running);
  panel.reset();
  EXPECT_TRUE(waitForState(State::stopped));
}

TEST_F(LocalServerSubViewTest, InformWritesTheRoleBackToTheScreen) {
  QSignalSpy roleSpy(panel.get(), &LocalServerSubView::deviceRoleChanged);
  panel->show();
  get("/inform");
  ASSERT_EQ(roleSpy.count(), 1);
  EXPECT_EQ(roleSpy[0][0].toString(), "Primary Device");
}

TEST_F(LocalServerSubViewTest, HoldsTheAssistantPanelCentred) {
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
