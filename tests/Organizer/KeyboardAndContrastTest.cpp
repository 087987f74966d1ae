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
  std::unique_ptr<QWidget> window;
};

using MakeScreen = std::function<BuiltScreen(OrganizerFixture&, std::unique_ptr<Organizer16View>)>;
using ScreenCase = testsupport::ScreenCase<MakeScreen>;

BuiltScreen setUpScreen(std::unique_ptr<Organizer16View> state, QSize size = {1000, 960}) {
  BuiltScreen built{std::move(state), nullptr};
  auto screen = std::make_unique<Organizer16Screen>(*built.state, nullptr);
  screen->resize(size);
  screen->show();
  QTest::qWait(1500);  // the appearing fade
  built.window = std::move(screen);
  return built;
}

const ScreenCase kScreens[] = {
    {"SetUpWithTheSystemRecognizer",
     [](OrganizerFixture&, std::unique_ptr<Organizer16View> state) { return setUpScreen(std::move(state)); }},
    {"SetUpWithTheEngine",
     [](OrganizerFixture&, std::unique_ptr<Organizer16View> state) {
       state->setDescription("Keynote by Corvane Pellinor");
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
       auto view = std::make_unique<PendingStreamView>(handOver, [] {});
       view->resize(700, 500);
       return BuiltScreen{std::move(state), std::move(view)};
     }},
};

class OrganizerScreensWalk : public OrganizerFixture,
                             public ::testing::WithParamInterface<std::tuple<ScreenCase, Theme>> {};

TEST_P(OrganizerScreensWalk, ReachesEveryControlByTabShowsFocusAndReadsClearly) {
  const auto& [screen, theme] = GetParam();
  testsupport::ThemeScope themed(theme);
  settings.defaults.setValue("RoomName", "BrightHarbor204816");
  settings.defaults.setValue("UsingWhisper", std::string(screen.name) != "SetUpWithTheSystemRecognizer");
  settings.defaults.setValue("SelectedAccuracy", "Standard");
  BuiltScreen built = screen.make(*this, make());
  EXPECT_TRUE(testsupport::walksCleanly(*built.window));
}

INSTANTIATE_TEST_SUITE_P(Screens, OrganizerScreensWalk,
                         ::testing::Combine(::testing::ValuesIn(kScreens), ::testing::Values(Theme::light, Theme::dark)),
                         testsupport::ScreenThemeName());

}  // namespace
