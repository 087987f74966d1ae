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
#include "Sayline/Settings/SettingKeys.h"
#include "Sayline/Settings/SettingsAccessors.h"
#include "Sayline/Settings/UserDefaults.h"

namespace sayline {

// Class, name, setter, key, default: the engine stream screens' common rows
// and the fail-over rows (SettingKeys.h), then this screen's own.
#define SAYLINE_STREAM16_REAL_SETTINGS(X, C)                                                 \
  SAYLINE_ENGINE_STREAM_REAL_SETTINGS(X, C)                                                  \
  X(C, minNextBufferSeconds, setMinNextBufferSeconds, "MinNextBufferSecondsStream16", 1.0)   \
  X(C, vadSleepMilliseconds, setVadSleepMilliseconds, "VadSleepMillisecondsStream16", 100.0) \
  X(C, fallbackCount, setFallbackCount, SettingKeys::fallbackCount, 5.0)

#define SAYLINE_STREAM16_BOOL_SETTINGS(X, C)                             \
  SAYLINE_ENGINE_STREAM_BOOL_SETTINGS(X, C)                              \
  SAYLINE_FAILOVER_BOOL_SETTINGS(X, C)                                   \
  X(C, usingChrome, setUsingChrome, SettingKeys::usingChrome, false)     \
  X(C, enableTimestamps, setEnableTimestamps, "enableTimestamps", false)

#define SAYLINE_STREAM16_INT_SETTINGS(X, C) \
  SAYLINE_ENGINE_STREAM_INT_SETTINGS(X, C)  \
  SAYLINE_FAILOVER_INT_SETTINGS(X, C)

#define SAYLINE_STREAM16_TEXT_SETTINGS(X, C) \
  SAYLINE_ENGINE_STREAM_TEXT_SETTINGS(X, C)  \
  SAYLINE_FAILOVER_TEXT_SETTINGS(X, C)

class Stream16Settings {
 public:
  static constexpr const char* noAudioInput = "No Audio Input";
  static constexpr const char* primaryDevice = "Primary Device";
  static constexpr const char* backupDevice = "Backup Device";
  static constexpr const char* selectedModelKey = SettingKeys::selectedModel;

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
