#pragma once
// The application's named colours.

#include <QColor>

namespace sayline::AppColors {

QColor brandColor();               // "BrandColor"
QColor secondaryColor();           // "SecondaryColor"
QColor windowBackgroundColor2();   // "WindowBackgroundColor2"

// `color` with its alpha set to `opacity` (0..1).
QColor withOpacity(QColor color, double opacity);

}  // namespace sayline::AppColors
