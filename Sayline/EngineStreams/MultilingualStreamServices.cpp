#include "Sayline/EngineStreams/MultilingualStreamServices.h"

#include <QLocale>
#include <QStandardPaths>

#include "Kestrun/Audio/AudioProcessor.h"
#include "Kestrun/Kestrun.h"
#include "Platform/Hub/HubClient.h"
#include "Platform/System/MemoryPressureSource.h"

namespace sayline {

MultilingualStreamServices MultilingualStreamServices::system() {
  MultilingualStreamServices services;
  services.print = standardOutputPrinter();
  services.requestRecordPermission = [] { return kestrun::AudioProcessor::requestRecordPermission(); };
  services.listInputDevices = [] { return kestrun::AudioProcessor::getAudioDevices(); };
  services.createEngine = [](const kestrun::KestrunConfig& config) -> std::shared_ptr<kestrun::Kestrun> {
    return kestrun::Kestrun::create(config);
  };
  services.downloadModel = [](const std::string& variant, const std::string& repo,
                              const std::filesystem::path& downloadBase, const std::string& endpoint) {
    return kestrun::Kestrun::download(variant, downloadBase, false, repo, {}, endpoint);
  };
  services.modelEndpoint = std::string(kestrun::ModelRepository::defaultEndpoint);
  services.documentsFolder = platform::hub::HubClient::defaultDocumentsFolder();
  services.preferredLanguages = [] { return QLocale::system().uiLanguages(); };
  services.memoryPressureFile = platform::system::MemoryPressureSource::defaultPath;
  services.customLanguageModelData =
      QStandardPaths::locate(QStandardPaths::AppDataLocation, QStringLiteral("customMLData.bin")).toStdString();
  if (services.customLanguageModelData.empty()) services.customLanguageModelData = "customMLData.bin";
  services.cachesFolder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation).toStdString();
  return services;
}

}  // namespace sayline
