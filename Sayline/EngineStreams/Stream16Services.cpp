/*
 * Fills these services in two layers: the shared base part first, then the data folder added here,
 * so a new member needs a line in both functions.
 */
#include "Sayline/EngineStreams/Stream16Services.h"

#include <QStandardPaths>

namespace sayline {

Stream16Services Stream16Services::system() {
  Stream16Services services;
  static_cast<EngineStreamServices&>(services) = EngineStreamServices::system();
  services.userDataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
  return services;
}

Stream16Services Stream16Services::completed(Stream16Services services) {
  const Stream16Services real = system();
  complete(services, real);
  if (services.userDataFolder.empty()) services.userDataFolder = real.userDataFolder;
  return services;
}

}  // namespace sayline
