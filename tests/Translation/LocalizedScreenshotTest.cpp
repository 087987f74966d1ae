// The language-pack rows photographed in Arabic and in Japanese under an X
// server (ctest's "TranslationScreenshots.UnderXvfb"; the offscreen run skips
// it): the first language's row switched on with its pack installed, and a
// second language's row offering a download that needs the install command.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QSignalSpy>
#include <QVBoxLayout>

#include "Sayline/Translation/PrepareTranslationView.h"
#include "Sayline/Translation/SecondLanguagePrepareTranslationView.h"
#include "common/qt/ShownScreen.h"
#include "support/TranslationFixture.h"

namespace {

class ScreenshotOfLanguagePacks : public TranslationFixture, public testing::WithParamInterface<std::string> {};

TEST_P(ScreenshotOfLanguagePacks, InTheInterfaceLanguage) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server (run under xvfb-run)";
  const QString language = QString::fromStdString(GetParam());
  defaults.setValue("IsFastTranslationEnabled", true);
  defaults.setValue("SecondLanguageCode", "gl");
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* first = new sayline::PrepareTranslationView(
      new sayline::PrepareTranslationState(service, defaults, "en", "es", output.printer()), &window);
  auto* second = new sayline::SecondLanguagePrepareTranslationView(service, defaults, "en", 16, &window);
  layout->addWidget(first);
  layout->addWidget(second);
  layout->addStretch();
  window.resize(700, 300);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  if (!second->toggle()->isChecked()) second->toggle()->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return second->downloadButton()->isVisible(); }, 15000));
  QSignalSpy prepared(&second->state(), &sayline::LanguagePackState::preparationFinished);
  second->downloadButton()->click();
  ASSERT_TRUE(waitForSignals(prepared, 1));
  ASSERT_TRUE(first->activeLabel()->isVisible());
  ASSERT_TRUE(second->commandField()->isVisible());

  const auto english = shown_screen::snapshot(&window);
  interfaceLanguage.switchTo(language);
  shown_screen::expectShownIn({&window}, english,
                              {QStringLiteral("language-packs"), language,
                               {second->commandField()->text(),
                                // The picker shows the language table's own names.
                                QStringLiteral("Galician")},
                               {}});
}

INSTANTIATE_TEST_SUITE_P(Screenshot, ScreenshotOfLanguagePacks, testing::ValuesIn(shown_screen::screenshotLanguages()),
                         shown_screen::languageTestName);

}  // namespace
