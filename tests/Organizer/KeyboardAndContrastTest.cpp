/*
 * Builds the organizer's screens in several states and puts each through two checks: a walk by Tab
 * key under every walk theme, and a fit of the texts at the smallest size in every language. The
 * table kScreens pairs a name with a function that makes the screen, and both suites draw on it.
 * The fixture's build writes the settings, creates the state and hands it to that function, which
 * returns state and window together.
 */
#include <functional>
#include <memory>

#include "OrganizerFixture.h"
#include "Sayline/Organizer/Organizer16Screen.h"
#include "Sayline/Organizer/PendingStreamView.h"
#include "common/qt/ScreenWalk.h"

using organizer::OrganizerFixture;
using namespace sayline;
using sayline::testsupport::Theme;

namespace {

// A built screen with the state it shows; the screen goes first.
struct BuiltScreen {
  std::unique_ptr<Organizer16View> state;
  // Members are destroyed in reverse order of declaration, so this one has to stay below state:
  // the set-up screen is built on a reference to it.
  std::unique_ptr<QWidget> window;
};

using MakeScreen = std::function<BuiltScreen(OrganizerFixture&, std::unique_ptr<Organizer16View>)>;
using ScreenCase = testsupport::ScreenCase<MakeScreen>;

BuiltScreen setUpScreen(std::unique_ptr<Organizer16View> state, QSize size = {1000, 960}) {
  BuiltScreen built{std::move(state), nullptr};
  // Refers to built.state because the parameter is empty after the move. Moving the unique_ptr
  // does not move the object, so the reference stays valid when built is returned.
  auto screen = std::make_unique<Organizer16Screen>(*built.state, nullptr);
  screen->resize(size);
  screen->show();
  // qWait keeps the event loop running, which a plain sleep would not, so the fade can finish
  // before colours are looked at.
  QTest::qWait(1500);  // the appearing fade
  built.window = std::move(screen);
  return built;
}

const ScreenCase kScreens[] = {
    {"SetUpWithTheSystemRecognizer",
     [](OrganizerFixture&, std::unique_ptr<Organizer16View> state) { return setUpScreen(std::move(state)); }},
    {"SetUpWithTheEngine",
     [](OrganizerFixture&, std::unique_ptr<Organizer16View> state) {
       // Set before the screen is made, so the screen is built with the description already there.
       state->setDescription("Keynote by Corvane Pellinor");
       return setUpScreen(std::move(state));
     }},
    // Ten taps on the engine card's title: its switch and two drop-down lists.
    {"SetUpWithTheHiddenOptions",
     [](OrganizerFixture&, std::unique_ptr<Organizer16View> state) {
       for (int tap = 0; tap < Organizer16View::customTapsNeeded; ++tap) state->tapOnDeviceTitle();
       return setUpScreen(std::move(state));
     }},
    // Most of the page below the fold: every control Tab reaches scrolls
    // into view above the bottom bar.
    {"SetUpInASmallWindow",
     [](OrganizerFixture&, std::unique_ptr<Organizer16View> state) {
       state->setDescription("Keynote by Corvane Pellinor");
       return setUpScreen(std::move(state), {700, 480});
     }},
    {"PendingStream",
     [](OrganizerFixture&, std::unique_ptr<Organizer16View> state) {
       StreamHandOver handOver;
       handOver.streamName = QStringLiteral("BrightHarbor204816");
       handOver.description = QStringLiteral("Keynote");
       // This view works from the hand-over alone. The state is passed along only to fill the
       // BuiltScreen.
       auto view = std::make_unique<PendingStreamView>(handOver, [] {});
       view->resize(700, 500);
       return BuiltScreen{std::move(state), std::move(view)};
     }},
};

class OrganizerScreens : public OrganizerFixture {
 protected:
  BuiltScreen build(const ScreenCase& screen) {
    settings.defaults.setValue("RoomName", "BrightHarbor204816");
    // The choice hangs on the case's exact name: renaming that case would turn the engine on for
    // it. Every other case, the pending stream included, has it on.
    settings.defaults.setValue("UsingWhisper", std::string(screen.name) != "SetUpWithTheSystemRecognizer");
    settings.defaults.setValue("SelectedAccuracy", "Standard");
    // The settings above are written first, so that make() creates the state with them in place.
    return screen.make(*this, make());
  }
};

class OrganizerScreensWalk : public OrganizerScreens,
                             public ::testing::WithParamInterface<std::tuple<ScreenCase, Theme>> {};

TEST_P(OrganizerScreensWalk, ReachesEveryControlByTabShowsFocusAndReadsClearly) {
  const auto& [screen, theme] = GetParam();
  // Declared before the screen, so the theme is in force while the screen is built and until after
  // it is destroyed.
  testsupport::ThemeScope themed(theme);
  BuiltScreen built = build(screen);
  EXPECT_TRUE(testsupport::walksCleanly(*built.window));
}

// Each of the five screens runs once with each theme.
INSTANTIATE_TEST_SUITE_P(Screens, OrganizerScreensWalk,
                         ::testing::Combine(::testing::ValuesIn(kScreens), ::testing::ValuesIn(sayline::testsupport::walkThemes())),
                         testsupport::ScreenThemeName());

class OrganizerScreensFit : public OrganizerScreens, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(OrganizerScreensFit, ShowEveryTextWholeAtTheSmallestSizeInEveryLanguage) {
  BuiltScreen built = build(GetParam());
  // The size is the shared minimum, not the one the screen was built with.
  EXPECT_TRUE(testsupport::textsFitInEveryLanguage(*built.window, testsupport::minimumScreenSize()));
}

INSTANTIATE_TEST_SUITE_P(Screens, OrganizerScreensFit, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
