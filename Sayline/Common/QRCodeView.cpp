/*
 * Encodes the address into a bitmap when it is set, and from then on each paint only draws that
 * bitmap. The constructor and setUrl() both renew the bitmap and the accessible texts, so what is
 * seen and what is read aloud name the same address.
 */
#include "Sayline/Common/QRCodeView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <cmath>

#include "Platform/QRCode/QRCode.h"

namespace sayline {

// image_ is built from url_, not from `url`, which has been moved from by then; this relies on
// url_ being declared before image_.
QRCodeView::QRCodeView(QString url, int dimensions, QWidget* parent)
    : QWidget(parent), url_(std::move(url)), dimensions_(dimensions), image_(makeQRImage(url_, dimensions)) {
  setFixedSize(dimensions_, dimensions_);
  retranslate();
}

void QRCodeView::setUrl(const QString& url) {
  if (url == url_) return;
  url_ = url;
  image_ = makeQRImage(url_, dimensions_);
  retranslate();
  update();
}

QImage QRCodeView::makeQRImage(const QString& url, int dimension) {
  const QByteArray message = url.toUtf8();
  const auto matrix = platform::qrcode::encode(std::string_view(message.constData(), message.size()),
                                               platform::qrcode::CorrectionLevel::medium, 1);
  if (!matrix || matrix->size <= 0) return {};
  // For example, 31 modules in 200 pixels give a scale of 6 and an image 186 pixels wide, which
  // paintEvent() stretches to 200.
  const int scale = static_cast<int>(std::floor(static_cast<double>(dimension) / matrix->size));
  if (scale < 1) return {};
  const int side = matrix->size * scale;
  QImage image(side, side, QImage::Format_RGB32);
  image.fill(Qt::white);
  for (int y = 0; y < matrix->size; ++y) {
    for (int x = 0; x < matrix->size; ++x) {
      if (!matrix->isDark(x, y)) continue;
      // Each dark module fills a square: at scale 6, module (2, 1) covers columns 12 to 17 of rows
      // 6 to 11.
      for (int dy = 0; dy < scale; ++dy) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y * scale + dy));
        for (int dx = 0; dx < scale; ++dx) line[x * scale + dx] = qRgb(0, 0, 0);
      }
    }
  }
  return image;
}

void QRCodeView::retranslate() {
  setAccessibleName(QCoreApplication::translate("QRCodeView", "Image of QR code you can share by tapping to expand"));
  setAccessibleDescription(QCoreApplication::translate("QRCodeView", "URL points to ") + url_);
}

void QRCodeView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QWidget::changeEvent(event);
}

void QRCodeView::paintEvent(QPaintEvent*) {
  // An address that could not be encoded or fitted leaves the widget blank.
  if (image_.isNull()) return;
  QPainter painter(this);
  // Smoothing would blur the modules' edges into grey when the bitmap is stretched.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const int side = std::min(width(), height());
  const QRect target((width() - side) / 2, (height() - side) / 2, side, side);
  painter.drawImage(target, image_);
}

}  // namespace sayline
