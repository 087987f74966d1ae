/*
 * Renders a named SVG resource into a transparent pixmap, recoloured by replacing the text
 * "currentColor" in its source before parsing.
 */
#include "Sayline/Common/SymbolIcon.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QtGlobal>

namespace sayline::SymbolIcon {
namespace {

QString resourcePath(const QString& name) { return QStringLiteral(":/symbols/") + name + QStringLiteral(".svg"); }

}  // namespace

bool exists(const QString& name) { return QFile::exists(resourcePath(name)); }

QPixmap pixmap(const QString& name, const QColor& color, int size, qreal devicePixelRatio) {
  QFile file(resourcePath(name));
  // Checked before the file is opened, so a size of zero or less gives an empty pixmap without a
  // warning.
  if (size <= 0) return {};
  if (!file.open(QIODevice::ReadOnly)) {
    // A button with a symbol that is not shipped would stay blank without a word.
    qWarning("SymbolIcon: no symbol named \"%s\"", qPrintable(name));
    return {};
  }
  QByteArray svg = file.readAll();
  svg.replace("currentColor", color.name(QColor::HexRgb).toLatin1());
  QSvgRenderer renderer(svg);
  const int pixels = qRound(size * devicePixelRatio);
  QPixmap result(pixels, pixels);
  result.fill(Qt::transparent);
  {
    QPainter painter(&result);
    // The replaced colour is #RRGGBB without alpha, so the alpha is applied here.
    painter.setOpacity(color.alphaF());
    renderer.render(&painter);
  }
  // Set after rendering, so the drawing fills the real pixels: size 18 at ratio 2 gives 36.
  result.setDevicePixelRatio(devicePixelRatio);
  return result;
}

QIcon icon(const QString& name, const QColor& color, int size) {
  QIcon result;
  result.addPixmap(pixmap(name, color, size, 1.0));
  result.addPixmap(pixmap(name, color, size, 2.0));
  return result;
}

}  // namespace sayline::SymbolIcon
