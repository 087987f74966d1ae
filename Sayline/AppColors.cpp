#include "Sayline/AppColors.h"

namespace sayline::AppColors {

QColor brandColor() { return QColor(0x4C, 0x8D, 0xF6); }
QColor secondaryColor() { return QColor(0x1B, 0x2A, 0x4A); }
QColor windowBackgroundColor2() { return QColor(0xF4, 0xF6, 0xFA); }

QColor withOpacity(QColor color, double opacity) {
  color.setAlphaF(static_cast<float>(opacity));
  return color;
}

}  // namespace sayline::AppColors
