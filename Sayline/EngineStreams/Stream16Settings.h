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

#include "Sayline/EngineStreams/EngineStreamSettings.h"

namespace sayline {

// Class, name, setter, key, default: the fail-over rows (SettingKeys.h) and
// this screen's own, beside the engine stream screens' shared ones
// (EngineStreamSettings).
#define SAYLINE_STREAM16_REAL_SETTINGS(X, C)                                                 \
  X(C, minNextBufferSeconds, setMinNextBufferSeconds, "MinNextBufferSecondsStream16", 1.0)   \
  X(C, vadSleepMilliseconds, setVadSleepMilliseconds, "VadSleepMillisecondsStream16", 100.0) \
  X(C, fallbackCount, setFallbackCount, SettingKeys::fallbackCount, 5.0)

#define SAYLINE_STREAM16_BOOL_SETTINGS(X, C)                             \
  SAYLINE_FAILOVER_BOOL_SETTINGS(X, C)                                   \
  X(C, usingChrome, setUsingChrome, SettingKeys::usingChrome, false)     \
  X(C, enableTimestamps, setEnableTimestamps, "enableTimestamps", false)

#define SAYLINE_STREAM16_INT_SETTINGS(X, C) SAYLINE_FAILOVER_INT_SETTINGS(X, C)

#define SAYLINE_STREAM16_TEXT_SETTINGS(X, C) SAYLINE_FAILOVER_TEXT_SETTINGS(X, C)

class Stream16Settings : public EngineStreamSettings {
 public:
  static constexpr const char* primaryDevice = "Primary Device";
  static constexpr const char* backupDevice = "Backup Device";

  using EngineStreamSettings::EngineStreamSettings;

  SAYLINE_DECLARE_SETTINGS(SAYLINE_STREAM16_REAL_SETTINGS, SAYLINE_STREAM16_BOOL_SETTINGS,
                           SAYLINE_STREAM16_INT_SETTINGS, SAYLINE_STREAM16_TEXT_SETTINGS)

  EagerLoopSettings loopSettings() const override;
};

}  // namespace sayline
