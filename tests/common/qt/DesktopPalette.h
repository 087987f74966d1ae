#pragma once
// The palettes real desktops hand a Qt application, as Qt itself receives
// them: a run of a suite with SAYLINE_DESKTOP_PALETTE set to "kde-dark" or
// "gnome-dark" writes that desktop's dark colour settings into a temporary
// XDG config home and names the desktop before the QApplication is made, so
// Qt's own platform theme (its KDE theme, reading "kdeglobals"; the GTK 3
// theme plugin, reading GTK's settings) supplies the palette. Needs an X
// server (the platform themes are the xcb platform's).
//
// Main thread, before the QApplication exists.

#include <string>

namespace sayline::testsupport {

// "kde-dark", "gnome-dark", or empty when the run tests no desktop's palette.
std::string desktopUnderTest();

// Prepares the environment for desktopUnderTest(); nothing when there is
// none. Unknown names fail the run. The settings folder lives until exit.
void prepareDesktopPalette();

}  // namespace sayline::testsupport
