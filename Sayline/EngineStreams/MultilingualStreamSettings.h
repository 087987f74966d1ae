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
#include "Sayline/Common/ModelStore.h"
#include "Sayline/EngineStreams/EngineStreamSettings.h"

namespace sayline {

// Class, name, setter, key, default: this screen's own rows beside the
// engine stream screens' shared ones (EngineStreamSettings).
#define SAYLINE_MULTILINGUAL_REAL_SETTINGS(X, C)                                     \
  X(C, minNextBufferSeconds, setMinNextBufferSeconds, "MinNextBufferSeconds", 1.0)   \
  X(C, vadSleepMilliseconds, setVadSleepMilliseconds, "VadSleepMilliseconds", 100.0) \
  X(C, encoderCap, setEncoderCap, "EncoderCap", 50.0)                                \
  X(C, fallbackCount, setFallbackCount, SettingKeys::fallbackCount, 3.0)

#define SAYLINE_MULTILINGUAL_BOOL_SETTINGS(X, C)

#define SAYLINE_MULTILINGUAL_INT_SETTINGS(X, C)                                   \
  X(C, encoderComputeUnits, setEncoderComputeUnits, SettingKeys::encoderComputeUnits, \
    ModelStore::defaultComputeUnits)                                                \
  X(C, decoderComputeUnits, setDecoderComputeUnits, SettingKeys::decoderComputeUnits, \
    ModelStore::defaultComputeUnits)

#define SAYLINE_MULTILINGUAL_TEXT_SETTINGS(X, C) \
  X(C, repoName, setRepoName, "repoName", ModelStore::repository)

class MultilingualStreamSettings : public EngineStreamSettings {
 public:
  static constexpr const char* locallyStoredModelsKey = SettingKeys::locallyStoredModels;
  static constexpr const char* chunkingStrategyKey = "chunkingStrategy";

  using EngineStreamSettings::EngineStreamSettings;

  SAYLINE_DECLARE_SETTINGS(SAYLINE_MULTILINGUAL_REAL_SETTINGS, SAYLINE_MULTILINGUAL_BOOL_SETTINGS,
                           SAYLINE_MULTILINGUAL_INT_SETTINGS, SAYLINE_MULTILINGUAL_TEXT_SETTINGS)

  QStringList locallyStoredModels() const;
  void setLocallyStoredModels(const QStringList& models);
  // Absent when the stored text names no strategy.
  std::optional<kestrun::ChunkingStrategy> chunkingStrategy() const;
  void setChunkingStrategy(kestrun::ChunkingStrategy strategy);

  EagerLoopSettings loopSettings() const override;
};

}  // namespace sayline
