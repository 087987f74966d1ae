/*
 * Puts a desktop's colour settings into a temporary folder and points the environment at it. An
 * environment variable picks the desktop; without one, nothing is changed. The settings file is
 * written first, then the variables that name the desktop and its config folder are set, for Qt to
 * read when the application object is constructed.
 */
#include "common/qt/DesktopPalette.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace sayline::testsupport {
namespace {

// Breeze Dark, the dark colour scheme KDE Plasma 5 ships.
constexpr const char* kKdeGlobals = R"([Colors:Button]
BackgroundAlternate=30,87,116
BackgroundNormal=49,54,59
DecorationFocus=61,174,233
DecorationHover=61,174,233
ForegroundActive=61,174,233
ForegroundInactive=161,169,177
ForegroundLink=29,153,243
ForegroundNegative=218,68,83
ForegroundNeutral=246,116,0
ForegroundNormal=252,252,252
ForegroundPositive=39,174,96
ForegroundVisited=155,89,182

[Colors:Selection]
BackgroundAlternate=30,87,116
BackgroundNormal=61,174,233
ForegroundNormal=252,252,252

[Colors:Tooltip]
BackgroundNormal=49,54,59
ForegroundNormal=252,252,252

[Colors:View]
BackgroundAlternate=35,38,41
BackgroundNormal=35,38,41
ForegroundInactive=161,169,177
ForegroundLink=29,153,243
ForegroundNormal=252,252,252
ForegroundVisited=155,89,182

[Colors:Window]
BackgroundAlternate=49,54,59
BackgroundNormal=49,54,59
ForegroundInactive=161,169,177
ForegroundNormal=252,252,252

[General]
ColorScheme=BreezeDark
Name=Breeze Dark
)";

// GNOME's own theme in its dark variant, as GTK 3 reads it.
constexpr const char* kGtkSettings = R"([Settings]
gtk-theme-name=Adwaita
gtk-application-prefer-dark-theme=1
)";

void write(const QString& path, const char* text) {
  // Drops the last path part to get the folder: "/tmp/x/gtk-3.0/settings.ini" gives
  // "/tmp/x/gtk-3.0".
  QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(text) < 0) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    // Ends the whole run, since going on without the file would test some other palette.
    std::exit(1);
  }
}

}  // namespace

std::string desktopUnderTest() { return qEnvironmentVariable("SAYLINE_DESKTOP_PALETTE").toStdString(); }

void prepareDesktopPalette() {
  const std::string desktop = desktopUnderTest();
  if (desktop.empty()) return;
  // Static, because a plain local would delete the folder on return, before Qt has read it.
  static QTemporaryDir home;
  if (desktop == "kde-dark") {
    write(home.filePath(QStringLiteral("kdeglobals")), kKdeGlobals);
    qputenv("XDG_CURRENT_DESKTOP", "KDE");
    // From version 5 on, Qt's KDE theme looks for kdeglobals in the XDG config folders.
    qputenv("KDE_SESSION_VERSION", "5");
  } else if (desktop == "gnome-dark") {
    write(home.filePath(QStringLiteral("gtk-3.0/settings.ini")), kGtkSettings);
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
  } else {
    std::fprintf(stderr, "SAYLINE_DESKTOP_PALETTE: no desktop named %s\n", desktop.c_str());
    std::exit(1);
  }
  // Applies to whatever this process and its children look up in the XDG config home, not only to
  // the palette.
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
  // Whatever the machine's own session says is not what is under test.
  qunsetenv("QT_QPA_PLATFORMTHEME");
  // GTK lets this variable override the theme named in settings.ini.
  qunsetenv("GTK_THEME");
}

}  // namespace sayline::testsupport
