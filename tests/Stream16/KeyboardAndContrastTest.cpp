/*
 * Runs the shared keyboard and contrast walk over the Stream16 screen, once in the light theme and
 * once in the dark.
 */
#include <gtest/gtest.h>

#include "Sayline/Stream16/Stream16View.h"
#include "common/qt/ScreenWalk.h"
#include "support/Stream16ViewFixture.h"

using sayline::testsupport::Theme;

namespace {

class Stream16ScreenWalk : public stream16::Stream16ViewFixture, public ::testing::WithParamInterface<Theme> {};

TEST_P(Stream16ScreenWalk, ReachesEveryControlByTabShowsFocusAndReadsClearly) {
  // Set before makeView builds the screen, and kept until the scope object goes at the test's end.
  sayline::testsupport::ThemeScope themed(GetParam());
  tips.configure(sayline::Tips::DisplayFrequency::immediate);  // as the application does: tips show
  EXPECT_TRUE(sayline::testsupport::walksCleanly(makeView()));
}

INSTANTIATE_TEST_SUITE_P(Themes, Stream16ScreenWalk, ::testing::Values(Theme::light, Theme::dark),
                         [](const auto& info) { return "In" + sayline::testsupport::themeName(info.param); });

}  // namespace
