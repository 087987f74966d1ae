#include "Sayline/Common/AppColors.h"

namespace sayline::AppColors {

QColor brandColor() { return QColor(0x4C, 0x8D, 0xF6); }
// Dark enough to read at 4.5:1 on the brand colour, where most screens set it.
QColor secondaryColor() { return QColor(0x14, 0x20, 0x3A); }
QColor windowBackgroundColor2() { return QColor(0xF4, 0xF6, 0xFA); }
QColor brandGradientLight() { return laidOn(withOpacity(brandColor(), 0.5), Qt::white); }
QColor mutedTextColor() { return QColor(0x4B, 0x55, 0x63); }
QColor errorTextColor() { return QColor(0xB9, 0x1C, 0x1C); }

bool isDark(const QPalette& palette) {
  // Below mid-grey luminance: the brand colour still counts as light.
  const QColor window = palette.color(QPalette::Window);
  return 0.2126 * window.redF() + 0.7152 * window.greenF() + 0.0722 * window.blueF() < 0.4;
}

QColor secondaryColor(const QPalette& palette) {
  return isDark(palette) ? QColor(0xC9, 0xD6, 0xEE) : secondaryColor();
}

QColor withOpacity(QColor color, double opacity) {
  color.setAlphaF(static_cast<float>(opacity));
  return color;
}

QColor laidOn(const QColor& over, const QColor& under) {
  const float alpha = over.alphaF();
  return QColor::fromRgbF(over.redF() * alpha + under.redF() * (1 - alpha),
                          over.greenF() * alpha + under.greenF() * (1 - alpha),
                          over.blueF() * alpha + under.blueF() * (1 - alpha));
}

}  // namespace sayline::AppColors
