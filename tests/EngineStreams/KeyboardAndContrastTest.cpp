#include <gtest/gtest.h>

#include <functional>

#include "Sayline/Common/AppEnvironment.h"
#include "Sayline/EngineStreams/MultilingualStreamView.h"
#include "common/qt/ScreenWalk.h"
#include "support/ScriptedEngine.h"
#include "support/StreamViewFixture.h"

using sayline::testsupport::DialogOpener;
using sayline::testsupport::Theme;

namespace {

// The screen as it opens, with its large QR code open (the options panel,
// the code and the buttons beside it), or streaming (the transcript's
// confirmed words and "Restart"), with the message boxes it opens.
using Prepare = std::function<std::vector<DialogOpener>(enginestreams::StreamViewFixture&)>;
using ScreenCase = sayline::testsupport::ScreenCase<Prepare>;

const ScreenCase kScreens[] = {
    {"AsItOpens",
     [](enginestreams::StreamViewFixture& fixture) {
       auto* view = fixture.view.get();
       return std::vector<DialogOpener>{{"Tips box", [view] { view->infoButton()->click(); }}};
     }},
    {"WithTheQRCodeExpanded",
     [](enginestreams::StreamViewFixture& fixture) {
       auto* view = fixture.view.get();
       view->smallQRButton()->click();
       return std::vector<DialogOpener>{{"questions info box", [view] { view->askQuestionsInfoButton()->click(); }},
                                        {"auto-restart info box", [view] { view->autoRestartInfoButton()->click(); }}};
     }},
    {"WhileStreaming",
     [](enginestreams::StreamViewFixture& fixture) {
       fixture.engine->script({enginestreams::words({"welcome", "to", "the"})});
       fixture.startViewStream();
       fixture.hearOnScreen(" welcome to the");
       fixture.tick(5);  // the unchanged hypothesis becomes the end of the transcript
       return std::vector<DialogOpener>{};
     }},
};

// Walked where the application shows it: in the main window.
class MultilingualScreenWalk : public enginestreams::StreamViewFixture,
                               public ::testing::WithParamInterface<std::tuple<ScreenCase, Theme>> {};

TEST_P(MultilingualScreenWalk, ReachesEveryControlByTabShowsFocusAndReadsClearly) {
  const auto& [screen, theme] = GetParam();
  sayline::testsupport::ThemeScope themed(theme);
  tips.configure(sayline::Tips::DisplayFrequency::immediate);  // as the application does: tips show
  enginestreams::switchOnEveryTranslationRow(settings.defaults);
  sayline::MultilingualStreamView& view = makeView();
  sayline::testsupport::InMainWindow placed(view, {settings.defaults, language, tips, outbox, output.printer()},
                                            sayline::testsupport::wholeScreenSize());
  const std::vector<DialogOpener> dialogs = screen.make(*this);
  EXPECT_TRUE(sayline::testsupport::walksCleanly(placed.window(), dialogs));
}

class MultilingualScreenFit : public enginestreams::StreamViewFixture {};

TEST_F(MultilingualScreenFit, ShowsEveryTextWholeAtTheSmallestSizeInEveryLanguage) {
  tips.configure(sayline::Tips::DisplayFrequency::immediate);
  EXPECT_TRUE(sayline::testsupport::textsFitInEveryLanguage(makeView(), sayline::testsupport::minimumScreenSize()));
}

INSTANTIATE_TEST_SUITE_P(Screens, MultilingualScreenWalk,
                         ::testing::Combine(::testing::ValuesIn(kScreens),
                                            ::testing::ValuesIn(sayline::testsupport::walkThemes())),
                         sayline::testsupport::ScreenThemeName());

}  // namespace
