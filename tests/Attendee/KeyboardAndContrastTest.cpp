/*
 * Builds the attendee's screens in a known state and checks that they can be used by keyboard,
 * read in each walked theme and fitted at the smallest size. A table pairs a screen's name with a
 * function that makes it from an AttendeeWorld, and two suites run over that table: one walks the
 * controls by Tab, the other measures texts across languages. A third suite opens the information
 * tab's sheets and closes them with Escape. The world must outlive the window made from it,
 * because screens keep using its cloud, model and transcript state.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

#include "FakeCloud.h"
#include "FakeLanguageModel.h"
#include "Sayline/Attendee/AttendeeScreen.h"
#include "Sayline/Attendee/IntroductionView.h"
#include "Sayline/Attendee/MyTabView.h"
#include "Sayline/Attendee/SettingsView.h"
#include "Sayline/Server/Smart26View.h"
#include "Sayline/Attendee/TranscriptView.h"
#include "common/qt/QuestionViewFixture.h"
#include "common/qt/ScreenWalk.h"

using namespace sayline;
using sayline::testsupport::Theme;

namespace {

// What the attendee screens need: the first screen's environment and a fake
// cloud with one live stream and one ended one.
struct AttendeeWorld {
  // Stores the fake's address and replies before a screen exists, so the first fetch already finds
  // them. Environment and defaults are only referenced and belong to the fixture.
  AttendeeWorld(const AppEnvironment& environment, UserDefaults& defaults) : environment(environment), defaults(defaults) {
    cloud.useIn(defaults);
    cloud.setList("[" + FakeCloud::record("Hall A", "Keynote", "Good morning and welcome.", true) + "," +
                  FakeCloud::record("Hall B", "Panel", "", false) + "]");
    cloud.setStream(FakeCloud::record("Hall A", "Keynote", "Good morning and welcome.", true));
  }
  const AppEnvironment& environment;
  UserDefaults& defaults;
  FakeCloud cloud;
  FakeLanguageModel model;
  RefreshTicker ticker;
  // Held here because TranscriptView is given only a reference; empty for the screens that need no
  // transcript.
  std::unique_ptr<TranscriptState> transcript;
};

// The attendee side past its introduction, on the given tab, its list fetched.
std::unique_ptr<QWidget> attendeeTabs(AttendeeWorld& world, int tab) {
  // The link handler reports success and opens nothing, so no browser starts during a test.
  auto screen = std::make_unique<AttendeeScreen>(world.environment, [](const QUrl&) { return true; });
  screen->resize(1000, 700);
  // Created before the introduction is passed and the screen shown, as either step could lead to
  // the fetch.
  QSignalSpy fetched(&screen->conferenceState(), &ConferenceState::fetchFinished);
  screen->introduction()->continueButton()->click();
  screen->show();
  screen->introduction()->tabView()->setCurrentIndex(tab);
  // Only the events tab, index 0, is waited for. The count is looked at first because wait() would
  // miss a fetch that has already finished and run into its ten seconds.
  if (tab == 0) {
    EXPECT_TRUE(fetched.count() > 0 || fetched.wait(10000));
  }
  return screen;
}

using MakeScreen = std::function<std::unique_ptr<QWidget>(AttendeeWorld&)>;
using ScreenCase = testsupport::ScreenCase<MakeScreen>;

// Names matter: they form the test names, and the fit test below compares against "Assistant".
const ScreenCase kScreens[] = {
    {"Introduction",
     [](AttendeeWorld& world) -> std::unique_ptr<QWidget> {
       // Clearing the flag before construction makes the screen start on its introduction.
       world.defaults.setValue(QStringLiteral("DidShowIntroView"), false);
       auto screen = std::make_unique<AttendeeScreen>(world.environment, [](const QUrl&) { return true; });
       screen->resize(1000, 700);
       return screen;
     }},
    {"EventList", [](AttendeeWorld& world) { return attendeeTabs(world, 0); }},
    {"InformationTab", [](AttendeeWorld& world) { return attendeeTabs(world, 1); }},
    {"TranscriptViewer",
     [](AttendeeWorld& world) -> std::unique_ptr<QWidget> {
       LiteAddRequestModel details;
       details.roomName = "Hall A";
       details.description = "Keynote";
       details.isActivelyStreaming = true;
       // No widget store is passed, and printed lines are dropped, as neither matters to how the
       // viewer looks.
       world.transcript = std::make_unique<TranscriptState>(details, world.defaults, nullptr, world.ticker,
                                                            [](const std::string&) {});
       auto view = std::make_unique<TranscriptView>(*world.transcript);
       view->resize(700, 500);
       view->show();
       // Captions go on first, so that the tick has a poll to start. The spy is set up between the
       // two, and waiting for the poll lets the view be examined with a reply handled.
       world.transcript->toggleTranscription();
       QSignalSpy finished(world.transcript.get(), &TranscriptState::pollFinished);
       world.ticker.fire();
       EXPECT_TRUE(finished.wait(10000));
       return view;
     }},
    {"Assistant",
     [](AttendeeWorld& world) -> std::unique_ptr<QWidget> {
       auto view = std::make_unique<Smart26View>(world.model, [](const std::string&) {});
       view->resize(700, 500);
       return view;
     }},
};

// Combined with the themes below, each screen is tested once per theme: five screens and two
// themes would give ten tests.
class AttendeeScreensWalk : public QuestionViewFixture,
                            public ::testing::WithParamInterface<std::tuple<ScreenCase, Theme>> {};

TEST_P(AttendeeScreensWalk, ReachesEveryControlByTabShowsFocusAndReadsClearly) {
  const auto& [screen, theme] = GetParam();
  // Set before the window is built, so its widgets take their colours from this theme. Locals are
  // destroyed in reverse, so the window goes before the world and the theme.
  testsupport::ThemeScope themed(theme);
  AttendeeWorld world(environment, settings.defaults);
  const std::unique_ptr<QWidget> window = screen.make(world);
  EXPECT_TRUE(testsupport::walksCleanly(*window));
}

INSTANTIATE_TEST_SUITE_P(Screens, AttendeeScreensWalk,
                         ::testing::Combine(::testing::ValuesIn(kScreens), ::testing::ValuesIn(sayline::testsupport::walkThemes())),
                         testsupport::ScreenThemeName());

class AttendeeScreensFit : public QuestionViewFixture, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(AttendeeScreensFit, ShowEveryTextWholeAtTheSmallestSizeInEveryLanguage) {
  AttendeeWorld world(environment, settings.defaults);
  const std::unique_ptr<QWidget> window = GetParam().make(world);
  // The assistant is a panel inside a screen; the others fill the main window.
  const bool screen = std::string(GetParam().name) != "Assistant";
  // Screens are measured at the minimum screen size; the assistant passes no size, since that
  // minimum is meant for a whole window.
  EXPECT_TRUE(testsupport::textsFitInEveryLanguage(
      *window, screen ? std::optional(testsupport::minimumScreenSize()) : std::nullopt));
}

INSTANTIATE_TEST_SUITE_P(Screens, AttendeeScreensFit, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

// The information tab's sheets close on Escape; the rating question takes it
// as a "no".
struct SheetCase {
  const char* name;
  // Position in the list, so reordering the entries means changing the numbers in the cases below.
  int entry;  // in SettingsState::infoItems()
  // Fetches the dialog from the view; called after the entry is activated, as the sheet is
  // expected to exist only then.
  std::function<QDialog*(SettingsView&)> sheet;
  // Tells whether the state still wants the sheet shown, which must turn false along with the
  // closing.
  std::function<bool(SettingsState&)> stillAsked;
  // Makes the test framework print the name instead of the raw bytes of the struct.
  friend void PrintTo(const SheetCase& sheet, std::ostream* out) { *out << sheet.name; }
};

class InformationSheets : public QuestionViewFixture, public ::testing::WithParamInterface<SheetCase> {};

TEST_P(InformationSheets, CloseOnEscape) {
  SettingsState state(settings.defaults, [](const std::string&) {});
  SettingsView view(state);
  view.show();
  state.activate(GetParam().entry);
  // A QPointer turns null if closing deletes the dialog, so the check after Escape can accept
  // either a deleted sheet or a hidden one.
  QPointer<QDialog> sheet = GetParam().sheet(view);
  ASSERT_NE(sheet, nullptr);
  sheet->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
  // The key goes to the focused widget, as real typing would, or to the sheet itself when nothing
  // has focus.
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : sheet.data(), Qt::Key_Escape);
  // Lets pending events run, including a deferred deletion of the sheet, before it is looked at.
  QTest::qWait(0);
  EXPECT_TRUE(!sheet || !sheet->isVisible());
  EXPECT_FALSE(GetParam().stillAsked(state));
  // Escaping the rating question must not count as agreeing to rate; for the share sheet the count
  // stays zero anyway.
  EXPECT_EQ(state.reviewRequests(), 0);
}

// With the numbers used here, entry 2 opens the rating question and entry 1 the share sheet.
INSTANTIATE_TEST_SUITE_P(
    Sheets, InformationSheets,
    ::testing::Values(SheetCase{"RatingQuestion", 2, [](SettingsView& view) -> QDialog* { return view.ratingQuestion(); },
                                [](SettingsState& state) { return state.showRateSheet(); }},
                      SheetCase{"ShareSheet", 1, [](SettingsView& view) { return view.shareSheet(); },
                                [](SettingsState& state) { return state.showShareSheet(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
