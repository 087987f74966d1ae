#include <gtest/gtest.h>

#include <functional>

#include "Sayline/EngineStreams/Stream16View.h"
#include "common/qt/ScreenWalk.h"
#include "support/Stream16ViewFixture.h"

using sayline::testsupport::Theme;

namespace {

// The screen as it opens, or after a step that brings other controls on screen.
using Prepare = std::function<void(sayline::Stream16View&)>;
using ScreenCase = sayline::testsupport::ScreenCase<Prepare>;

const ScreenCase kScreens[] = {
    {"AsItOpens", [](sayline::Stream16View&) {}},
    {"WithTheQRCodeExpanded", [](sayline::Stream16View& view) { view.smallQRButton()->click(); }},
};

class Stream16ScreenWalk : public stream16::Stream16ViewFixture,
                           public ::testing::WithParamInterface<std::tuple<ScreenCase, Theme>> {};

TEST_P(Stream16ScreenWalk, ReachesEveryControlByTabShowsFocusAndReadsClearly) {
  const auto& [screen, theme] = GetParam();
  sayline::testsupport::ThemeScope themed(theme);
  tips.configure(sayline::Tips::DisplayFrequency::immediate);  // as the application does: tips show
  sayline::Stream16View& view = makeView();
  screen.make(view);
  EXPECT_TRUE(sayline::testsupport::walksCleanly(view));
}

class Stream16ScreenFit : public stream16::Stream16ViewFixture, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(Stream16ScreenFit, ShowsEveryTextWholeAtTheSmallestSizeInEveryLanguage) {
  tips.configure(sayline::Tips::DisplayFrequency::immediate);
  sayline::Stream16View& view = makeView();
  GetParam().make(view);
  EXPECT_TRUE(sayline::testsupport::textsFitInEveryLanguage(view, sayline::testsupport::minimumScreenSize()));
}

INSTANTIATE_TEST_SUITE_P(Screens, Stream16ScreenFit, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Screens, Stream16ScreenWalk,
                         ::testing::Combine(::testing::ValuesIn(kScreens), ::testing::ValuesIn(sayline::testsupport::walkThemes())),
                         sayline::testsupport::ScreenThemeName());

}  // namespace
