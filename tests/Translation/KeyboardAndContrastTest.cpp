/*
 * Builds two language-pack rows in one window and runs the shared screen walk over them, once in
 * the light theme and once in the dark. The stored settings are written before the views are
 * built, and the walk starts only when the download button is showing, so that it is among the
 * controls visited.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QVBoxLayout>

#include "Sayline/Translation/PrepareTranslationView.h"
#include "Sayline/Translation/SecondLanguagePrepareTranslationView.h"
#include "common/qt/ScreenWalk.h"
#include "support/TranslationFixture.h"

using sayline::testsupport::Theme;

namespace {

// The language-pack rows as the stream screens' translation cards hold them:
// the first language's row, and a further language's row offering a download.
class LanguagePackRowsWalk : public TranslationFixture, public ::testing::WithParamInterface<Theme> {};

TEST_P(LanguagePackRowsWalk, ReachesEveryControlByTabShowsFocusAndReadsClearly) {
  // Declared before the window, so the theme outlasts the widgets.
  sayline::testsupport::ThemeScope themed(GetParam());
  defaults.setValue("IsFastTranslationEnabled", true);
  defaults.setValue("SecondLanguageCode", "gl");
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(new sayline::PrepareTranslationView(
      new sayline::PrepareTranslationState(service, defaults, "en", "es", output.printer()), &window));
  auto* second = new sayline::SecondLanguagePrepareTranslationView(service, defaults, "en", 16, &window);
  layout->addWidget(second);
  layout->addStretch();
  window.resize(700, 300);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // Clicks only when the switch is off, since a click on a checked one would turn the row off and
  // hide the button awaited next.
  if (!second->toggle()->isChecked()) second->toggle()->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return second->downloadButton()->isVisible(); }, 15000));
  EXPECT_TRUE(sayline::testsupport::walksCleanly(window));
}

INSTANTIATE_TEST_SUITE_P(Themes, LanguagePackRowsWalk, ::testing::Values(Theme::light, Theme::dark),
                         [](const auto& info) { return "In" + sayline::testsupport::themeName(info.param); });

}  // namespace
