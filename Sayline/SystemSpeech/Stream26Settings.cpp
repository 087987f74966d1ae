#include "Sayline/SystemSpeech/Stream26Settings.h"

#include "Sayline/Cloud/StreamPageAddress.h"

namespace sayline {

QString Stream26Settings::webRoot() const {
  return StreamPageAddress::webRoot(defaults_, StreamPageAddress::StoredSpacing::kept);
}

QString Stream26Settings::productSite() const {
  QString site = text(productSiteKey, defaultProductSite);
  if (site.isEmpty()) site = QString::fromUtf8(defaultProductSite);
  while (site.endsWith(QLatin1Char('/'))) site.chop(1);
  return site;
}

}  // namespace sayline
