#pragma once
// An organizer at the end of a talk, for both engine screens' fixtures
// (state, cloud, engine, outbox, startStream, hear): Stop, then Back at once,
// while a pass of 1.5 s is on the engine. Leaving returns at once, and the
// stream's one ended record, with the words on screen at the stop and those
// of the final pass, reaches the service once that pass is in (or, during an
// outage, once the service is back).

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <future>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include "Kestrun/Core/TaskCancellation.h"
#include "Sayline/Common/OutlivingWork.h"
#include "Sayline/Shell/SaylineApp.h"
#include "support/ScriptedEngine.h"

namespace enginestreams {

// Passes that last `length` on the engine and, like a model between its
// layers, end every 10 ms when their task is cancelled.
inline std::function<void()> slowPasses(std::chrono::milliseconds length) {
  return [length] {
    const auto end = std::chrono::steady_clock::now() + length;
    while (std::chrono::steady_clock::now() < end) {
      kestrun::TaskCancellation::checkCancellation();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  };
}

// Streams " a" confirmed, then puts a slow pass on the engine (`onTheEngine`,
// 1.5 s each by default) with one more pass's audio behind it.
template <class Fixture>
void streamWithAPassOnTheEngine(Fixture& f,
                                std::function<void()> onTheEngine = slowPasses(std::chrono::milliseconds(1500))) {
  f.engine->script({words({"a", "b", "c"}), words({"a", "b", "c", "d"}), words({"a", "b", "c", "d", "e"}),
                    words({"a", "b", "c", "d", "e", "f"})});
  f.makeState();
  f.startStream();
  f.hear(" a b c");
  f.hear(" b c d");
  f.engine->onTranscribe = std::move(onTheEngine);
  const std::size_t passes = f.engine->sampleCounts().size();
  f.engine->feed(17600);
  ASSERT_TRUE(f.waitFor([&] { return f.engine->sampleCounts().size() > passes; })) << "a pass is on the engine";
  f.engine->feed(17600);  // what the final pass finds
}

// Leaves the screen; the time it took, printed for the log.
template <class Fixture>
qint64 leave(Fixture& f, const char* what) {
  QElapsedTimer clock;
  clock.start();
  f.state.reset();
  const qint64 took = clock.elapsed();
  std::cout << "[ figures  ] " << Fixture::Setup::screen << ": " << what << ": back at the GUI after " << took << " ms"
            << std::endl;
  return took;
}

template <class Fixture>
void stopThenBack(Fixture& f, bool outage) {
  ASSERT_NO_FATAL_FAILURE(streamWithAPassOnTheEngine(f));
  if (outage) f.cloud.status = 500;
  const std::size_t before = f.cloud.requests().size();
  QElapsedTimer sinceStop;
  sinceStop.start();
  f.state->toggleRecording(true, false);
  EXPECT_LT(leave(f, "Stop, then Back with a pass on the engine"), 100);

  // The ended records from request `from` on.
  const auto ended = [&](std::size_t from) {
    std::vector<std::string> transcripts;
    const auto records = f.cloud.records();
    for (std::size_t i = from; i < records.size(); ++i)
      if (!records[i].isActivelyStreaming) transcripts.push_back(records[i].transcript);
    return transcripts;
  };
  std::size_t from = before;
  if (outage) {
    ASSERT_TRUE(f.waitFor([&] { return !ended(before).empty(); }, 10000)) << "the ended record goes once its words are in";
    QTest::qWait(1500);
    from = f.cloud.requests().size();  // every request so far was refused
    f.cloud.status = 200;
  }
  ASSERT_TRUE(f.waitFor([&] { return !ended(from).empty(); }, 20000)) << "the ended record reaches the service";
  std::cout << "[ figures  ] the ended record arrived " << sinceStop.elapsed() << " ms after the stop" << std::endl;
  const std::string transcript = ended(from).front();
  EXPECT_EQ(transcript.rfind(" a b c d", 0), 0u) << "the words on screen at the stop: \"" << transcript << "\"";
  EXPECT_GT(transcript.size(), std::string(" a b c d").size()) << "and the final pass's";
  QTest::qWait(300);
  std::set<std::string> distinct;
  for (const auto& each : ended(before)) distinct.insert(each);
  EXPECT_EQ(distinct.size(), 1u) << "one ended record";
  EXPECT_FALSE(f.cloud.lastRecord()->isActivelyStreaming) << "nothing announces the stream live again";
}

// Stop just as the loop's pass on the engine ends, with no audio left for
// the final pass: the pass publishes its words after the screen has taken
// the stop's texts. They come onto the screen once the stop's words are in,
// and the stream's ended record carries them too.
template <class Fixture>
void stopAsThePassOnTheEngineEnds(Fixture& f) {
  f.engine->script({words({"a", "b", "c"}), words({"a", "b", "c", "d"}), words({"a", "b", "c", "d", "e"})});
  f.makeState();
  f.startStream();
  f.hear(" a b c");
  f.hear(" b c d");
  std::promise<void> ending;
  f.engine->onTranscribe = [ended = ending.get_future().share()] {
    while (ended.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
      kestrun::TaskCancellation::checkCancellation();
  };
  const std::size_t passes = f.engine->sampleCounts().size();
  f.engine->feed(17600);
  ASSERT_TRUE(f.waitFor([&] { return f.engine->sampleCounts().size() > passes; })) << "a pass is on the engine";
  const auto hasTheLastWord = [](const std::string& text) { return text.find(" e") != std::string::npos; };
  // The screen tells of the stop once it has taken the texts; the pass ends
  // then, and the stop goes on once the loop has published its words.
  bool published = false;
  QObject::connect(
      f.state.get(), &sayline::EngineStreamSession::recordingChanged, f.state.get(),
      [&](bool recording) {
        if (recording || published) return;
        ending.set_value();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!(published = hasTheLastWord(f.state->loopState().hypothesisText)) &&
               std::chrono::steady_clock::now() < deadline)
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
      },
      Qt::DirectConnection);
  f.state->toggleRecording(true, false);
  ASSERT_TRUE(published) << "the pass on the engine published its words";
  ASSERT_TRUE(f.waitFor([&] { return f.state->phase() == sayline::StreamPhase::idle; })) << "the stop's words are in";
  const std::string shown =
      (f.state->oldConfirmedText() + f.state->confirmedText() + f.state->hypothesisText()).toStdString();
  EXPECT_TRUE(hasTheLastWord(shown)) << "on screen: \"" << shown << "\"";
  ASSERT_TRUE(f.waitFor([&] {
    const auto last = f.cloud.lastRecord();
    return last && !last->isActivelyStreaming;
  })) << "the ended record reaches the service";
  EXPECT_EQ(f.cloud.lastRecord()->transcript, shown) << "the ended record holds the words on screen";
}

// Back while streaming, a pass on the engine: leaving does not wait for it,
// and the cancelled pass ends within a step of its model.
template <class Fixture>
void backWithAPassOnTheEngine(Fixture& f) {
  ASSERT_NO_FATAL_FAILURE(streamWithAPassOnTheEngine(f));
  EXPECT_LT(leave(f, "Back while streaming with a pass on the engine"), 100);
  EXPECT_TRUE(sayline::outlivingwork::waitUntilDone(std::chrono::milliseconds(1000)))
      << "the cancelled pass winds down promptly";
}

// Stop, Back, then the quit's wait while the stop's final pass is on the
// engine (its 30 s end or not when cancelled): the pass is asked to stop at
// the quit's cut-off and the ended record goes with the words on screen at
// the stop; a pass that would run on is not waited for past the deadline.
// Ends the process with 0 when that held within `bound`.
template <class Fixture>
[[noreturn]] void quitAfterStopThenBack(Fixture& f, bool passEndsWhenCancelled, std::chrono::milliseconds bound) {
  // The loop's pass in flight, then the final pass.
  auto calls = std::make_shared<std::atomic<int>>(0);
  streamWithAPassOnTheEngine(f, [calls, passEndsWhenCancelled] {
    if ((*calls)++ == 0) return slowPasses(std::chrono::milliseconds(1500))();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < end) {
      if (passEndsWhenCancelled) kestrun::TaskCancellation::checkCancellation();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  });
  f.state->toggleRecording(true, false);
  leave(f, "Stop, then Back with a pass on the engine");
  if (!f.waitFor([&] { return calls->load() >= 2; }, 5000)) {
    std::cerr << "the final pass never reached the engine" << std::endl;
    std::_Exit(2);
  }
  QElapsedTimer clock;
  clock.start();
  const bool delivered = f.outbox.finish(std::chrono::steady_clock::now() + sayline::SaylineApp::quitWaitLimit);
  const qint64 took = clock.elapsed();
  std::cout << "[ figures  ] Quit with a final pass on the engine that "
            << (passEndsWhenCancelled ? "ends when cancelled" : "runs on") << ": done after " << took << " ms"
            << std::endl;
  if (took >= bound.count()) {
    std::cerr << "quitting waited " << took << " ms for the pass" << std::endl;
    std::_Exit(3);
  }
  const auto last = f.cloud.lastRecord();
  if (!delivered || !last || last->isActivelyStreaming || last->transcript.rfind(" a b c d", 0) != 0) {
    std::cerr << "the ended record did not go with the words at the stop" << std::endl;
    std::_Exit(4);
  }
  std::_Exit(0);
}

// Stop, Back, then Quit while the stop's final pass is on the engine and
// would not end within the quit's deadline. A pass left running at the end
// may still touch the fixture, so it runs in a process of its own.
template <class Fixture>
void quitWithAFinalPassOnTheEngine(Fixture& f, bool passEndsWhenCancelled) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto bound = sayline::SaylineApp::quitWaitLimit + std::chrono::milliseconds(1000);
  EXPECT_EXIT(quitAfterStopThenBack(f, passEndsWhenCancelled, bound), ::testing::ExitedWithCode(0), "");
}

}  // namespace enginestreams
