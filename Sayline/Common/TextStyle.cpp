#include "Sayline/Common/TextStyle.h"

#include <QPalette>
#include <QWidget>

namespace sayline {

QFont avenir(int pixelSize, QFont::Weight weight) {
  QFont font(QStringLiteral("Avenir"));
  font.setPixelSize(pixelSize);
  font.setWeight(weight);
  return font;
}

QFont sized(const QFont& base, int pixels, QFont::Weight weight) {
  QFont font = base;
  font.setPixelSize(pixels);
  font.setWeight(weight);
  return font;
}

QString hex(const QColor& color) { return color.name(QColor::HexArgb); }

void paintText(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, color);
  palette.setColor(QPalette::ButtonText, color);
  palette.setColor(QPalette::Text, color);
  widget->setPalette(palette);
}

void paintPlaceholder(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::PlaceholderText, color);
  widget->setPalette(palette);
}

}  // namespace sayline
