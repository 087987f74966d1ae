#pragma once
// What the realtime loop publishes after each change of its texts. Every
// update is a full snapshot of the texts; `generation` names the stream
// (EagerTranscriptionLoop::reset starts a new one) so a receiver can drop
// updates that were under way when it reset.

#include <cstdint>
#include <string>

namespace sayline {

struct EagerLoopUpdate {
  std::uint64_t generation = 0;
  std::string currentText;
  int currentFallbacks = 0;
  std::string confirmedText;
  std::string hypothesisText;
  // True when a pass recomputed confirmedText and hypothesisText (the
  // receiver then clears an end hypothesis that differs from hypothesisText).
  bool textsRecomputed = false;
  // Confirmed words cut from the front of the confirmed list since the last
  // recompute, joined; confirmedText of this update no longer holds them, so
  // the receiver appends them to its carried-over transcript.
  std::string carriedOverText;
  // The engine's error when this pass's transcription failed, else empty.
  std::string engineError;
};

}  // namespace sayline
