#include "Sayline/Server/FavIcon.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

namespace sayline::FavIcon {
namespace {

constexpr int kSide = 32;
// Where the mark (the rounded square with the speech bubble) lies in the
// splash picture, in its own units.
const QRectF kMark(8, 20, 120, 120);

std::string draw() {
  QSvgRenderer renderer(QStringLiteral(":/Splash.svg"));
  if (!renderer.isValid()) return {};
  renderer.setViewBox(kMark);
  QImage image(kSide, kSide, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
  }
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return {};

  // ICONDIR (reserved, type 1 = icon, one image), then its ICONDIRENTRY
  // (width, height, no palette, reserved, 1 plane, 32 bits, size, offset).
  std::string file;
  const auto add16 = [&file](quint16 value) {
    const quint16 little = qToLittleEndian(value);
    file.append(reinterpret_cast<const char*>(&little), sizeof little);
  };
  const auto add32 = [&file](quint32 value) {
    const quint32 little = qToLittleEndian(value);
    file.append(reinterpret_cast<const char*>(&little), sizeof little);
  };
  add16(0);
  add16(1);
  add16(1);
  file.push_back(static_cast<char>(kSide));
  file.push_back(static_cast<char>(kSide));
  file.push_back(0);
  file.push_back(0);
  add16(1);
  add16(32);
  add32(static_cast<quint32>(png.size()));
  add32(6 + 16);
  file.append(png.constData(), static_cast<std::size_t>(png.size()));
  return file;
}

}  // namespace

const std::string& bytes() {
  static const std::string file = draw();
  return file;
}

}  // namespace sayline::FavIcon
