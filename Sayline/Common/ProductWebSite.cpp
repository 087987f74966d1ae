/*
 * Builds the site's addresses from one stored setting; page() and host() go through address() and
 * so share its clean-up and default.
 */
#include "Sayline/Common/ProductWebSite.h"

namespace sayline::ProductWebSite {

QString address(const UserDefaults& defaults) {
  QString site = defaults.stringValue(QString::fromLatin1(key), QString()).trimmed();
  while (site.endsWith(QLatin1Char('/'))) site.chop(1);
  // A setting of " / " is trimmed and chopped to nothing, so it gives the default too.
  return site.isEmpty() ? QString::fromLatin1(defaultAddress) : site;
}

QUrl page(const UserDefaults& defaults, const QString& path) { return QUrl(address(defaults) + path); }

QString host(const UserDefaults& defaults) {
  const QString site = address(defaults);
  const QString name = QUrl(site).host();
  // A setting without a scheme, such as "sayline.app", parses as a path with no host, so it is
  // shown as it stands.
  return name.isEmpty() ? site : name;
}

}  // namespace sayline::ProductWebSite
