#pragma once
// Opens an address in Chromium or Google Chrome (the translator page works
// only there): the program named by the setting "TranslatorBrowser" when it
// is found on the PATH, else "chromium", "chromium-browser" or
// "google-chrome", whichever is installed first. The program gets the
// address as its one argument (an argument list, never a shell line).
//
// Tests replace `find` and `start` so no browser window opens.
//
// Thread: main thread. Failure: open returns false when no browser is found
// or it cannot be started; nothing is printed.

#include <QString>
#include <QStringList>
#include <functional>

#include "Sayline/UserDefaults.h"

namespace sayline {

struct BrowserLauncher {
  static constexpr const char* browserKey = "TranslatorBrowser";

  // The full path of an installed program; empty when there is none.
  std::function<QString(const QString& program)> find;
  // Starts `program` with `arguments`, detached; false when it cannot start.
  std::function<bool(const QString& program, const QStringList& arguments)> start;

  // PATH look-ups and detached processes.
  static BrowserLauncher system();

  // The browser to use: the named one when set and found, else the first
  // installed of the built-in list; empty when none is.
  QString browser(const UserDefaults& defaults) const;
  bool open(const UserDefaults& defaults, const QString& address) const;
};

}  // namespace sayline
