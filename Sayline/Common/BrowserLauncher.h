#pragma once
// Opens an address in a Chromium-family browser as its own process, with the
// address as the one argument (never through a shell), holding none of this
// process's descriptors beyond the standard three. The browser is the
// program named by the setting "BrowserProgram" when that is found, else the
// first installed of "chromium", "chromium-browser" and "google-chrome" (the
// translator page needs a Chromium-family browser).
//
// Thread: any; `find` and `start` are called on the caller's thread.

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

#include "Sayline/Settings/UserDefaults.h"

namespace sayline {

class BrowserLauncher {
 public:
  static constexpr const char* settingsKey = "BrowserProgram";
  // The executable's full path for a name or path; empty when not found.
  using Find = std::function<QString(const QString& name)>;
  // Starts a detached process; false when it could not be started.
  using Start = std::function<bool(const QString& program, const QStringList& arguments)>;

  // The executable search path and a detached process that inherits no
  // descriptor of ours.
  BrowserLauncher();
  // Empty members: as above.
  BrowserLauncher(Find find, Start start);

  // The browser to use given the named one (may be empty); empty when none.
  QString program(const QString& named) const;
  // False when no browser is installed or it could not be started.
  bool open(const QUrl& url, const QString& named) const;
  // The same with the browser named by the setting in `defaults`.
  bool open(const QUrl& url, const UserDefaults& defaults) const;

 private:
  Find find_;
  Start start_;
};

}  // namespace sayline
