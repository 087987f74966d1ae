// An organizer stops a stream from the header and starts it again at once,
// or a little later, while the stopped stream's last passes are still on the
// engine, on both engine screens: the words on screen at the stop and those
// the final pass finds reach the stopped stream's ended record and the text
// the new stream continues from. The engine's passes last 1.5 s of a clock
// that only the test moves.

#include <gtest/gtest.h>

#include <QTest>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "Kestrun/Core/TaskCancellation.h"
#include "Sayline/Common/OutlivingWork.h"
#include "support/StopThenBack.h"
#include "support/Stream16Fixture.h"
#include "support/StreamStateFixture.h"

namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

class PassClock : public std::enable_shared_from_this<PassClock> {
 public:
  // Engine passes of `length` each, back to back on this clock: the first
  // from the moment it reaches the engine, each later one from the end of
  // the one before (the loop runs one pass at a time).
  std::function<void()> passes(milliseconds length) {
    return [self = shared_from_this(), length] {
      std::unique_lock lock(self->mutex_);
      const milliseconds end = (self->lastEnd_ ? *self->lastEnd_ : self->now_) + length;
      self->lastEnd_ = end;
      ++self->entered_;
      while (self->now_ < end && !self->ranOut_) {
        self->changed_.wait_for(lock, 5ms);
        kestrun::TaskCancellation::checkCancellation();
      }
    };
  }
  // Moves the clock to `time` in small steps, letting the screen and the
  // engine's workers act at each.
  void advanceTo(milliseconds time) {
    for (;;) {
      {
        std::lock_guard lock(mutex_);
        if (now_ >= time) return;
        now_ = std::min(now_ + 50ms, time);
        changed_.notify_all();
      }
      QTest::qWait(2);
    }
  }
  int entered() {
    std::lock_guard lock(mutex_);
    return entered_;
  }
  // Every pass ends at once from here on.
  void runOut() {
    std::lock_guard lock(mutex_);
    ranOut_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  milliseconds now_{0};
  std::optional<milliseconds> lastEnd_;
  int entered_ = 0;
  bool ranOut_ = false;
};

template <class Fixture>
class StopThenStart : public Fixture {};

using Screens = ::testing::Types<stream16::Stream16Fixture, enginestreams::StreamStateFixture>;
TYPED_TEST_SUITE(StopThenStart, Screens);

TYPED_TEST(StopThenStart, KeepsTheStoppedStreamsLastWordsWhateverTheGap) {
  // " a" confirmed and " b c d" on screen at the stop; the pass on the engine
  // and the final pass make it " a b c" confirmed and " d e f" on screen.
  const std::string everyWord = " a b c d e f";
  for (const milliseconds gap : {0ms, 700ms, 1500ms, 3000ms}) {
    SCOPED_TRACE("Start " + std::to_string(gap.count()) + " ms after the Stop");
    auto clock = std::make_shared<PassClock>();
    this->engine->onTranscribe = nullptr;
    ASSERT_NO_FATAL_FAILURE(enginestreams::streamWithAPassOnTheEngine(*this, clock->passes(1500ms)));
    ASSERT_TRUE(this->waitFor([&] { return clock->entered() == 1; })) << "the pass waits on the clock";
    const std::size_t earlier = this->cloud.requests().size();  // the gaps before this one
    this->tick();  // " a" is published live
    ASSERT_TRUE(this->waitForUploads(earlier + 1));
    const std::size_t before = this->cloud.requests().size();

    // The Stop 0.5 s into the pass on the engine: that pass ends 1 s after
    // it and the final pass 2.5 s after it, so 0 and 0.7 s fall in the first,
    // 1.5 s in the final pass and 3 s after both.
    clock->advanceTo(500ms);
    this->state->toggleRecording(true, false);
    clock->advanceTo(500ms + gap);
    this->state->toggleRecording(true, false);
    clock->advanceTo(4500ms);  // both passes of the stopped stream are over
    ASSERT_TRUE(this->waitFor([&] { return this->state->isRecording(); })) << "the new stream records";
    const std::string continued = this->state->oldConfirmedText().toStdString();

    // The stopped stream's ended record: the last one before the new stream's first.
    const auto ended = [&] {
      std::string last;
      for (const auto& record : this->cloud.records())
        if (!record.isActivelyStreaming) last = record.transcript;
      return last;
    };
    EXPECT_TRUE(this->waitFor([&] { return ended() == everyWord; }, 3000)) << "ended record \"" << ended() << "\"";
    EXPECT_EQ(continued, everyWord) << "the text the new stream continues from";
    std::cout << "[ figures  ] " << TypeParam::Setup::screen << ": Stop, then Start after " << gap.count() / 1000.0
              << " s: ended record \"" << ended() << "\", continued from \"" << continued << "\"" << std::endl;

    this->tick();
    ASSERT_TRUE(this->waitFor([&] {
      const auto records = this->cloud.records();
      return records.size() > before && records.back().isActivelyStreaming;
    })) << "the new stream publishes";
    const auto records = this->cloud.records();
    EXPECT_EQ(records.back().transcript, everyWord) << "the new stream's first record";
    for (std::size_t i = before; i + 1 < records.size(); ++i)
      EXPECT_FALSE(records[i].isActivelyStreaming) << "record " << i << " comes between the ended ones";


    clock->runOut();
    this->state.reset();
    ASSERT_TRUE(sayline::outlivingwork::waitUntilDone(10s));
  }
}

// Start, then Stop again while the start still waits for the final pass:
// the stream stays stopped and nothing announces it live.
TYPED_TEST(StopThenStart, AStopWhileTheStartWaitsKeepsTheStreamStopped) {
  auto clock = std::make_shared<PassClock>();
  ASSERT_NO_FATAL_FAILURE(enginestreams::streamWithAPassOnTheEngine(*this, clock->passes(1500ms)));
  ASSERT_TRUE(this->waitFor([&] { return clock->entered() == 1; }));
  const int starts = this->microphone->starts;
  const std::size_t before = this->cloud.requests().size();
  this->state->toggleRecording(true, false);
  clock->advanceTo(700ms);
  this->state->toggleRecording(true, false);
  clock->advanceTo(1000ms);
  this->state->toggleRecording(true, false);
  clock->advanceTo(4500ms);
  ASSERT_TRUE(this->waitFor([&] { return this->state->phase() == sayline::StreamPhase::idle; }))
      << "the final pass ends";
  QTest::qWait(50);
  EXPECT_FALSE(this->state->isRecording());
  EXPECT_EQ(this->microphone->starts, starts) << "no capture starts";
  EXPECT_FALSE(this->settings.defaults.boolValue("DidAppQuitWhileStreaming", true));
  ASSERT_TRUE(this->waitForUploads(before + 1));
  QTest::qWait(100);
  const auto records = this->cloud.records();
  ASSERT_EQ(records.size(), before + 1) << "the stop's one record, with the final pass's words";
  EXPECT_FALSE(records.back().isActivelyStreaming);
  EXPECT_EQ(records.back().transcript, " a b c d e f");
}

}  // namespace
