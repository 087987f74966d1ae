/*
 * Picks an installed browser and starts it with the address, through two replaceable functions
 * that system() binds to the PATH search and to detached processes.
 */
#include "Sayline/Stream16/BrowserLauncher.h"

#include <QProcess>
#include <QStandardPaths>

namespace sayline {

BrowserLauncher BrowserLauncher::system() {
  return {[](const QString& program) { return QStandardPaths::findExecutable(program); },
          [](const QString& program, const QStringList& arguments) {
            return QProcess::startDetached(program, arguments);
          }};
}

QString BrowserLauncher::browser(const UserDefaults& defaults) const {
  const QString chosen = defaults.value(QString::fromLatin1(browserKey)).toString();
  QStringList candidates{QStringLiteral("chromium"), QStringLiteral("chromium-browser"),
                         QStringLiteral("google-chrome")};
  if (!chosen.isEmpty()) candidates.prepend(chosen);
  // The first candidate with a non-empty path wins. An unset `find` makes each look-up empty, so
  // the result is empty as well.
  for (const QString& program : candidates)
    if (const QString path = find ? find(program) : QString(); !path.isEmpty()) return path;
  return {};
}

bool BrowserLauncher::open(const UserDefaults& defaults, const QString& address) const {
  const QString program = browser(defaults);
  if (program.isEmpty() || !start) return false;
  return start(program, {address});
}

}  // namespace sayline
