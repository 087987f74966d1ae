#pragma once
// Where a stream screen's stream stands between its starts and stops, the
// same for every stream screen (the engine screens' session, the Rapid and
// the basic screen):
//   idle        nothing records, and every word of the last stream is in;
//   starting    a start is on its way (a capture start behind the current
//               work, a recognizer being set up);
//   recording   capture and recognition run;
//   restarting  recording ended to start again at once, continuing the
//               stream: the next recording is being set up, and the ended
//               one's words, which still come in, go before its own;
//   stopping    stopped; the stopped stream's last words are still being
//               worked out (a recognizer's backlog, an engine's final pass),
//               and its ended record waits for them in the outbox;
//   startHeld   stopping, and a start pressed meanwhile waits until those
//               words are in (a screen whose next stream continues from them).
// "Recording" means the recording phase alone on every screen; a screen
// whose control also stops a start on its way asks isOn.
// Each start gets a ticket: a start that a stop, a reset or another start
// has overtaken finds its ticket no longer current and does nothing.
// A move from a phase that does not allow it is refused and changes nothing.
//
// Thread: the screen's (GUI) thread.

#include <cstdint>

namespace sayline {

enum class StreamPhase { idle, starting, recording, restarting, stopping, startHeld };

class StreamLifecycle {
 public:
  // The ticket of a refused start: never current.
  static constexpr std::uint64_t noTicket = 0;

  StreamPhase phase() const { return phase_; }
  bool is(StreamPhase phase) const { return phase_ == phase; }
  bool isRecording() const { return phase_ == StreamPhase::recording; }
  // A stream records or is about to: a stop acts on it.
  bool isOn() const {
    return phase_ == StreamPhase::recording || phase_ == StreamPhase::starting ||
           phase_ == StreamPhase::restarting || phase_ == StreamPhase::startHeld;
  }

  // A start is on its way (from idle, from stopping beside the stopped
  // stream's last words, or overtaking another start); its ticket.
  // noTicket while recording, restarting or holding a start.
  std::uint64_t starting() {
    if (phase_ != StreamPhase::idle && phase_ != StreamPhase::stopping && phase_ != StreamPhase::starting)
      return noTicket;
    phase_ = StreamPhase::starting;
    return ++ticket_;
  }
  bool isCurrent(std::uint64_t ticket) const { return phase_ == StreamPhase::starting && ticket == ticket_; }
  // Recording ends to start again at once, continuing the stream.
  bool restarting() { return move(StreamPhase::recording, StreamPhase::restarting); }
  // A start (or restart) has capture and recognition running.
  bool recording() {
    if (phase_ != StreamPhase::starting && phase_ != StreamPhase::restarting) return false;
    phase_ = StreamPhase::recording;
    return true;
  }
  // The stream ended (or a start failed, or a reset dropped a held start);
  // `wordsOut`: its last words are still being worked out. Any start on its
  // way is void. Refused when nothing is on.
  bool stopped(bool wordsOut) {
    if (!isOn()) return false;
    phase_ = wordsOut ? StreamPhase::stopping : StreamPhase::idle;
    ++ticket_;
    return true;
  }
  // Stopping: a start waits for the words (a stop meanwhile drops it).
  // Only a stopped stream's words still out can hold a start, and only a
  // held one drops.
  bool holdStart() { return move(StreamPhase::stopping, StreamPhase::startHeld); }
  bool dropHeldStart() { return move(StreamPhase::startHeld, StreamPhase::stopping); }
  // The stopped stream's words are in (refused in any other phase than
  // stopping or startHeld). True when a held start may begin.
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
