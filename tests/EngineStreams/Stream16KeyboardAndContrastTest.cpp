#include <gtest/gtest.h>

#include <functional>

#include "Sayline/Common/AppEnvironment.h"
#include "Sayline/EngineStreams/Stream16View.h"
#include "common/qt/ScreenWalk.h"
#include "support/ScriptedEngine.h"
#include "support/Stream16ViewFixture.h"

using sayline::testsupport::DialogOpener;
using sayline::testsupport::Theme;

namespace {

// The screen as it opens, or after a step that brings other controls on
// screen, with the message boxes those controls open.
using Stream16Prepare = std::function<std::vector<DialogOpener>(stream16::Stream16ViewFixture&)>;
using Stream16ScreenCase = sayline::testsupport::ScreenCase<Stream16Prepare>;

const Stream16ScreenCase kStream16Screens[] = {
    {"AsItOpens",
     [](stream16::Stream16ViewFixture& fixture) {
       auto* view = fixture.view.get();
       return std::vector<DialogOpener>{{"Tips box", [view] { view->tipsButton()->click(); }}};
     }},
    // The stream configuration with the fail-over settings (the role's radio
    // buttons), and the large QR code with share, copy and close.
    {"WithTheQRCodeExpanded",
     [](stream16::Stream16ViewFixture& fixture) {
       auto* view = fixture.view.get();
       view->smallQRButton()->click();
       view->failoverSwitch()->click();
       return std::vector<DialogOpener>{{"questions info box", [view] { view->infoButton(0)->click(); }},
                                        {"auto-restart info box", [view] { view->infoButton(1)->click(); }},
                                        {"fail-over info box", [view] { view->infoButton(2)->click(); }}};
     }},
    // Translations by the translator page, whose button raises its alert
    // where no browser is installed.
    {"WithTheTranslatorPage",
     [](stream16::Stream16ViewFixture& fixture) {
       auto* view = fixture.view.get();
       view->state().settings().setUsingChrome(true);
       return std::vector<DialogOpener>{{"Chrome alert", [view] { view->chromeButton()->click(); }}};
     }},
    // Streaming: the stop button in red, "Restart", and confirmed words.
    {"WhileStreaming",
     [](stream16::Stream16ViewFixture& fixture) {
       using enginestreams::words;
       fixture.engine->script({words({"welcome", "to", "the"}), words({"welcome", "to", "the", "keynote"}),
                               words({"to", "the", "keynote", "everyone"})});
       fixture.startViewStream();
       fixture.hearOnScreen(" welcome to the");
       fixture.engine->feed(17600);
       EXPECT_TRUE(fixture.waitFor([&] { return !fixture.viewState().confirmedText().isEmpty(); }));
       return std::vector<DialogOpener>{};
     }},
};

// Walked where the application shows it: in the main window.
class Stream16ScreenWalk : public stream16::Stream16ViewFixture,
                           public ::testing::WithParamInterface<std::tuple<Stream16ScreenCase, Theme>> {};

TEST_P(Stream16ScreenWalk, ReachesEveryControlByTabShowsFocusAndReadsClearly) {
  const auto& [screen, theme] = GetParam();
  sayline::testsupport::ThemeScope themed(theme);
  tips.configure(sayline::Tips::DisplayFrequency::immediate);  // as the application does: tips show
  enginestreams::switchOnEveryTranslationRow(settings.defaults);
  sayline::Stream16View& view = makeView();
  sayline::testsupport::InMainWindow placed(view, {settings.defaults, language, tips, outbox, output.printer()},
                                            sayline::testsupport::wholeScreenSize());
  const std::vector<DialogOpener> dialogs = screen.make(*this);
  EXPECT_TRUE(sayline::testsupport::walksCleanly(placed.window(), dialogs));
}

class Stream16ScreenFit : public stream16::Stream16ViewFixture, public ::testing::WithParamInterface<Stream16ScreenCase> {};

TEST_P(Stream16ScreenFit, ShowsEveryTextWholeAtTheSmallestSizeInEveryLanguage) {
  tips.configure(sayline::Tips::DisplayFrequency::immediate);
  sayline::Stream16View& view = makeView();
  GetParam().make(*this);
  EXPECT_TRUE(sayline::testsupport::textsFitInEveryLanguage(view, sayline::testsupport::minimumScreenSize()));
}

INSTANTIATE_TEST_SUITE_P(Screens, Stream16ScreenFit, ::testing::ValuesIn(kStream16Screens),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Screens, Stream16ScreenWalk,
                         ::testing::Combine(::testing::ValuesIn(kStream16Screens), ::testing::ValuesIn(sayline::testsupport::walkThemes())),
                         sayline::testsupport::ScreenThemeName());

}  // namespace
