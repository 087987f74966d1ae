#include <gtest/gtest.h>

#include "Sayline/EngineStreams/MultilingualStreamView.h"
#include "common/qt/ScreenWalk.h"
#include "support/StreamViewFixture.h"

using sayline::testsupport::Theme;

namespace {

class MultilingualScreenWalk : public enginestreams::StreamViewFixture, public ::testing::WithParamInterface<Theme> {};

TEST_P(MultilingualScreenWalk, ReachesEveryControlByTabShowsFocusAndReadsClearly) {
  sayline::testsupport::ThemeScope themed(GetParam());
  tips.configure(sayline::Tips::DisplayFrequency::immediate);  // as the application does: tips show
  EXPECT_TRUE(sayline::testsupport::walksCleanly(makeView()));
}

class MultilingualScreenFit : public enginestreams::StreamViewFixture {};

TEST_F(MultilingualScreenFit, ShowsEveryTextWholeAtTheSmallestSizeInEveryLanguage) {
  tips.configure(sayline::Tips::DisplayFrequency::immediate);
  EXPECT_TRUE(sayline::testsupport::textsFitInEveryLanguage(makeView(), sayline::testsupport::minimumScreenSize()));
}

INSTANTIATE_TEST_SUITE_P(Themes, MultilingualScreenWalk, ::testing::ValuesIn(sayline::testsupport::walkThemes()),
                         [](const auto& info) { return "In" + sayline::testsupport::themeName(info.param); });

}  // namespace
