#include "Sayline/SystemSpeech/Stream26Settings.h"

#include "Sayline/Common/ProductWebSite.h"
#include "Sayline/Server/LocalServerSettings.h"

namespace sayline {

QString Stream26Settings::webRoot() const {
  QString root = text(webRootKey, LocalServerSettings::defaultCloudWebRoot);
  if (root.isEmpty()) root = QString::fromUtf8(LocalServerSettings::defaultCloudWebRoot);
  if (!root.endsWith(QLatin1Char('/'))) root += QLatin1Char('/');
  return root;
}

QString Stream26Settings::productSite() const { return ProductWebSite::address(defaults_); }

const char* Stream26Settings::outputLanguageKey(int index) {
  switch (index) {
    case 3:
      return "OutputLanguage3";
    case 4:
      return "OutputLanguage4";
    default:
      return "OutputLanguage2";
  }
}

}  // namespace sayline
