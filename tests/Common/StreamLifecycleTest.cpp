// The stream screens' life cycle: a start held for a stopped stream's words
// is only taken while those words are out, and a ticket overtaken by a stop
// starts nothing.

#include <gtest/gtest.h>

#include "Sayline/Common/StreamLifecycle.h"

namespace {

using sayline::StreamLifecycle;
using sayline::StreamPhase;

// The lifecycle brought to `phase` through the moves the screens make.
StreamLifecycle at(StreamPhase phase) {
  StreamLifecycle lifecycle;
  switch (phase) {
    case StreamPhase::idle: break;
    case StreamPhase::starting: lifecycle.starting(); break;
    case StreamPhase::recording:
      lifecycle.starting();
      lifecycle.recording();
      break;
    case StreamPhase::stopping:
      lifecycle.starting();
      lifecycle.recording();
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

TEST(StreamLifecycle, AStartIsHeldOnlyWhileAStoppedStreamsWordsAreOutAndOnlyAHeldOneDrops) {
  struct Case {
    StreamPhase from;
    bool holds;
    bool drops;
  };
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

TEST(StreamLifecycle, AStartOvertakenByAStopStartsNothing) {
  StreamLifecycle lifecycle;
  const auto first = lifecycle.starting();
  EXPECT_TRUE(lifecycle.isCurrent(first));
  lifecycle.stopped(false);
  EXPECT_FALSE(lifecycle.isCurrent(first));
  const auto second = lifecycle.starting();
  EXPECT_FALSE(lifecycle.isCurrent(first)) << "an old ticket stays void in a new start";
  EXPECT_TRUE(lifecycle.isCurrent(second));
}

}  // namespace
