// The basic stream screen's large QR code as a phone sees it: the screen in
// the main window at its minimum size, opened on the code, photographed (a
// grab of the window) and read back with zbar, in every interface language,
// with and without the Spanish translation pane.

#include <QTest>

#include "Sayline/Common/AppEnvironment.h"
#include "Sayline/Common/Tips.h"
#include "Sayline/Language/InterfaceTranslator.h"
#include "Sayline/Language/LanguageName.h"
#include "Sayline/Shell/MainWindow.h"
#include "common/qt/QRCodeDecoding.h"
#include "common/qt/ScreenWalk.h"
#include "support/BasicScreen.h"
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
  sayline::testsupport::InMainWindow placed(basic.view(), {settings.defaults, language, tips, output.printer()},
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
    QString read;
    QRect where;
    for (int attempt = 0; attempt < 5 && read != address; ++attempt) {
      QTest::qWait(100);
      const QWidget* code = basic.view().largeQRCode();
      where = QRect(code->mapTo(&window, QPoint(0, 0)), code->size());
      read = sayline::testsupport::decodeWithZbar(
          window.grab().toImage().copy(where.adjusted(-12, -12, 12, 12) & window.rect()));
    }
    EXPECT_EQ(read.toStdString(), address.toStdString())
        << each.localeIdentifier.toStdString() << ": the code at " << where.x() << "," << where.y() << " "
        << where.width() << "x" << where.height();
    EXPECT_EQ(window.size(), QSize(sayline::MainWindow::minimumWidth, sayline::MainWindow::minimumHeight))
        << each.localeIdentifier.toStdString() << ": the screen keeps the window at its minimum size";
  }
}

INSTANTIATE_TEST_SUITE_P(Panes, StreamViewQRCodeOnScreen, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WithTheSpanishPane" : "WithoutIt"; });

}  // namespace
