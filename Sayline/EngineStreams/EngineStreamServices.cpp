/*
 * Supplies the real-system callables and paths that an engine stream session works through, and
 * fills the gaps in a partly replaced set from a complete one. The callables hold no state of
 * their own, so a copy can go to a worker and outlive the session that passed it on.
 */
#include "Sayline/EngineStreams/EngineStreamServices.h"

#include "Kestrun/Kestrun.h"
#include "Platform/Speech/SpeechLanguageModel.h"
#include "Platform/System/MemoryPressureSource.h"
#include "Sayline/Common/CustomLanguageModelData.h"
#include "Sayline/Language/SystemLanguage.h"

namespace sayline {

EngineStreamServices EngineStreamServices::system() {
  EngineStreamServices services;
  services.print = standardOutputPrinter();
  services.requestRecordPermission = [] { return kestrun::Kestrun::requestRecordPermission(); };
  services.requestSpeechAuthorization = [](AuthorizationHandler handler) {
    platform::speech::SpeechAuthorization::requestAuthorization(handler);
  };
  // Wrapped, not called here: the session lists devices at each capture start, not once at set-up.
  services.listInputDevices = [] { return kestrun::Kestrun::audioInputDevices(); };
  services.preferredLanguages = [] { return SystemLanguage::preferredLanguages(); };
  services.memoryPressureFile = platform::system::MemoryPressureSource::defaultPath;
  services.customLanguageModelData = CustomLanguageModelData::path();
  // Lets exceptions through; the session's worker catches them and reports the preparation as
  // failed.
  services.prepareLanguageModel = [](const std::filesystem::path& data, const std::string& client,
                                     const platform::speech::LanguageModelConfiguration& configuration) {
    platform::speech::SpeechLanguageModel::prepareCustomLanguageModel(data, client, configuration);
  };
  // loopSleep stays empty, which makes the loop sleep on its stop token.
  return services;
}

// Fills in place and leaves set members alone, so a second call with the same `real` changes
// nothing; loopSleep is not taken over.
void EngineStreamServices::complete(EngineStreamServices& services, const EngineStreamServices& real) {
  if (!services.print) services.print = real.print;
  if (!services.requestRecordPermission) services.requestRecordPermission = real.requestRecordPermission;
  if (!services.requestSpeechAuthorization) services.requestSpeechAuthorization = real.requestSpeechAuthorization;
  if (!services.listInputDevices) services.listInputDevices = real.listInputDevices;
  if (!services.preferredLanguages) services.preferredLanguages = real.preferredLanguages;
  // An empty path counts as unset, so it cannot be used to switch the file off.
  if (services.memoryPressureFile.empty()) services.memoryPressureFile = real.memoryPressureFile;
  if (services.customLanguageModelData.empty()) services.customLanguageModelData = real.customLanguageModelData;
  if (!services.prepareLanguageModel) services.prepareLanguageModel = real.prepareLanguageModel;
}

}  // namespace sayline
