#pragma once
// Where a stream screen's stream stands between its starts and stops, the
// same for every stream screen (the engine screens' session, the Rapid and
// the basic screen):
//   idle       nothing records, and every word of the last stream is in;
//   starting   a start is on its way (a capture start behind the current
//              work, a recognizer being set up);
//   recording  capture and recognition run;
//   stopping   stopped; the stopped stream's last words are still being
//              worked out (a recognizer's backlog, an engine's final pass),
//              and its ended record waits for them in the outbox;
//   startHeld  stopping, and a start pressed meanwhile waits until those
//              words are in (a screen whose next stream continues from them).
// Each start gets a ticket: a start that a stop, a reset or another start
// has overtaken finds its ticket no longer current and does nothing.
//
// Thread: the screen's (GUI) thread.

#include <cstdint>

namespace sayline {

enum class StreamPhase { idle, starting, recording, stopping, startHeld };

class StreamLifecycle {
 public:
  StreamPhase phase() const { return phase_; }
  bool is(StreamPhase phase) const { return phase_ == phase; }
  bool isRecording() const { return phase_ == StreamPhase::recording; }
  // A stream records or is about to: a stop acts on it.
  bool isOn() const {
    return phase_ == StreamPhase::recording || phase_ == StreamPhase::starting || phase_ == StreamPhase::startHeld;
  }

  // A start is on its way; its ticket.
  std::uint64_t starting() {
    phase_ = StreamPhase::starting;
    return ++ticket_;
  }
  bool isCurrent(std::uint64_t ticket) const { return phase_ == StreamPhase::starting && ticket == ticket_; }
  void recording() { phase_ = StreamPhase::recording; }
  // The stream ended (or a start failed); `wordsOut`: its last words are
  // still being worked out. Any start on its way is void.
  void stopped(bool wordsOut) {
    phase_ = wordsOut ? StreamPhase::stopping : StreamPhase::idle;
    ++ticket_;
  }
  // Stopping: a start waits for the words (a stop meanwhile drops it).
  // False, and nothing changes, in any other phase: only a stopped
  // stream's words still out can hold a start, and only a held one drops.
  bool holdStart() { return move(StreamPhase::stopping, StreamPhase::startHeld); }
  bool dropHeldStart() { return move(StreamPhase::startHeld, StreamPhase::stopping); }
  // The stopped stream's words are in. True when a held start may begin.
  bool wordsIn() {
    const bool held = phase_ == StreamPhase::startHeld;
    if (phase_ == StreamPhase::stopping || held) phase_ = StreamPhase::idle;
    return held;
  }

 private:
  bool move(StreamPhase from, StreamPhase to) {
    if (phase_ != from) return false;
    phase_ = to;
    return true;
  }

  StreamPhase phase_ = StreamPhase::idle;
  std::uint64_t ticket_ = 0;
};

}  // namespace sayline
