/*
 * Turns a browser name into an executable path through find_, then hands that path and the address
 * to start_, whose result open returns.
 */
#include "Sayline/Common/BrowserLauncher.h"

#include <QStandardPaths>

#include "Sayline/Common/ChildProcess.h"

namespace sayline {

BrowserLauncher::BrowserLauncher() : BrowserLauncher(Find{}, Start{}) {}

BrowserLauncher::BrowserLauncher(Find find, Start start) : find_(std::move(find)), start_(std::move(start)) {
  // Calling an empty std::function throws, so a missing one gets its default here; the default
  // constructor relies on this by passing two empty ones.
  if (!find_) find_ = [](const QString& name) { return QStandardPaths::findExecutable(name); };
  if (!start_) start_ = startDetachedWithoutOurDescriptors;
}

QString BrowserLauncher::program(const QString& named) const {
  QStringList candidates;
  // A name of only spaces adds no candidate, so the search starts at "chromium".
  if (!named.trimmed().isEmpty()) candidates << named.trimmed();
  candidates << QStringLiteral("chromium") << QStringLiteral("chromium-browser") << QStringLiteral("google-chrome");
  for (const QString& candidate : candidates) {
    const QString path = find_(candidate);
    if (!path.isEmpty()) return path;
  }
  return {};
}

bool BrowserLauncher::open(const QUrl& url, const QString& named) const {
  const QString browser = program(named);
  if (browser.isEmpty()) return false;
  return start_(browser, {url.toString(QUrl::FullyEncoded)});
}

bool BrowserLauncher::open(const QUrl& url, const UserDefaults& defaults) const {
  return open(url, defaults.stringValue(QLatin1String(settingsKey), QString()));
}

}  // namespace sayline
