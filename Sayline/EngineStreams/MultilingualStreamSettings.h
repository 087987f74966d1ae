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
#include "Sayline/Settings/SettingsAccessors.h"
#include "Sayline/Settings/UserDefaults.h"

namespace sayline {

// Class, name, setter, key, default
#define SAYLINE_MULTILINGUAL_REAL_SETTINGS(X, C)                                               \
  X(C, minNextBufferSeconds, setMinNextBufferSeconds, "MinNextBufferSeconds", 1.0)             \
  X(C, vadSleepMilliseconds, setVadSleepMilliseconds, "VadSleepMilliseconds", 100.0)           \
  X(C, encoderCap, setEncoderCap, "EncoderCap", 50.0)                                          \
  X(C, temperatureStart, setTemperatureStart, "temperatureStart", 0.0)                         \
  X(C, fallbackCount, setFallbackCount, "fallbackCount", 3.0)                                  \
  X(C, compressionCheckWindow, setCompressionCheckWindow, "compressionCheckWindow", 60.0)      \
  X(C, sampleLength, setSampleLength, "sampleLength", 224.0)                                   \
  X(C, silenceThreshold, setSilenceThreshold, "silenceThreshold", 0.3)                         \
  X(C, tokenConfirmationsNeeded, setTokenConfirmationsNeeded, "tokenConfirmationsNeeded", 2.0)

#define SAYLINE_MULTILINGUAL_BOOL_SETTINGS(X, C)                                                 \
  X(C, isBackgroundingActive, setIsBackgroundingActive, "IsBackgroundingActive", false)          \
  X(C, isQuestionsEnabled, setIsQuestionsEnabled, "IsQuestionsEnabled", false)                   \
  X(C, isProximityEnabled, setIsProximityEnabled, "IsProximityEnabled", false)                   \
  X(C, autoRestartSwitch, setAutoRestartSwitch, "AutoRestartSwitch", false)                      \
  X(C, isShowingStream16View, setIsShowingStream16View, "IsShowingStream16View", false)          \
  X(C, didAppQuitWhileStreaming, setDidAppQuitWhileStreaming, "DidAppQuitWhileStreaming", false) \
  X(C, enablePromptPrefill, setEnablePromptPrefill, "enablePromptPrefill", true)                 \
  X(C, enableCachePrefill, setEnableCachePrefill, "enableCachePrefill", true)                    \
  X(C, enableSpecialCharacters, setEnableSpecialCharacters, "enableSpecialCharacters", false)    \
  X(C, useVAD, setUseVAD, "useVAD", false)                                                       \
  X(C, enableEagerDecoding, setEnableEagerDecoding, "enableEagerDecoding", true)                 \
  X(C, isFastTranslationEnabled, setIsFastTranslationEnabled, "IsFastTranslationEnabled", false) \
  X(C, isTranslation2Enabled, setIsTranslation2Enabled, "IsTranslation2Enabled", false)          \
  X(C, isTranslation3Enabled, setIsTranslation3Enabled, "IsTranslation3Enabled", false)          \
  X(C, isTranslation4Enabled, setIsTranslation4Enabled, "IsTranslation4Enabled", false)          \
  X(C, isTranslation5Enabled, setIsTranslation5Enabled, "IsTranslation5Enabled", false)

#define SAYLINE_MULTILINGUAL_INT_SETTINGS(X, C)                               \
  X(C, numberOfLanguages, setNumberOfLanguages, "NumberOfLanguages", 1)       \
  X(C, encoderComputeUnits, setEncoderComputeUnits, "encoderComputeUnits", 3) \
  X(C, decoderComputeUnits, setDecoderComputeUnits, "decoderComputeUnits", 3)

#define SAYLINE_MULTILINGUAL_TEXT_SETTINGS(X, C)                                              \
  X(C, customQuestionPrompt, setCustomQuestionPrompt, "CustomQuestionPrompt", "")             \
  X(C, customVocabulary, setCustomVocabulary, "CustomVocabulary", "")                         \
  X(C, removalVocabulary, setRemovalVocabulary, "RemovalVocabulary", "")                      \
  X(C, selectedAudioInput, setSelectedAudioInput, "selectedAudioInput", "No Audio Input")     \
  X(C, selectedTask, setSelectedTask, "selectedTask", "transcribe")                           \
  X(C, repoName, setRepoName, "repoName", "feldane/kestrun-coreml")                           \
  X(C, inputLanguage, setInputLanguage, "InputLanguage", "")                                  \
  X(C, outputLanguage, setOutputLanguage, "OutputLanguage", "")                               \
  X(C, outputLanguage2, setOutputLanguage2, "OutputLanguage2", "")                            \
  X(C, outputLanguage3, setOutputLanguage3, "OutputLanguage3", "")                            \
  X(C, outputLanguage4, setOutputLanguage4, "OutputLanguage4", "")                            \
  X(C, selectedInputLanguage, setSelectedInputLanguage, "SelectedInputLanguage", "English")   \
  X(C, selectedOutputLanguage, setSelectedOutputLanguage, "SelectedOutputLanguage", "French") \
  X(C, uid, setUid, "Uid", "")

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

  SAYLINE_DECLARE_SETTINGS(SAYLINE_MULTILINGUAL_REAL_SETTINGS, SAYLINE_MULTILINGUAL_BOOL_SETTINGS,
                           SAYLINE_MULTILINGUAL_INT_SETTINGS, SAYLINE_MULTILINGUAL_TEXT_SETTINGS)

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
