#include "Sayline/EngineStreams/MultilingualStreamSettings.h"

namespace sayline {

MultilingualStreamSettings::MultilingualStreamSettings(UserDefaults& defaults, QString defaultModel)
    : defaults_(defaults), defaultModel_(std::move(defaultModel)) {}

SAYLINE_DEFINE_SETTINGS(MultilingualStreamSettings, SAYLINE_MULTILINGUAL_REAL_SETTINGS, SAYLINE_MULTILINGUAL_BOOL_SETTINGS,
                        SAYLINE_MULTILINGUAL_INT_SETTINGS, SAYLINE_MULTILINGUAL_TEXT_SETTINGS)

QString MultilingualStreamSettings::selectedModel() const {
  return defaults_.stringValue(QString::fromLatin1(selectedModelKey), defaultModel_);
}

void MultilingualStreamSettings::setSelectedModel(const QString& model) {
  defaults_.setValue(QString::fromLatin1(selectedModelKey), model);
}

QStringList MultilingualStreamSettings::locallyStoredModels() const {
  return defaults_.stringArray(QString::fromLatin1(locallyStoredModelsKey), {});
}

void MultilingualStreamSettings::setLocallyStoredModels(const QStringList& models) {
  defaults_.setStringArray(QString::fromLatin1(locallyStoredModelsKey), models);
}

std::optional<kestrun::ChunkingStrategy> MultilingualStreamSettings::chunkingStrategy() const {
  const QString text = defaults_.stringValue(QString::fromLatin1(chunkingStrategyKey), QStringLiteral("vad"));
  return kestrun::chunkingStrategy(text.toStdString());
}

void MultilingualStreamSettings::setChunkingStrategy(kestrun::ChunkingStrategy strategy) {
  defaults_.setValue(QString::fromLatin1(chunkingStrategyKey), QString::fromUtf8(kestrun::rawValue(strategy)));
}

EagerLoopSettings MultilingualStreamSettings::loopSettings() const {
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
  loop.chunkingStrategy = chunkingStrategy();
  loop.customVocabulary = customVocabulary().toStdString();
  loop.removalVocabulary = removalVocabulary().toStdString();
  loop.compressionCheckWindow = compressionCheckWindow();
  loop.tokenConfirmationsNeeded = tokenConfirmationsNeeded();
  loop.encoderCap = encoderCap();
  return loop;
}

}  // namespace sayline
