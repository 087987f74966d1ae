#pragma once
// The stored options of the Stream16 screen (the engine stream screen for
// every model but the large multilingual one): a typed view of the
// user-defaults store with every key and default the screen uses. Keys it
// shares with other screens ("selectedModel", "OutputLanguage", ...) show
// the same values there.
//
// Reals are stored as reals and converted where they are used; a value that
// cannot be read as its type reads as the default.
//
// Thread: main thread (it reads the store). `loopSettings` gives a plain
// value that workers may keep.

#include <QString>

#include "Sayline/EngineStreams/EagerLoopSettings.h"
#include "Sayline/Settings/SettingsAccessors.h"
#include "Sayline/Settings/UserDefaults.h"

namespace sayline {

// Class, name, setter, key, default
#define SAYLINE_STREAM16_REAL_SETTINGS(X, C)                                                   \
  X(C, minNextBufferSeconds, setMinNextBufferSeconds, "MinNextBufferSecondsStream16", 1.0)     \
  X(C, vadSleepMilliseconds, setVadSleepMilliseconds, "VadSleepMillisecondsStream16", 100.0)   \
  X(C, temperatureStart, setTemperatureStart, "temperatureStart", 0.0)                         \
  X(C, fallbackCount, setFallbackCount, "fallbackCount", 5.0)                                  \
  X(C, compressionCheckWindow, setCompressionCheckWindow, "compressionCheckWindow", 60.0)      \
  X(C, sampleLength, setSampleLength, "sampleLength", 224.0)                                   \
  X(C, silenceThreshold, setSilenceThreshold, "silenceThreshold", 0.3)                         \
  X(C, tokenConfirmationsNeeded, setTokenConfirmationsNeeded, "tokenConfirmationsNeeded", 2.0)

#define SAYLINE_STREAM16_BOOL_SETTINGS(X, C)                                                        \
  X(C, usingChrome, setUsingChrome, "UsingChrome", false)                                           \
  X(C, isBackgroundingActive, setIsBackgroundingActive, "IsBackgroundingActive", false)             \
  X(C, isQuestionsEnabled, setIsQuestionsEnabled, "IsQuestionsEnabled", false)                      \
  X(C, isProximityEnabled, setIsProximityEnabled, "IsProximityEnabled", false)                      \
  X(C, autoRestartSwitch, setAutoRestartSwitch, "AutoRestartSwitch", false)                         \
  X(C, isShowingStream16View, setIsShowingStream16View, "IsShowingStream16View", false)             \
  X(C, didAppQuitWhileStreaming, setDidAppQuitWhileStreaming, "DidAppQuitWhileStreaming", false)    \
  X(C, enableTimestamps, setEnableTimestamps, "enableTimestamps", false)                            \
  X(C, enablePromptPrefill, setEnablePromptPrefill, "enablePromptPrefill", true)                    \
  X(C, enableCachePrefill, setEnableCachePrefill, "enableCachePrefill", true)                       \
  X(C, enableSpecialCharacters, setEnableSpecialCharacters, "enableSpecialCharacters", false)       \
  X(C, useVAD, setUseVAD, "useVAD", false)                                                          \
  X(C, enableEagerDecoding, setEnableEagerDecoding, "enableEagerDecoding", true)                    \
  X(C, isFastTranslationEnabled, setIsFastTranslationEnabled, "IsFastTranslationEnabled", false)    \
  X(C, isTranslation2Enabled, setIsTranslation2Enabled, "IsTranslation2Enabled", false)             \
  X(C, isTranslation3Enabled, setIsTranslation3Enabled, "IsTranslation3Enabled", false)             \
  X(C, isTranslation4Enabled, setIsTranslation4Enabled, "IsTranslation4Enabled", false)             \
  X(C, isTranslation5Enabled, setIsTranslation5Enabled, "IsTranslation5Enabled", false)             \
  X(C, isBackupRedundancyEnabled, setIsBackupRedundancyEnabled, "IsBackupRedundancyEnabled", false)

#define SAYLINE_STREAM16_INT_SETTINGS(X, C)                                                  \
  X(C, numberOfLanguages, setNumberOfLanguages, "NumberOfLanguages", 1)                      \
  X(C, maxRetriesBeforeFailover, setMaxRetriesBeforeFailover, "MaxRetriesBeforeFailover", 4)

#define SAYLINE_STREAM16_TEXT_SETTINGS(X, C)                                                  \
  X(C, customQuestionPrompt, setCustomQuestionPrompt, "CustomQuestionPrompt", "")             \
  X(C, customVocabulary, setCustomVocabulary, "CustomVocabulary", "")                         \
  X(C, removalVocabulary, setRemovalVocabulary, "RemovalVocabulary", "")                      \
  X(C, selectedAudioInput, setSelectedAudioInput, "selectedAudioInput", "No Audio Input")     \
  X(C, selectedTask, setSelectedTask, "selectedTask", "transcribe")                           \
  X(C, inputLanguage, setInputLanguage, "InputLanguage", "")                                  \
  X(C, outputLanguage, setOutputLanguage, "OutputLanguage", "")                               \
  X(C, outputLanguage2, setOutputLanguage2, "OutputLanguage2", "")                            \
  X(C, outputLanguage3, setOutputLanguage3, "OutputLanguage3", "")                            \
  X(C, outputLanguage4, setOutputLanguage4, "OutputLanguage4", "")                            \
  X(C, selectedInputLanguage, setSelectedInputLanguage, "SelectedInputLanguage", "English")   \
  X(C, selectedOutputLanguage, setSelectedOutputLanguage, "SelectedOutputLanguage", "French") \
  X(C, uid, setUid, "Uid", "")                                                                \
  X(C, backupIPAddress, setBackupIPAddress, "BackupIPAddress", "")                            \
  X(C, deviceRole, setDeviceRole, "DeviceRole", "Primary Device")                             \
  X(C, notificationEmailAddress, setNotificationEmailAddress, "NotificationEmailAddress", "")

class Stream16Settings {
 public:
  static constexpr const char* noAudioInput = "No Audio Input";
  static constexpr const char* primaryDevice = "Primary Device";
  static constexpr const char* backupDevice = "Backup Device";
  static constexpr const char* selectedModelKey = "selectedModel";

  // `defaults` must outlive this view. `defaultModel`: the device's
  // recommended model, the default of "selectedModel".
  Stream16Settings(UserDefaults& defaults, QString defaultModel);

  UserDefaults& store() const { return defaults_; }

  SAYLINE_DECLARE_SETTINGS(SAYLINE_STREAM16_REAL_SETTINGS, SAYLINE_STREAM16_BOOL_SETTINGS,
                           SAYLINE_STREAM16_INT_SETTINGS, SAYLINE_STREAM16_TEXT_SETTINGS)

  QString selectedModel() const;
  void setSelectedModel(const QString& model);

  // What one pass of the realtime loop reads, with this screen's profile.
  EagerLoopSettings loopSettings() const;

 private:
  UserDefaults& defaults_;
  QString defaultModel_;
};

}  // namespace sayline
