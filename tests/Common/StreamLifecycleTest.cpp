// The stream screens' life cycle: every move is taken only from the phases
// that allow it (a refused one changes nothing), a start held for a stopped
// stream's words is only taken while those words are out, and a ticket
// overtaken by a stop starts nothing.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "Sayline/Common/StreamLifecycle.h"

namespace {

using sayline::StreamLifecycle;
using sayline::StreamPhase;

// The lifecycle brought to `phase` through the moves the screens make.
StreamLifecycle at(StreamPhase phase) {
  StreamLifecycle lifecycle;
  // The results of these moves are dropped, so a refused one shows only as a wrong phase. That is
  // why tests that go on to try a move first assert phase().
  switch (phase) {
    case StreamPhase::idle: break;
    case StreamPhase::starting: lifecycle.starting(); break;
    case StreamPhase::recording:
      lifecycle.starting();
      lifecycle.recording();
      break;
    case StreamPhase::restarting:
      lifecycle.starting();
      lifecycle.recording();
      lifecycle.restarting();
      break;
    case StreamPhase::stopping:
      lifecycle.starting();
      lifecycle.recording();
      // Passing true says the words are still out, which leads to stopping; false would lead to
      // idle, where holdStart() is refused.
      lifecycle.stopped(true);
      break;
    case StreamPhase::startHeld:
      lifecycle.starting();
      lifecycle.recording();
      lifecycle.stopped(true);
      lifecycle.holdStart();
      break;
  }
  return lifecycle;
}

// Each case builds two lifecycles from the same phase, because a hold that is taken moves the
// first one on. From stopping, the hold leads to startHeld while the drop is refused; from
// startHeld, the hold is refused while the drop leads back to stopping, since the words are still
// out.
TEST(StreamLifecycle, AStartIsHeldOnlyWhileAStoppedStreamsWordsAreOutAndOnlyAHeldOneDrops) {
  struct Case {
    StreamPhase from;
    bool holds;
    bool drops;
  };
  // Restarting has no case here; the table of moves in the next test covers it.
  for (const Case& c : {Case{StreamPhase::idle, false, false}, Case{StreamPhase::starting, false, false},
                        Case{StreamPhase::recording, false, false}, Case{StreamPhase::stopping, true, false},
                        Case{StreamPhase::startHeld, false, true}}) {
    SCOPED_TRACE(static_cast<int>(c.from));
    StreamLifecycle holding = at(c.from);
    ASSERT_EQ(holding.phase(), c.from);
    EXPECT_EQ(holding.holdStart(), c.holds);
    EXPECT_EQ(holding.phase(), c.holds ? StreamPhase::startHeld : c.from) << "a refused move changes nothing";

    StreamLifecycle dropping = at(c.from);
    EXPECT_EQ(dropping.dropHeldStart(), c.drops);
    EXPECT_EQ(dropping.phase(), c.drops ? StreamPhase::stopping : c.from) << "a refused move changes nothing";
  }
}

// Each move from each phase: the phase it leads to, or none when refused.
TEST(StreamLifecycle, EveryMoveIsTakenOnlyFromThePhasesThatAllowIt) {
  using P = StreamPhase;
  constexpr std::optional<P> no = std::nullopt;
  struct Move {
    const char* name;
    // Gives every move the same shape, true when taken. starting() returns a ticket rather than a
    // bool, so its row compares the ticket with noTicket.
    std::function<bool(StreamLifecycle&)> make;
    // Indexed by the phase it is made from, in StreamPhase's order:
    // idle, starting, recording, restarting, stopping, startHeld.
    std::array<std::optional<P>, 6> leadsTo;
  };
  // The returned bool matters as well as the phase: starting made from starting is taken yet
  // leaves the phase as it was, which by phase alone would look like a refusal.
  const Move moves[] = {
      {"starting", [](StreamLifecycle& l) { return l.starting() != StreamLifecycle::noTicket; },
       {P::starting, P::starting, no, no, P::starting, no}},
      {"recording", [](StreamLifecycle& l) { return l.recording(); },
       {no, P::recording, no, P::recording, no, no}},
      {"restarting", [](StreamLifecycle& l) { return l.restarting(); },
       {no, no, P::restarting, no, no, no}},
      {"stopped with words out", [](StreamLifecycle& l) { return l.stopped(true); },
       {no, P::stopping, P::stopping, P::stopping, no, P::stopping}},
      {"stopped", [](StreamLifecycle& l) { return l.stopped(false); },
       {no, P::idle, P::idle, P::idle, no, P::idle}},
      {"holdStart", [](StreamLifecycle& l) { return l.holdStart(); },
       {no, no, no, no, P::startHeld, no}},
      {"dropHeldStart", [](StreamLifecycle& l) { return l.dropHeldStart(); },
       {no, no, no, no, no, P::stopping}},
  };
  for (const Move& move : moves) {
    for (const P from : {P::idle, P::starting, P::recording, P::restarting, P::stopping, P::startHeld}) {
      SCOPED_TRACE(std::string(move.name) + " from phase " + std::to_string(static_cast<int>(from)));
      StreamLifecycle lifecycle = at(from);
      ASSERT_EQ(lifecycle.phase(), from);
      // The enumerator's value is the index, so the phases must run from 0 to 5 in the table's
      // order. For example, restarting made from recording reads entry 2 and expects
      // P::restarting; a phase inserted into the enum would shift the entries after it.
      const std::optional<P> expected = move.leadsTo[static_cast<std::size_t>(from)];
      EXPECT_EQ(move.make(lifecycle), expected.has_value());
      EXPECT_EQ(lifecycle.phase(), expected.value_or(from)) << "a refused move changes nothing";
    }
  }
}

// Both stopping and startHeld end in idle, so the result of wordsIn() is the only sign left that a
// start was held. The caller has to act on it, as the phase no longer tells.
TEST(StreamLifecycle, TheWordsOfAStoppedStreamComeInOnlyWhileTheyAreOut) {
  using P = StreamPhase;
  struct Case {
    P from;
    P after;
    bool startsHeld;
  };
  for (const Case& c : {Case{P::idle, P::idle, false}, Case{P::starting, P::starting, false},
                        Case{P::recording, P::recording, false}, Case{P::restarting, P::restarting, false},
                        Case{P::stopping, P::idle, false}, Case{P::startHeld, P::idle, true}}) {
    SCOPED_TRACE(static_cast<int>(c.from));
    StreamLifecycle lifecycle = at(c.from);
    EXPECT_EQ(lifecycle.wordsIn(), c.startsHeld);
    EXPECT_EQ(lifecycle.phase(), c.after);
  }
}

TEST(StreamLifecycle, OnlyTheRecordingPhaseRecordsAndAStopActsOnEveryPhaseThatIsOn) {
  using P = StreamPhase;
  struct Case {
    P phase;
    bool recording;
    bool on;
  };
  // The phases that are on are the four from which the table above lets stopped() be taken.
  // Stopping is not on, because the stream has already been stopped and only its words are
  // awaited; startHeld is on, because a stop can still cancel the waiting start.
  for (const Case& c : {Case{P::idle, false, false}, Case{P::starting, false, true}, Case{P::recording, true, true},
                        Case{P::restarting, false, true}, Case{P::stopping, false, false},
                        Case{P::startHeld, false, true}}) {
    SCOPED_TRACE(static_cast<int>(c.phase));
    const StreamLifecycle lifecycle = at(c.phase);
    EXPECT_EQ(lifecycle.isRecording(), c.recording);
    EXPECT_EQ(lifecycle.isOn(), c.on);
  }
}

TEST(StreamLifecycle, AStartOvertakenByAStopStartsNothing) {
  StreamLifecycle lifecycle;
  const auto first = lifecycle.starting();
  EXPECT_TRUE(lifecycle.isCurrent(first));
  lifecycle.stopped(false);
  EXPECT_FALSE(lifecycle.isCurrent(first));
  // The phase is starting again, just as when the first ticket was given out, so isCurrent()
  // cannot go by the phase alone: it has to tell the two starts apart.
  const auto second = lifecycle.starting();
  EXPECT_FALSE(lifecycle.isCurrent(first)) << "an old ticket stays void in a new start";
  EXPECT_TRUE(lifecycle.isCurrent(second));
}

}  // namespace
