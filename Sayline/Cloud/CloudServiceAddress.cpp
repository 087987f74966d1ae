/*
 * Normalizes the stored service address, so that a path can simply be appended.
 */
#include "Sayline/Cloud/CloudServiceAddress.h"

namespace sayline {

QString CloudServiceAddress::read(const UserDefaults& defaults) {
  // Blanks go first, since one after the last slash would hide it.
  QString address = defaults.stringValue(QString::fromLatin1(settingsKey), {}).trimmed();
  while (address.endsWith(QLatin1Char('/'))) address.chop(1);
  return address;
}

}  // namespace sayline
