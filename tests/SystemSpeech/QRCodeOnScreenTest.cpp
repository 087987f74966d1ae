// The system-recognizer screens' large QR codes as a phone sees them: the
// screen in the main window at its minimum size, opened on the code,
// photographed (a grab of the window) and read back with zbar. The basic
// screen in every interface language, with and without the Spanish
// translation pane; the system-analyzer screen in English and German.

#include <QTest>

#include "Sayline/Common/AppEnvironment.h"
#include "Sayline/Common/Tips.h"
#include "Sayline/Language/InterfaceTranslator.h"
#include "Sayline/Language/LanguageName.h"
#include "Sayline/Shell/MainWindow.h"
#include "common/qt/QRCodeDecoding.h"
#include "common/qt/ScreenWalk.h"
#include "support/BasicScreen.h"
#include "support/Stream26ViewFixture.h"
#include "support/StreamViewFixture.h"

using namespace streamview_test;

namespace {

class StreamViewQRCodeOnScreen : public StreamViewFixture, public ::testing::WithParamInterface<bool> {
 protected:
  sayline::Tips tips{settings.defaults};
  sayline::InterfaceTranslator translator{language};

  void TearDown() override {
    language.setLocale(QLocale(QStringLiteral("en")));
    StreamViewFixture::TearDown();
  }
};

TEST_P(StreamViewQRCodeOnScreen, ScansAtTheMinimumWindowSizeInEveryInterfaceLanguage) {
  if (!sayline::testsupport::zbarInstalled()) GTEST_SKIP() << "zbarimg is not installed";
  const bool spanishPane = GetParam();
  // French, fixed by the set-up, has no pair from English: its row says so.
  settings.defaults.setValue("IsFastTranslationEnabled", true);
  if (spanishPane) {
    settings.defaults.setValue("IsTranslation2Enabled", true);
    settings.defaults.setValue("SecondLanguageCode", "es");
  }
  makeState();
  BasicScreen basic(*state, settings.defaults, output.printer());
  sayline::testsupport::InMainWindow placed(basic.view(), {settings.defaults, language, tips, outbox, output.printer()},
                                            {sayline::MainWindow::minimumWidth, sayline::MainWindow::minimumHeight});
  sayline::MainWindow& window = placed.window();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  if (spanishPane) {
    ASSERT_TRUE(waitFor([&] { return basic.row().pane(1).widget->isVisible(); })) << "English to Spanish, installed";
  }
  const QString address = state->qrCodeAddress();
  ASSERT_EQ(address, "https://web.example/main%20hall");

  // In each language the organizer opens the code, as a phone is to read it.
  for (const sayline::LanguageName& each : sayline::LanguageName::all()) {
    state->setQRCodeExpanded(false);
    language.setLocale(QLocale(each.localeIdentifier));
    QTest::qWait(50);  // the relayouts after the texts change
    basic.view().smallQRCode()->setFocus();
    QTest::keyClick(basic.view().smallQRCode(), Qt::Key_Space);
    EXPECT_EQ(sayline::testsupport::readOffScreen(window, *basic.view().largeQRCode(), address).toStdString(),
              address.toStdString())
        << each.localeIdentifier.toStdString();
    EXPECT_EQ(window.size(), QSize(sayline::MainWindow::minimumWidth, sayline::MainWindow::minimumHeight))
        << each.localeIdentifier.toStdString() << ": the screen keeps the window at its minimum size";
  }
}

INSTANTIATE_TEST_SUITE_P(Panes, StreamViewQRCodeOnScreen, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WithTheSpanishPane" : "WithoutIt"; });

class Stream26QRCodeOnScreen : public stream26_test::Stream26ViewFixture {
 protected:
  sayline::LanguageSetting language;
  sayline::InterfaceTranslator translator{language};
  sayline::Tips tips{settings.defaults};
};

TEST_F(Stream26QRCodeOnScreen, ScansAtTheMinimumWindowSizeInEnglishAndGerman) {
  if (!sayline::testsupport::zbarInstalled()) GTEST_SKIP() << "zbarimg is not installed";
  sayline::Stream26View& view = makeView();
  sayline::testsupport::InMainWindow placed(view, {settings.defaults, language, tips, outbox, lines.printer()},
                                            {sayline::MainWindow::minimumWidth, sayline::MainWindow::minimumHeight});
  sayline::MainWindow& window = placed.window();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QString address = view.state().qrCodeAddress();
  ASSERT_FALSE(address.isEmpty());
  for (const char* code : {"en", "de"}) {
    view.closeQRButton()->click();
    language.setLocale(QLocale(QString::fromLatin1(code)));
    QTest::qWait(50);
    view.compactQRButton()->click();
    EXPECT_EQ(sayline::testsupport::readOffScreen(window, *view.largeQRCode(), address).toStdString(),
              address.toStdString())
        << code;
  }
  language.setLocale(QLocale(QStringLiteral("en")));
}

}  // namespace
