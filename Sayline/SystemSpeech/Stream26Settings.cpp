/*
 * Resolves the screen's two web addresses from its settings store, leaving the lookup rules to
 * helpers shared across the application.
 */
#include "Sayline/SystemSpeech/Stream26Settings.h"

#include "Sayline/Cloud/StreamPageAddress.h"
#include "Sayline/Common/ProductWebSite.h"

namespace sayline {

QString Stream26Settings::webRoot() const {
  return StreamPageAddress::webRoot(defaults_, StreamPageAddress::StoredSpacing::kept);
}

QString Stream26Settings::productSite() const { return ProductWebSite::address(defaults_); }

}  // namespace sayline
