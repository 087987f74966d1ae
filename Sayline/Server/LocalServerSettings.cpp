/*
 * Reads the listening port from the store, falling back to the default.
 */
#include "Sayline/Server/LocalServerSettings.h"

namespace sayline {

std::uint16_t LocalServerSettings::readPort(const UserDefaults& defaults) {
  const int port = defaults.intValue(QString::fromLatin1(portSettingsKey), defaultPort);
  // Must precede the cast, which would turn 65537 into 1.
  if (port < 1 || port > 65535) return defaultPort;
  return static_cast<std::uint16_t>(port);
}

}  // namespace sayline
