#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "Sayline/Server/ControlKey.h"
#include "Sayline/Server/FailoverNotifier.h"
#include "Sayline/Server/QtNoticeSender.h"
#include "Sayline/SystemSpeech/Stream26View.h"
#include "Sayline/SystemSpeech/StreamView.h"
#include "common/qt/ScreenWalk.h"
#include "support/Stream26Fixture.h"
#include "support/StreamViewFixture.h"

using namespace sayline;
using sayline::testsupport::Theme;

namespace {

// A stream screen as it opens, or with its QR code expanded (the large code
// and the controls beside it come on screen).
struct StreamScreenCase {
  const char* name;
  bool expandQRCode;
  friend void PrintTo(const StreamScreenCase& screen, std::ostream* out) { *out << screen.name; }
};

class Stream26ScreenWalk : public stream26_test::Stream26Fixture,
                           public ::testing::WithParamInterface<std::tuple<StreamScreenCase, Theme>> {
 protected:
  void TearDown() override {
    view.reset();
    Stream26Fixture::TearDown();
  }
  QtNoticeSender sender;
  FailoverNotifier notifier{sender, std::chrono::steady_clock::now, lines.printer()};
  std::unique_ptr<Stream26View> view;
};

TEST_P(Stream26ScreenWalk, ReachesEveryControlByTabShowsFocusAndReadsClearly) {
  const auto& [screen, theme] = GetParam();
  testsupport::ThemeScope themed(theme);
  auto server = std::make_unique<LocalServer>(ControlKey::generate(), notifier);
  LocalServerSettings serverSettings;
  serverSettings.port = 0;
  serverSettings.bindAddress = "127.0.0.1";
  serverSettings.stopOnSignals = false;
  server->setSettings(serverSettings);
  server->setAddressLookup([] { return std::optional<std::string>("127.0.0.1"); });
  server->setPrinter(lines.printer());
  auto logic = std::make_unique<Stream26ViewState>(Stream26ViewState::Dependencies{settings.defaults, assertion, services},
                                                   QStringLiteral("Main Hall"), QStringLiteral("Keynote"));
  view = std::make_unique<Stream26View>(std::move(logic), std::move(server), [] {});
  view->resize(900, 1400);
  if (screen.expandQRCode) view->compactQRButton()->click();
  EXPECT_TRUE(testsupport::walksCleanly(*view));
}

INSTANTIATE_TEST_SUITE_P(Screens, Stream26ScreenWalk,
                         ::testing::Combine(::testing::Values(StreamScreenCase{"AsItOpens", false},
                                                              StreamScreenCase{"WithTheQRCodeExpanded", true}),
                                            ::testing::Values(Theme::light, Theme::dark)),
                         testsupport::ScreenThemeName());

class StreamScreenWalk : public streamview_test::StreamViewFixture,
                         public ::testing::WithParamInterface<std::tuple<StreamScreenCase, Theme>> {};

TEST_P(StreamScreenWalk, ReachesEveryControlByTabShowsFocusAndReadsClearly) {
  const auto& [screen, theme] = GetParam();
  testsupport::ThemeScope themed(theme);
  makeState();
  StreamView view(*state, nullptr);
  view.resize(800, 640);
  if (screen.expandQRCode) state->setQRCodeExpanded(true);
  EXPECT_TRUE(testsupport::walksCleanly(view));
}

INSTANTIATE_TEST_SUITE_P(Screens, StreamScreenWalk,
                         ::testing::Combine(::testing::Values(StreamScreenCase{"AsItOpens", false},
                                                              StreamScreenCase{"WithTheQRCodeExpanded", true}),
                                            ::testing::Values(Theme::light, Theme::dark)),
                         testsupport::ScreenThemeName());

// The QR code is a painted label the screen makes clickable: Return and the
// keypad's Enter open it as Space does.
class StreamScreenQRCodeKeys : public streamview_test::StreamViewFixture, public ::testing::WithParamInterface<Qt::Key> {};

TEST_P(StreamScreenQRCodeKeys, ExpandTheFocusedQRCode) {
  makeState();
  StreamView view(*state, nullptr);
  view.show();
  view.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
  view.smallQRCode()->setFocus(Qt::TabFocusReason);
  QTest::keyClick(view.smallQRCode(), GetParam());
  EXPECT_TRUE(view.expandedQRSection()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Keys, StreamScreenQRCodeKeys, ::testing::Values(Qt::Key_Return, Qt::Key_Enter),
                         [](const auto& info) { return info.param == Qt::Key_Return ? "Return" : "Enter"; });

}  // namespace
