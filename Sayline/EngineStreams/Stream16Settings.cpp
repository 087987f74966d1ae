#include "Sayline/EngineStreams/Stream16Settings.h"

namespace sayline {

Stream16Settings::Stream16Settings(UserDefaults& defaults, QString defaultModel)
    : defaults_(defaults), defaultModel_(std::move(defaultModel)) {}

SAYLINE_DEFINE_SETTINGS(Stream16Settings, SAYLINE_STREAM16_REAL_SETTINGS, SAYLINE_STREAM16_BOOL_SETTINGS,
                        SAYLINE_STREAM16_INT_SETTINGS, SAYLINE_STREAM16_TEXT_SETTINGS)

QString Stream16Settings::selectedModel() const {
  return defaults_.stringValue(QString::fromLatin1(selectedModelKey), defaultModel_);
}

void Stream16Settings::setSelectedModel(const QString& model) {
  defaults_.setValue(QString::fromLatin1(selectedModelKey), model);
}

EagerLoopSettings Stream16Settings::loopSettings() const {
  EagerLoopSettings loop;
  loop.minNextBufferSeconds = minNextBufferSeconds();
  loop.vadSleepMilliseconds = vadSleepMilliseconds();
  loop.useVAD = useVAD();
  loop.silenceThreshold = silenceThreshold();
  loop.enableEagerDecoding = enableEagerDecoding();
  loop.selectedModel = selectedModel().toStdString();
  loop.selectedInputLanguage = selectedInputLanguage().toStdString();
  loop.selectedTask = selectedTask().toStdString();
  loop.temperatureStart = temperatureStart();
  loop.fallbackCount = fallbackCount();
  loop.sampleLength = sampleLength();
  loop.enablePromptPrefill = enablePromptPrefill();
  loop.enableCachePrefill = enableCachePrefill();
  loop.enableSpecialCharacters = enableSpecialCharacters();
  loop.customVocabulary = customVocabulary().toStdString();
  loop.removalVocabulary = removalVocabulary().toStdString();
  loop.compressionCheckWindow = compressionCheckWindow();
  loop.tokenConfirmationsNeeded = tokenConfirmationsNeeded();
  // This screen's profile.
  loop.withoutTimestamps = !enableTimestamps();
  loop.detectLanguage = std::nullopt;
  loop.chunkingStrategy = std::nullopt;
  loop.confirmedWordsTrim = EagerLoopSettings::ConfirmedWordsTrim{500, 100};
  loop.keptResults = 100;
  return loop;
}

}  // namespace sayline
