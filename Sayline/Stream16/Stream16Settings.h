/*
 * Names each listed setting in one macro row and lets the class turn the rows into getter and
 * setter pairs. Four lists group the rows by value type: real, bool, int and text. The class
 * defines SAYLINE_DECLARE afresh before it expands each list and undefines it afterwards, so one
 * row format serves four types. The selected model stands outside the lists, because its default
 * arrives through the constructor.
 */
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
#include "Sayline/UserDefaults.h"

namespace sayline {

// name, setter, key, default
#define SAYLINE_STREAM16_REAL_SETTINGS(X)                                                      \
  X(minNextBufferSeconds, setMinNextBufferSeconds, "MinNextBufferSecondsStream16", 1.0)        \
  X(vadSleepMilliseconds, setVadSleepMilliseconds, "VadSleepMillisecondsStream16", 100.0)      \
  X(temperatureStart, setTemperatureStart, "temperatureStart", 0.0)                            \
  X(fallbackCount, setFallbackCount, "fallbackCount", 5.0)                                     \
  X(compressionCheckWindow, setCompressionCheckWindow, "compressionCheckWindow", 60.0)         \
  X(sampleLength, setSampleLength, "sampleLength", 224.0)                                      \
  X(silenceThreshold, setSilenceThreshold, "silenceThreshold", 0.3)                            \
  X(tokenConfirmationsNeeded, setTokenConfirmationsNeeded, "tokenConfirmationsNeeded", 2.0)

// Three of these default to true: enablePromptPrefill, enableCachePrefill and enableEagerDecoding.
// The key is written out in each row because it does not follow from the accessor's name:
// usingChrome is stored under "UsingChrome", but useVAD under "useVAD". Changing a key's spelling
// would leave the values already stored under the old one unread.
#define SAYLINE_STREAM16_BOOL_SETTINGS(X)                                                       \
  X(usingChrome, setUsingChrome, "UsingChrome", false)                                          \
  X(isBackgroundingActive, setIsBackgroundingActive, "IsBackgroundingActive", false)            \
  X(isQuestionsEnabled, setIsQuestionsEnabled, "IsQuestionsEnabled", false)                     \
  X(isProximityEnabled, setIsProximityEnabled, "IsProximityEnabled", false)                     \
  X(autoRestartSwitch, setAutoRestartSwitch, "AutoRestartSwitch", false)                        \
  X(isShowingStream16View, setIsShowingStream16View, "IsShowingStream16View", false)            \
  X(didAppQuitWhileStreaming, setDidAppQuitWhileStreaming, "DidAppQuitWhileStreaming", false)   \
  X(enableTimestamps, setEnableTimestamps, "enableTimestamps", false)                           \
  X(enablePromptPrefill, setEnablePromptPrefill, "enablePromptPrefill", true)                   \
  X(enableCachePrefill, setEnableCachePrefill, "enableCachePrefill", true)                      \
  X(enableSpecialCharacters, setEnableSpecialCharacters, "enableSpecialCharacters", false)      \
  X(useVAD, setUseVAD, "useVAD", false)                                                         \
  X(enableEagerDecoding, setEnableEagerDecoding, "enableEagerDecoding", true)                   \
  X(isFastTranslationEnabled, setIsFastTranslationEnabled, "IsFastTranslationEnabled", false)   \
  X(isTranslation2Enabled, setIsTranslation2Enabled, "IsTranslation2Enabled", false)            \
  X(isTranslation3Enabled, setIsTranslation3Enabled, "IsTranslation3Enabled", false)            \
  X(isTranslation4Enabled, setIsTranslation4Enabled, "IsTranslation4Enabled", false)            \
  X(isTranslation5Enabled, setIsTranslation5Enabled, "IsTranslation5Enabled", false)            \
  X(isBackupRedundancyEnabled, setIsBackupRedundancyEnabled, "IsBackupRedundancyEnabled", false)

// A row such as numberOfLanguages expands in the class to `int numberOfLanguages() const;` and
// `void setNumberOfLanguages(int value);`.
#define SAYLINE_STREAM16_INT_SETTINGS(X)                                                     \
  X(numberOfLanguages, setNumberOfLanguages, "NumberOfLanguages", 1)                         \
  X(maxRetriesBeforeFailover, setMaxRetriesBeforeFailover, "MaxRetriesBeforeFailover", 4)

// The defaults of selectedAudioInput and deviceRole repeat the class constants noAudioInput and
// primaryDevice, so each pair must be changed together. InputLanguage and SelectedInputLanguage
// are separate keys with separate defaults, empty and "English"; the same holds for OutputLanguage
// and SelectedOutputLanguage, empty and "French". Writing one of a pair does not change the other.
#define SAYLINE_STREAM16_TEXT_SETTINGS(X)                                                        \
  X(customQuestionPrompt, setCustomQuestionPrompt, "CustomQuestionPrompt", "")                   \
  X(customVocabulary, setCustomVocabulary, "CustomVocabulary", "")                               \
  X(removalVocabulary, setRemovalVocabulary, "RemovalVocabulary", "")                            \
  X(selectedAudioInput, setSelectedAudioInput, "selectedAudioInput", "No Audio Input")           \
  X(selectedTask, setSelectedTask, "selectedTask", "transcribe")                                 \
  X(inputLanguage, setInputLanguage, "InputLanguage", "")                                        \
  X(outputLanguage, setOutputLanguage, "OutputLanguage", "")                                     \
  X(outputLanguage2, setOutputLanguage2, "OutputLanguage2", "")                                  \
  X(outputLanguage3, setOutputLanguage3, "OutputLanguage3", "")                                  \
  X(outputLanguage4, setOutputLanguage4, "OutputLanguage4", "")                                  \
  X(selectedInputLanguage, setSelectedInputLanguage, "SelectedInputLanguage", "English")         \
  X(selectedOutputLanguage, setSelectedOutputLanguage, "SelectedOutputLanguage", "French")       \
  X(uid, setUid, "Uid", "")                                                                      \
  X(backupIPAddress, setBackupIPAddress, "BackupIPAddress", "")                                  \
  X(deviceRole, setDeviceRole, "DeviceRole", "Primary Device")                                   \
  X(notificationEmailAddress, setNotificationEmailAddress, "NotificationEmailAddress", "")

// A view that keeps a reference to the store, so copies of it work on the same store. Adding a
// setting of one of the four types takes a row in the matching list; the declarations here follow
// from it.
class Stream16Settings {
 public:
  // Same text as the default of selectedAudioInput, so comparing the setting with this constant
  // also covers the case where nothing was stored.
  static constexpr const char* noAudioInput = "No Audio Input";
  static constexpr const char* primaryDevice = "Primary Device";
  static constexpr const char* backupDevice = "Backup Device";
  // Kept as a constant because this key has no row in the lists above: its default is not a
  // literal but the model given at construction.
  static constexpr const char* selectedModelKey = "selectedModel";

  // `defaults` must outlive this view. `defaultModel`: the device's
  // recommended model, the default of "selectedModel".
  Stream16Settings(UserDefaults& defaults, QString defaultModel);

  // Const, yet it returns a mutable reference: a const view does not make the store read-only.
  UserDefaults& store() const { return defaults_; }

// The declarations use only the first two arguments of a row; key and default are accepted so that
// the rows fit, and are dropped here. The #undef after each expansion is needed because the next
// definition has a different body, which the preprocessor does not accept for a name still
// defined.
#define SAYLINE_DECLARE(name, setter, key, fallback) \
  double name() const;                               \
  void setter(double value);
  // Counts are reals in this list too: fallbackCount() gives 5.0 and sampleLength() gives 224.0 by
  // default, so a caller that needs a whole number converts it.
  SAYLINE_STREAM16_REAL_SETTINGS(SAYLINE_DECLARE)
#undef SAYLINE_DECLARE
#define SAYLINE_DECLARE(name, setter, key, fallback) \
  bool name() const;                                 \
  void setter(bool value);
  SAYLINE_STREAM16_BOOL_SETTINGS(SAYLINE_DECLARE)
#undef SAYLINE_DECLARE
#define SAYLINE_DECLARE(name, setter, key, fallback) \
  int name() const;                                  \
  void setter(int value);
  SAYLINE_STREAM16_INT_SETTINGS(SAYLINE_DECLARE)
#undef SAYLINE_DECLARE
#define SAYLINE_DECLARE(name, setter, key, fallback) \
  QString name() const;                              \
  void setter(const QString& value);
  SAYLINE_STREAM16_TEXT_SETTINGS(SAYLINE_DECLARE)
#undef SAYLINE_DECLARE

  QString selectedModel() const;
  // Declared by hand with its getter, in the same shape as the generated text accessors.
  void setSelectedModel(const QString& model);

  // What one pass of the realtime loop reads, with this screen's profile.
  EagerLoopSettings loopSettings() const;

 private:
  // A reference member cannot be rebound, so a view stays with one store for life and cannot be
  // assigned to.
  UserDefaults& defaults_;
  // Held by value, so the string given to the constructor need not outlive the call.
  QString defaultModel_;
};

}  // namespace sayline
