/*
 * Turns the stored options into the plain settings value that the realtime loop runs on: the
 * shared values first, then this screen's own.
 */
#include "Sayline/EngineStreams/Stream16Settings.h"

namespace sayline {

SAYLINE_DEFINE_SETTINGS(Stream16Settings, SAYLINE_STREAM16_REAL_SETTINGS, SAYLINE_STREAM16_BOOL_SETTINGS,
                        SAYLINE_STREAM16_INT_SETTINGS, SAYLINE_STREAM16_TEXT_SETTINGS)

EagerLoopSettings Stream16Settings::loopSettings() const {
  // This copy must come first, since the assignments below overwrite fields in it.
  EagerLoopSettings loop = sharedLoopSettings();
  loop.minNextBufferSeconds = minNextBufferSeconds();
  loop.vadSleepMilliseconds = vadSleepMilliseconds();
  loop.fallbackCount = fallbackCount();
  // This screen's profile.
  loop.withoutTimestamps = !enableTimestamps();
  loop.detectLanguage = std::nullopt;
  loop.chunkingStrategy = std::nullopt;
  loop.confirmedWordsTrim = EagerLoopSettings::ConfirmedWordsTrim{500, 100};
  loop.keptResults = 100;
  return loop;
}

}  // namespace sayline
