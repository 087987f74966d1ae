// The engine screens' large QR codes as a phone sees them: the screen in the
// main window at its minimum size, opened on the code, photographed (a grab
// of the window) and read back with zbar, in English and German.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "Sayline/Common/AppEnvironment.h"
#include "Sayline/Language/InterfaceTranslator.h"
#include "Sayline/Server/LocalServerSubView.h"
#include "Sayline/Shell/MainWindow.h"
#include "common/qt/QRCodeDecoding.h"
#include "common/qt/ScreenWalk.h"
#include "support/Stream16ViewFixture.h"
#include "support/StreamViewFixture.h"

namespace {

template <typename Fixture>
void expectTheCodeScansOnScreen(Fixture& fixture) {
  if (!sayline::testsupport::zbarInstalled()) GTEST_SKIP() << "zbarimg is not installed";
  sayline::InterfaceTranslator translator{fixture.language};
  auto& view = fixture.makeView();
  sayline::testsupport::InMainWindow placed(
      view, {fixture.settings.defaults, fixture.language, fixture.tips, fixture.outbox, fixture.output.printer()},
      {sayline::MainWindow::minimumWidth, sayline::MainWindow::minimumHeight});
  sayline::MainWindow& window = placed.window();
  window.show();
  // Active, as under the organizer's click: the opened code takes the focus.
  window.activateWindow();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  // The codes carry the address they will keep once the server has one.
  ASSERT_TRUE(fixture.waitFor([&] { return !view.serverPanel()->localUrl().isEmpty(); }));
  for (const char* code : {"en", "de"}) {
    if (view.isQRCodeExpanded()) view.setQRCodeExpanded(false);
    fixture.language.setLocale(QLocale(QString::fromLatin1(code)));
    QTest::qWait(50);
    view.smallQRButton()->click();
    const QString address = view.qrCodeAddress();
    ASSERT_FALSE(address.isEmpty());
    EXPECT_EQ(sayline::testsupport::readOffScreen(window, *view.largeQRCode(), address).toStdString(),
              address.toStdString())
        << code;
  }
  fixture.language.setLocale(QLocale(QStringLiteral("en")));
}

class Stream16QRCodeOnScreen : public stream16::Stream16ViewFixture {};

TEST_F(Stream16QRCodeOnScreen, ScansAtTheMinimumWindowSizeInEnglishAndGerman) { expectTheCodeScansOnScreen(*this); }

class MultilingualQRCodeOnScreen : public enginestreams::StreamViewFixture {};

TEST_F(MultilingualQRCodeOnScreen, ScansAtTheMinimumWindowSizeInEnglishAndGerman) {
  expectTheCodeScansOnScreen(*this);
}

}  // namespace
