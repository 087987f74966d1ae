/*
 * Gives an engine stream screen its stored options by reading and writing the user-defaults store.
 * The macro line covers the options in the shared row lists; the selected model has its own pair
 * of methods because its default is a value handed to the constructor. The numbered lookups and
 * the loop settings are put together from those accessors.
 */
#include "Sayline/EngineStreams/EngineStreamSettings.h"

namespace sayline {

EngineStreamSettings::EngineStreamSettings(UserDefaults& defaults, QString defaultModel)
    : defaults_(defaults), defaultModel_(std::move(defaultModel)) {}

SAYLINE_DEFINE_SETTINGS(EngineStreamSettings, SAYLINE_ENGINE_STREAM_REAL_SETTINGS, SAYLINE_ENGINE_STREAM_BOOL_SETTINGS,
                        SAYLINE_ENGINE_STREAM_INT_SETTINGS, SAYLINE_ENGINE_STREAM_TEXT_SETTINGS)

QString EngineStreamSettings::selectedModel() const {
  return defaults_.stringValue(QString::fromLatin1(selectedModelKey), defaultModel_);
}

void EngineStreamSettings::setSelectedModel(const QString& model) {
  defaults_.setValue(QString::fromLatin1(selectedModelKey), model);
}

// Number 1 is the fast translation switch, which has no number in its name. Any number outside 1
// to 4 counts as off, so 5 gives false whatever the fifth translation's own switch says.
bool EngineStreamSettings::isTranslationEnabled(int number) const {
  switch (number) {
    case 1: return isFastTranslationEnabled();
    case 2: return isTranslation2Enabled();
    case 3: return isTranslation3Enabled();
    case 4: return isTranslation4Enabled();
    default: return false;
  }
}

// Number 1 maps to the overload without an argument; a number outside 1 to 4 gives an empty
// string.
QString EngineStreamSettings::outputLanguage(int number) const {
  switch (number) {
    case 1: return outputLanguage();
    case 2: return outputLanguage2();
    case 3: return outputLanguage3();
    case 4: return outputLanguage4();
    default: return {};
  }
}

// Copies the current values, with texts as std::string, so later changes in the store do not reach
// a result already handed out. Fields not assigned here keep the defaults of EagerLoopSettings.
EagerLoopSettings EngineStreamSettings::sharedLoopSettings() const {
  EagerLoopSettings loop;
  loop.useVAD = useVAD();
  loop.silenceThreshold = silenceThreshold();
  loop.enableEagerDecoding = enableEagerDecoding();
  loop.selectedModel = selectedModel().toStdString();
  loop.selectedInputLanguage = selectedInputLanguage().toStdString();
  loop.selectedTask = selectedTask().toStdString();
  loop.temperatureStart = temperatureStart();
  loop.sampleLength = sampleLength();
  loop.enablePromptPrefill = enablePromptPrefill();
  loop.enableCachePrefill = enableCachePrefill();
  loop.enableSpecialCharacters = enableSpecialCharacters();
  loop.customVocabulary = customVocabulary().toStdString();
  loop.removalVocabulary = removalVocabulary().toStdString();
  loop.compressionCheckWindow = compressionCheckWindow();
  loop.tokenConfirmationsNeeded = tokenConfirmationsNeeded();
  return loop;
}

}  // namespace sayline
