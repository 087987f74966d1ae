#pragma once
// The stored options both engine stream screens keep: a typed view of the
// user-defaults store with the shared keys and defaults (SettingKeys.h) and
// "selectedModel". Each screen's settings derive from it and add their own
// rows and their realtime-loop profile.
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

class EngineStreamSettings {
 public:
  static constexpr const char* noAudioInput = "No Audio Input";
  static constexpr const char* selectedModelKey = SettingKeys::selectedModel;

  // `defaults` must outlive this view. `defaultModel`: the device's
  // recommended model, the default of "selectedModel".
  EngineStreamSettings(UserDefaults& defaults, QString defaultModel);
  virtual ~EngineStreamSettings() = default;
  EngineStreamSettings(const EngineStreamSettings&) = delete;
  EngineStreamSettings& operator=(const EngineStreamSettings&) = delete;

  UserDefaults& store() const { return defaults_; }

  SAYLINE_DECLARE_SETTINGS(SAYLINE_ENGINE_STREAM_REAL_SETTINGS, SAYLINE_ENGINE_STREAM_BOOL_SETTINGS,
                           SAYLINE_ENGINE_STREAM_INT_SETTINGS, SAYLINE_ENGINE_STREAM_TEXT_SETTINGS)

  QString selectedModel() const;
  void setSelectedModel(const QString& model);

  // Whether translation `number` (1 to 4) is switched on, and into which language.
  bool isTranslationEnabled(int number) const;
  QString outputLanguage(int number) const;

  // What one pass of the realtime loop reads, with the screen's profile.
  virtual EagerLoopSettings loopSettings() const = 0;

 protected:
  // The loop settings read from the shared rows.
  EagerLoopSettings sharedLoopSettings() const;

  UserDefaults& defaults_;

 private:
  QString defaultModel_;
};

}  // namespace sayline
