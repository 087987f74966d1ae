#pragma once
// Small helpers the screens share to style their texts: fonts at a pixel
// size, colours for style sheets and a widget's text colour.

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

namespace sayline {

// "Avenir" at `pixelSize` (the system falls back to a sans serif without it).
QFont avenir(int pixelSize, QFont::Weight weight = QFont::Normal);
// `base` at `pixels` and `weight`.
QFont sized(const QFont& base, int pixels, QFont::Weight weight = QFont::Normal);
// `color` as style sheets take it: "#AARRGGBB".
QString hex(const QColor& color);
// `widget`'s texts (window, button and field texts) in `color`.
void paintText(QWidget* widget, const QColor& color);
// `widget`'s placeholder texts in `color` (the desktop's half-transparent
// placeholder does not read on a light field).
void paintPlaceholder(QWidget* widget, const QColor& color);

}  // namespace sayline
