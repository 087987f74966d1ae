/*
 * Turns the stored options of the multilingual stream screen into typed values and back. The row
 * lists of the header expand here into the plain getters and setters, while the model list and the
 * chunking strategy have functions of their own. The loop settings gather what a running stream
 * needs into one value.
 */
#include "Sayline/EngineStreams/MultilingualStreamSettings.h"

namespace sayline {

SAYLINE_DEFINE_SETTINGS(MultilingualStreamSettings, SAYLINE_MULTILINGUAL_REAL_SETTINGS, SAYLINE_MULTILINGUAL_BOOL_SETTINGS,
                        SAYLINE_MULTILINGUAL_INT_SETTINGS, SAYLINE_MULTILINGUAL_TEXT_SETTINGS)

QStringList MultilingualStreamSettings::locallyStoredModels() const {
  return defaults_.stringArray(QString::fromLatin1(locallyStoredModelsKey), {});
}

void MultilingualStreamSettings::setLocallyStoredModels(const QStringList& models) {
  defaults_.setStringArray(QString::fromLatin1(locallyStoredModelsKey), models);
}

std::optional<kestrun::ChunkingStrategy> MultilingualStreamSettings::chunkingStrategy() const {
  // The fallback applies to an absent entry; a stored text is passed on as it stands, even when it
  // names no strategy.
  const QString text = defaults_.stringValue(QString::fromLatin1(chunkingStrategyKey), QStringLiteral("vad"));
  return kestrun::chunkingStrategy(text.toStdString());
}

void MultilingualStreamSettings::setChunkingStrategy(kestrun::ChunkingStrategy strategy) {
  defaults_.setValue(QString::fromLatin1(chunkingStrategyKey), QString::fromUtf8(kestrun::rawValue(strategy)));
}

EagerLoopSettings MultilingualStreamSettings::loopSettings() const {
  // Starts from the shared fields and then sets the five this screen owns. The result is a copy,
  // so a later change of an option does not alter one handed out earlier.
  EagerLoopSettings loop = sharedLoopSettings();
  loop.minNextBufferSeconds = minNextBufferSeconds();
  loop.vadSleepMilliseconds = vadSleepMilliseconds();
  loop.fallbackCount = fallbackCount();
  loop.chunkingStrategy = chunkingStrategy();
  loop.encoderCap = encoderCap();
  return loop;
}

}  // namespace sayline
