#pragma once
// A square QR-code image of a web address (error correction "M").
//
// The image is scaled by a whole number so every module has the same number
// of pixels, then drawn stretched to `dimensions` without smoothing.

#include <QImage>
#include <QWidget>

namespace sayline {

class QRCodeView : public QWidget {
  Q_OBJECT
 public:
  QRCodeView(QString url, int dimensions, QWidget* parent = nullptr);

  QString url() const { return url_; }
  // Draws the code of `url` from now on.
  void setUrl(const QString& url);
  int dimensions() const { return dimensions_; }
  const QImage& image() const { return image_; }

  // The code of `url` (UTF-8 bytes) with a one-module light border, scaled by
  // floor(dimension / modules). A null image when that factor is below 1 or the
  // address is too long for a QR code.
  static QImage makeQRImage(const QString& url, int dimension);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();

  QString url_;
  int dimensions_;
  QImage image_;
};

}  // namespace sayline
