/*
 * Fixed colours, plus a secondary colour that turns light when the palette is dark.
 */
#include "Sayline/AppColors.h"

namespace sayline::AppColors {

QColor brandColor() { return QColor(0x4C, 0x8D, 0xF6); }
QColor secondaryColor() { return QColor(0x1B, 0x2A, 0x4A); }
QColor windowBackgroundColor2() { return QColor(0xF4, 0xF6, 0xFA); }

bool isDark(const QPalette& palette) {
  // Judged by contrast, not by a fixed threshold: text lighter than its background means dark, and
  // equal lightness counts as light.
  return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

QColor secondaryColor(const QPalette& palette) {
  return isDark(palette) ? QColor(0xC9, 0xD6, 0xEE) : secondaryColor();
}

QColor withOpacity(QColor color, double opacity) {
  color.setAlphaF(static_cast<float>(opacity));
  return color;
}

}  // namespace sayline::AppColors
