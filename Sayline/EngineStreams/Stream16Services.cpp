#include "Sayline/EngineStreams/Stream16Services.h"

#include <QLocale>
#include <QStandardPaths>

#include "Kestrun/Audio/AudioProcessor.h"
#include "Platform/System/MemoryPressureSource.h"

namespace sayline {

Stream16Services Stream16Services::system() {
  Stream16Services services;
  services.print = standardOutputPrinter();
  services.requestRecordPermission = [] { return kestrun::AudioProcessor::requestRecordPermission(); };
  services.requestSpeechAuthorization = [](AuthorizationHandler handler) {
    platform::speech::SpeechAuthorization::requestAuthorization(handler);
  };
  services.listInputDevices = [] { return kestrun::AudioProcessor::getAudioDevices(); };
  services.preferredLanguages = [] { return QLocale::system().uiLanguages(); };
  services.memoryPressureFile = platform::system::MemoryPressureSource::defaultPath;
  services.customLanguageModelData =
      QStandardPaths::locate(QStandardPaths::AppDataLocation, QStringLiteral("customMLData.bin")).toStdString();
  if (services.customLanguageModelData.empty()) services.customLanguageModelData = "customMLData.bin";
  services.userDataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
  return services;
}

Stream16Services Stream16Services::completed(Stream16Services services) {
  const Stream16Services real = system();
  if (!services.print) services.print = real.print;
  if (!services.requestRecordPermission) services.requestRecordPermission = real.requestRecordPermission;
  if (!services.requestSpeechAuthorization) services.requestSpeechAuthorization = real.requestSpeechAuthorization;
  if (!services.listInputDevices) services.listInputDevices = real.listInputDevices;
  if (!services.preferredLanguages) services.preferredLanguages = real.preferredLanguages;
  if (services.memoryPressureFile.empty()) services.memoryPressureFile = real.memoryPressureFile;
  if (services.customLanguageModelData.empty()) services.customLanguageModelData = real.customLanguageModelData;
  if (services.userDataFolder.empty()) services.userDataFolder = real.userDataFolder;
  return services;
}

}  // namespace sayline
