#pragma once
// Small monochrome symbols by name ("globe", "mic.fill", "chevron.right", ...),
// drawn from the application's SVG resources in any colour.

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace sayline::SymbolIcon {

// Empty pixmap for an unknown name, which is reported as a warning. `size` is
// in device-independent pixels.
QPixmap pixmap(const QString& name, const QColor& color, int size, qreal devicePixelRatio = 1.0);
QIcon icon(const QString& name, const QColor& color, int size = 24);
bool exists(const QString& name);

}  // namespace sayline::SymbolIcon
