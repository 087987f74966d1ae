#pragma once
// The application's named colours.

#include <QColor>
#include <QPalette>

namespace sayline::AppColors {

QColor brandColor();               // "BrandColor"
QColor secondaryColor();           // "SecondaryColor"
QColor windowBackgroundColor2();   // "WindowBackgroundColor2"

// The light end of the stream screens' brand gradient (the brand at half
// strength over white), opaque so a dark theme's window never shows through
// under the screens' dark texts; the other end is the brand colour.
QColor brandGradientLight();

// Texts on the light cards: dark enough to read on their fill.
QColor mutedTextColor();
QColor errorTextColor();

// True when `palette`'s window is dark (a dark desktop theme); a window in
// the brand colour counts as light.
bool isDark(const QPalette& palette);
// "SecondaryColor" for text drawn on `palette`'s window or base: its dark
// theme value, a light navy, under a dark palette.
QColor secondaryColor(const QPalette& palette);

// `color` with its alpha set to `opacity` (0..1).
QColor withOpacity(QColor color, double opacity);
// The opaque colour `over` (translucent) gives laid on `under`.
QColor laidOn(const QColor& over, const QColor& under);

}  // namespace sayline::AppColors
