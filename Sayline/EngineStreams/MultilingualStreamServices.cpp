/*
 * Builds the set of functions, folders and addresses that the multilingual stream screen reaches
 * the outside world through. One path gives the real system's set, the other takes a partly filled
 * set and closes its gaps from the real one. The screen's state runs its dependencies through the
 * second path, so it can call the engine and download functions without testing them first.
 */
#include "Sayline/EngineStreams/MultilingualStreamServices.h"

#include <QStandardPaths>

#include "Kestrun/Kestrun.h"
#include "Platform/Hub/HubClient.h"

namespace sayline {

MultilingualStreamServices MultilingualStreamServices::system() {
  MultilingualStreamServices services;
  // Assigns only the base part of the struct; the members this type adds are still empty
  // afterwards and are set below.
  static_cast<EngineStreamServices&>(services) = EngineStreamServices::system();
  services.createEngine = [](const kestrun::KestrunConfig& config) -> std::shared_ptr<kestrun::Kestrun> {
    return kestrun::Kestrun::create(config);
  };
  services.downloadModel = [](const std::string& variant, const std::string& repo,
                              const std::filesystem::path& downloadBase, const std::string& endpoint) {
    // The argument order differs from this function's own: the base folder comes second and the
    // repository fourth.
    return kestrun::Kestrun::download(variant, downloadBase, false, repo, {}, endpoint);
  };
  services.modelEndpoint = std::string(kestrun::defaultModelEndpoint);
  services.documentsFolder = platform::hub::HubClient::defaultDocumentsFolder();
  services.cachesFolder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation).toStdString();
  return services;
}

MultilingualStreamServices MultilingualStreamServices::completed(MultilingualStreamServices services) {
  const MultilingualStreamServices real = system();
  complete(services, real);
  // Emptiness is the mark of a missing member, for functions as for paths and text. An empty
  // address or folder therefore cannot be passed on purpose: it is replaced by the real one.
  if (!services.createEngine) services.createEngine = real.createEngine;
  if (!services.downloadModel) services.downloadModel = real.downloadModel;
  if (services.modelEndpoint.empty()) services.modelEndpoint = real.modelEndpoint;
  if (services.documentsFolder.empty()) services.documentsFolder = real.documentsFolder;
  if (services.cachesFolder.empty()) services.cachesFolder = real.cachesFolder;
  return services;
}

}  // namespace sayline
