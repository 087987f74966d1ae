#pragma once
// The settings that more than one place reads or writes, one table per
// group of places that share them. Every user names such a key through
// `SettingKeys`, so a key is spelled once; the stored strings are what users'
// settings files hold and never change.
//
// Tables with defaults have the rows of SettingsAccessors.h,
// X(Class, name, setter, key, default): every user of those settings agrees
// on the default, and the typed views include the rows as they are. Key-only
// tables, rows X(name, key), hold settings whose users each give their own
// default (or read them as lists).
//
// Thread: constants only.

namespace sayline {

// The options both engine stream screens (Stream16 and multilingual) keep.
#define SAYLINE_ENGINE_STREAM_REAL_SETTINGS(X, C)                                              \
  X(C, temperatureStart, setTemperatureStart, "temperatureStart", 0.0)                         \
  X(C, compressionCheckWindow, setCompressionCheckWindow, "compressionCheckWindow", 60.0)      \
  X(C, sampleLength, setSampleLength, "sampleLength", 224.0)                                   \
  X(C, silenceThreshold, setSilenceThreshold, "silenceThreshold", 0.3)                         \
  X(C, tokenConfirmationsNeeded, setTokenConfirmationsNeeded, "tokenConfirmationsNeeded", 2.0)

#define SAYLINE_ENGINE_STREAM_BOOL_SETTINGS(X, C)                                                \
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

#define SAYLINE_ENGINE_STREAM_INT_SETTINGS(X, C)                        \
  X(C, numberOfLanguages, setNumberOfLanguages, "NumberOfLanguages", 1)

#define SAYLINE_ENGINE_STREAM_TEXT_SETTINGS(X, C)                                             \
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
  X(C, uid, setUid, "Uid", "")

// Keys the engine stream screens share with their own defaults.
#define SAYLINE_ENGINE_STREAM_SETTING_KEYS(X) X(fallbackCount, "fallbackCount")

// A backup device's fail-over: the Stream16 screen and the system-speech
// stream screen.
#define SAYLINE_FAILOVER_BOOL_SETTINGS(X, C)                                                        \
  X(C, isBackupRedundancyEnabled, setIsBackupRedundancyEnabled, "IsBackupRedundancyEnabled", false)

#define SAYLINE_FAILOVER_INT_SETTINGS(X, C)                                                  \
  X(C, maxRetriesBeforeFailover, setMaxRetriesBeforeFailover, "MaxRetriesBeforeFailover", 4)

#define SAYLINE_FAILOVER_TEXT_SETTINGS(X, C)                                                  \
  X(C, backupIPAddress, setBackupIPAddress, "BackupIPAddress", "")                            \
  X(C, deviceRole, setDeviceRole, "DeviceRole", "Primary Device")                             \
  X(C, notificationEmailAddress, setNotificationEmailAddress, "NotificationEmailAddress", "")

// Which side of the app the user is on: the first screens, the organizer's
// set-up and the attendee's screens.
#define SAYLINE_ROLE_SETTING_KEYS(X)      \
  X(isOrganizer, "IsOrganizer")           \
  X(isAttendee, "IsAttendee")             \
  X(didShowIntroView, "DidShowIntroView")

// The model the engine runs and on what: the organizer's set-up and the
// engine stream screens.
#define SAYLINE_MODEL_SETTING_KEYS(X)           \
  X(selectedModel, "selectedModel")             \
  X(locallyStoredModels, "LocallyStoredModels") \
  X(encoderComputeUnits, "encoderComputeUnits") \
  X(decoderComputeUnits, "decoderComputeUnits") \
  X(usingChrome, "UsingChrome")

// Transcript and page options used across screens: the translation window
// (question screen, live translator), the rating prompt's counter (attendee
// transcript, system-speech screen) and the stream pages' web root.
#define SAYLINE_TRANSCRIPT_SETTING_KEYS(X)  \
  X(translationLength, "TranslationLength") \
  X(ratingTapCounter, "RatingTapCounter")   \
  X(cloudWebRoot, "CloudWebRoot")

// All the tables, for the key constants below.
#define SAYLINE_SHARED_SETTING_ROWS(X)      \
  SAYLINE_ENGINE_STREAM_REAL_SETTINGS(X, _) \
  SAYLINE_ENGINE_STREAM_BOOL_SETTINGS(X, _) \
  SAYLINE_ENGINE_STREAM_INT_SETTINGS(X, _)  \
  SAYLINE_ENGINE_STREAM_TEXT_SETTINGS(X, _) \
  SAYLINE_FAILOVER_BOOL_SETTINGS(X, _)      \
  SAYLINE_FAILOVER_INT_SETTINGS(X, _)       \
  SAYLINE_FAILOVER_TEXT_SETTINGS(X, _)
#define SAYLINE_SHARED_SETTING_KEYS(X)  \
  SAYLINE_ENGINE_STREAM_SETTING_KEYS(X) \
  SAYLINE_ROLE_SETTING_KEYS(X)          \
  SAYLINE_MODEL_SETTING_KEYS(X)         \
  SAYLINE_TRANSCRIPT_SETTING_KEYS(X)

namespace SettingKeys {

#define SAYLINE_SETTING_KEY(name, key) inline constexpr const char* name = key;
#define SAYLINE_SETTING_ROW_KEY(C, name, setter, key, fallback) SAYLINE_SETTING_KEY(name, key)
SAYLINE_SHARED_SETTING_ROWS(SAYLINE_SETTING_ROW_KEY)
SAYLINE_SHARED_SETTING_KEYS(SAYLINE_SETTING_KEY)
#undef SAYLINE_SETTING_ROW_KEY
#undef SAYLINE_SETTING_KEY

// Every key of the tables above.
#define SAYLINE_SETTING_KEY_ITEM(name, key) key,
#define SAYLINE_SETTING_ROW_KEY_ITEM(C, name, setter, key, fallback) key,
inline constexpr const char* all[] = {SAYLINE_SHARED_SETTING_ROWS(SAYLINE_SETTING_ROW_KEY_ITEM)
                                          SAYLINE_SHARED_SETTING_KEYS(SAYLINE_SETTING_KEY_ITEM)};
#undef SAYLINE_SETTING_ROW_KEY_ITEM
#undef SAYLINE_SETTING_KEY_ITEM

// "OutputLanguage2" to "OutputLanguage4" by number; other numbers give the
// second.
inline const char* numberedOutputLanguage(int number) {
  switch (number) {
    case 3:
      return outputLanguage3;
    case 4:
      return outputLanguage4;
    default:
      return outputLanguage2;
  }
}

// "IsTranslation2Enabled" to "IsTranslation5Enabled" by number; other
// numbers give the second.
inline const char* numberedTranslationEnabled(int number) {
  switch (number) {
    case 3:
      return isTranslation3Enabled;
    case 4:
      return isTranslation4Enabled;
    case 5:
      return isTranslation5Enabled;
    default:
      return isTranslation2Enabled;
  }
}

}  // namespace SettingKeys
}  // namespace sayline
