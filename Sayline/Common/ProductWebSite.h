#pragma once
// The product's web site (privacy policy, tutorial, support portal, the host
// named in the invitation): configuration, kept in the store under
// "ProductWebSite" so a deployment can point elsewhere. Read each time a
// screen opens a page, so a changed setting applies at once.
//
// Thread: main thread (it reads the store).

#include <QString>
#include <QUrl>

#include "Sayline/Settings/UserDefaults.h"

namespace sayline::ProductWebSite {

inline constexpr const char* key = "ProductWebSite";
inline constexpr const char* defaultAddress = "https://sayline.app";

// The site's base address without a trailing slash; the default when the
// setting is absent or blank.
QString address(const UserDefaults& defaults);
// `path` (starting with "/") on the site.
QUrl page(const UserDefaults& defaults, const QString& path);
// The site's host name ("sayline.app").
QString host(const UserDefaults& defaults);

}  // namespace sayline::ProductWebSite
