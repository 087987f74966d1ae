#pragma once
// The stored options of the multilingual engine stream screen: a typed view
// of the user-defaults store with every key and default the screen uses.
// Other screens that use the same keys see the same values.
//
// Reals are stored as reals and converted where they are used; a value that
// cannot be read as its type reads as the default. "chunkingStrategy" is kept
// as its text ("vad", "none"), the compute units as their integer codes, and
// "LocallyStoredModels" as the JSON text of a list.
//
// Thread: main thread (it reads the store). `loopSettings` gives a plain
// value that workers may keep.

#include <QString>
#include <QStringList>

#include "Kestrun/Core/Models.h"
#include "Sayline/EngineStreams/EagerLoopSettings.h"
#include "Sayline/UserDefaults.h"

namespace sayline {

// name, setter, key, default
#define SAYLINE_MULTILINGUAL_REAL_SETTINGS(X)                                        \
  X(minNextBufferSeconds, setMinNextBufferSeconds, "MinNextBufferSeconds", 1.0)      \
  X(vadSleepMilliseconds, setVadSleepMilliseconds, "VadSleepMilliseconds", 100.0)    \
  X(encoderCap, setEncoderCap, "EncoderCap", 50.0)                                   \
  X(temperatureStart, setTemperatureStart, "temperatureStart", 0.0)                  \
  X(fallbackCount, setFallbackCount, "fallbackCount", 3.0)                           \
  X(compressionCheckWindow, setCompressionCheckWindow, "compressionCheckWindow", 60.0) \
  X(sampleLength, setSampleLength, "sampleLength", 224.0)                            \
  X(silenceThreshold, setSilenceThreshold, "silenceThreshold", 0.3)                  \
  X(tokenConfirmationsNeeded, setTokenConfirmationsNeeded, "tokenConfirmationsNeeded", 2.0)

#define SAYLINE_MULTILINGUAL_BOOL_SETTINGS(X)                                             \
  X(isBackgroundingActive, setIsBackgroundingActive, "IsBackgroundingActive", false)      \
  X(isQuestionsEnabled, setIsQuestionsEnabled, "IsQuestionsEnabled", false)               \
  X(isProximityEnabled, setIsProximityEnabled, "IsProximityEnabled", false)               \
  X(autoRestartSwitch, setAutoRestartSwitch, "AutoRestartSwitch", false)                  \
  X(isShowingStream16View, setIsShowingStream16View, "IsShowingStream16View", false)      \
  X(didAppQuitWhileStreaming, setDidAppQuitWhileStreaming, "DidAppQuitWhileStreaming", false) \
  X(enablePromptPrefill, setEnablePromptPrefill, "enablePromptPrefill", true)             \
  X(enableCachePrefill, setEnableCachePrefill, "enableCachePrefill", true)                \
  X(enableSpecialCharacters, setEnableSpecialCharacters, "enableSpecialCharacters", false) \
  X(useVAD, setUseVAD, "useVAD", false)                                                   \
  X(enableEagerDecoding, setEnableEagerDecoding, "enableEagerDecoding", true)             \
  X(isFastTranslationEnabled, setIsFastTranslationEnabled, "IsFastTranslationEnabled", false) \
  X(isTranslation2Enabled, setIsTranslation2Enabled, "IsTranslation2Enabled", false)      \
  X(isTranslation3Enabled, setIsTranslation3Enabled, "IsTranslation3Enabled", false)      \
  X(isTranslation4Enabled, setIsTranslation4Enabled, "IsTranslation4Enabled", false)      \
  X(isTranslation5Enabled, setIsTranslation5Enabled, "IsTranslation5Enabled", false)

#define SAYLINE_MULTILINGUAL_INT_SETTINGS(X)                                   \
  X(numberOfLanguages, setNumberOfLanguages, "NumberOfLanguages", 1)           \
  X(encoderComputeUnits, setEncoderComputeUnits, "encoderComputeUnits", 3)     \
  X(decoderComputeUnits, setDecoderComputeUnits, "decoderComputeUnits", 3)

#define SAYLINE_MULTILINGUAL_TEXT_SETTINGS(X)                                            \
  X(customQuestionPrompt, setCustomQuestionPrompt, "CustomQuestionPrompt", "")           \
  X(customVocabulary, setCustomVocabulary, "CustomVocabulary", "")                       \
  X(removalVocabulary, setRemovalVocabulary, "RemovalVocabulary", "")                    \
  X(selectedAudioInput, setSelectedAudioInput, "selectedAudioInput", "No Audio Input")   \
  X(selectedTask, setSelectedTask, "selectedTask", "transcribe")                         \
  X(repoName, setRepoName, "repoName", "feldane/kestrun-coreml")                         \
  X(inputLanguage, setInputLanguage, "InputLanguage", "")                                \
  X(outputLanguage, setOutputLanguage, "OutputLanguage", "")                             \
  X(outputLanguage2, setOutputLanguage2, "OutputLanguage2", "")                          \
  X(outputLanguage3, setOutputLanguage3, "OutputLanguage3", "")                          \
  X(outputLanguage4, setOutputLanguage4, "OutputLanguage4", "")                          \
  X(selectedInputLanguage, setSelectedInputLanguage, "SelectedInputLanguage", "English") \
  X(selectedOutputLanguage, setSelectedOutputLanguage, "SelectedOutputLanguage", "French") \
  X(uid, setUid, "Uid", "")

class MultilingualStreamSettings {
 public:
  static constexpr const char* noAudioInput = "No Audio Input";
  static constexpr const char* selectedModelKey = "selectedModel";
  static constexpr const char* locallyStoredModelsKey = "LocallyStoredModels";
  static constexpr const char* chunkingStrategyKey = "chunkingStrategy";

  // `defaults` must outlive this view. `defaultModel`: the device's
  // recommended model, the default of "selectedModel".
  MultilingualStreamSettings(UserDefaults& defaults, QString defaultModel);

  UserDefaults& store() const { return defaults_; }

#define SAYLINE_DECLARE(name, setter, key, fallback) \
  double name() const;                               \
  void setter(double value);
  SAYLINE_MULTILINGUAL_REAL_SETTINGS(SAYLINE_DECLARE)
#undef SAYLINE_DECLARE
#define SAYLINE_DECLARE(name, setter, key, fallback) \
  bool name() const;                                 \
  void setter(bool value);
  SAYLINE_MULTILINGUAL_BOOL_SETTINGS(SAYLINE_DECLARE)
#undef SAYLINE_DECLARE
#define SAYLINE_DECLARE(name, setter, key, fallback) \
  int name() const;                                  \
  void setter(int value);
  SAYLINE_MULTILINGUAL_INT_SETTINGS(SAYLINE_DECLARE)
#undef SAYLINE_DECLARE
#define SAYLINE_DECLARE(name, setter, key, fallback) \
  QString name() const;                              \
  void setter(const QString& value);
  SAYLINE_MULTILINGUAL_TEXT_SETTINGS(SAYLINE_DECLARE)
#undef SAYLINE_DECLARE

  QString selectedModel() const;
  void setSelectedModel(const QString& model);
  QStringList locallyStoredModels() const;
  void setLocallyStoredModels(const QStringList& models);
  // Absent when the stored text names no strategy.
  std::optional<kestrun::ChunkingStrategy> chunkingStrategy() const;
  void setChunkingStrategy(kestrun::ChunkingStrategy strategy);

  // What one pass of the realtime loop reads.
  EagerLoopSettings loopSettings() const;

 private:
  UserDefaults& defaults_;
  QString defaultModel_;
};

}  // namespace sayline
