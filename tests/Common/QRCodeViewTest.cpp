#include <gtest/gtest.h>


#include "Sayline/Common/QRCodeView.h"
#include "common/qt/QRCodeDecoding.h"

using sayline::QRCodeView;
using sayline::testsupport::decodeWithZbar;

TEST(QRCodeView, TheImageDecodesBackToTheSameAddress) {
  if (!sayline::testsupport::zbarInstalled()) GTEST_SKIP() << "zbarimg is not installed";
  for (const QString& address : {QStringLiteral("https://sayline.app/hall-a"),
                                 QStringLiteral("https://sayline.app/questions/?uid=42&streamName=hall-a"),
                                 QString::fromUtf8("https://sayline.app/café-müller")}) {
    const QImage image = QRCodeView::makeQRImage(address, 250);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(decodeWithZbar(image), address);
  }
}

TEST(QRCodeView, ScalesByAWholeNumberOfPixelsPerModule) {
  // 20 bytes need version 2 at correction level M: 25 modules plus a
  // one-module border, 27 in all; 200 / 27 = 7.4, so 7 pixels a module.
  const QImage image = QRCodeView::makeQRImage(QStringLiteral("https://sayline.app/"), 200);
  EXPECT_EQ(image.size(), QSize(189, 189));
  // A dimension below the module count gives no image.
  EXPECT_TRUE(QRCodeView::makeQRImage(QStringLiteral("https://sayline.app/"), 26).isNull());
  EXPECT_EQ(QRCodeView::makeQRImage(QStringLiteral("https://sayline.app/"), 27).size(), QSize(27, 27));
}

TEST(QRCodeView, AnEmptyAddressStillMakesACode) {
  const QImage image = QRCodeView::makeQRImage(QString(), 50);
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.width(), 46);  // 23 modules, 2 pixels each
}

TEST(QRCodeView, ViewIsSquareAndDescribesItsAddress) {
  QRCodeView view(QStringLiteral("https://sayline.app/hall-a"), 250);
  EXPECT_EQ(view.size(), QSize(250, 250));
  EXPECT_EQ(view.accessibleName(), "Image of QR code you can share by tapping to expand");
  EXPECT_EQ(view.accessibleDescription(), "URL points to https://sayline.app/hall-a");
  // Drawn stretched without smoothing: only black and white pixels.
  const QImage drawn = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < drawn.height(); y += 7)
    for (int x = 0; x < drawn.width(); x += 7) {
      const QRgb pixel = drawn.pixel(x, y);
      ASSERT_TRUE(pixel == qRgb(0, 0, 0) || pixel == qRgb(255, 255, 255)) << x << "," << y;
    }
}

// A code is a picture of modules, not text: right to left it is drawn exactly
// as left to right, never mirrored (phone scanners reject mirrored codes).
TEST(QRCodeView, IsDrawnTheSameInARightToLeftInterface) {
  QRCodeView view(QStringLiteral("https://sayline.app/hall-a"), 200);
  view.resize(200, 200);
  const QImage leftToRight = view.grab().toImage();
  view.setLayoutDirection(Qt::RightToLeft);
  const QImage rightToLeft = view.grab().toImage();
  EXPECT_EQ(leftToRight, rightToLeft);
  EXPECT_NE(leftToRight, leftToRight.mirrored(true, false)) << "the code is not symmetric, so a mirror would show";
}
