#pragma once
// An organizer at the end of a talk, for both engine screens' fixtures
// (state, cloud, engine, startStream, hear): Stop, then Back at once, while a
// pass of 1.5 s is on the engine. Leaving returns at once, the stream's
// ended record reaches the service within 2 s (or, during an outage, once it
// is back), and the words of the final pass follow in one more record.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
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

  // The first request from `from` on that is an ended record starting with `words`.
  const auto ended = [&](std::size_t from, const std::string& words) {
    const auto records = f.cloud.records();
    for (std::size_t i = from; i < records.size(); ++i)
      if (!records[i].isActivelyStreaming && records[i].transcript.rfind(words, 0) == 0) return true;
    return false;
  };
  std::size_t from = before;
  if (outage) {
    ASSERT_TRUE(f.waitFor([&] { return f.cloud.requests().size() > before; }, 2000)) << "the stop's record goes at once";
    QTest::qWait(2500);
    from = f.cloud.requests().size();  // every request so far was refused
    f.cloud.status = 200;
  } else {
    EXPECT_TRUE(f.waitFor([&] { return ended(before, " a"); }, 2000))
        << "the ended record arrives within 2 s of the stop";
    std::cout << "[ figures  ] the ended record arrived " << sinceStop.elapsed() << " ms after the stop" << std::endl;
  }
  EXPECT_TRUE(f.waitFor([&] { return ended(from, " a b"); }, 20000))
      << "the final pass's words follow; the cloud holds \"" << f.cloud.lastRecord()->transcript << "\", active "
      << f.cloud.lastRecord()->isActivelyStreaming;
  EXPECT_FALSE(f.cloud.lastRecord()->isActivelyStreaming) << "nothing announces the stream live again";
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

// Stop, Back, then the last step of quitting while the stop's final pass is
// on the engine (its 30 s end or not when cancelled); ends the process with
// 0 when quitting returned within `bound` and said whether the pass ended.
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
  const bool ended = sayline::SaylineApp::finishOutlivingWork();
  const qint64 took = clock.elapsed();
  std::cout << "[ figures  ] Quit with a final pass on the engine that "
            << (passEndsWhenCancelled ? "ends when cancelled" : "runs on") << ": done after " << took << " ms"
            << std::endl;
  if (took >= bound.count()) {
    std::cerr << "quitting waited " << took << " ms for the pass" << std::endl;
    std::_Exit(3);
  }
  std::_Exit(ended == passEndsWhenCancelled ? 0 : 4);
}

// Stop, Back, then Quit while the stop's final pass is on the engine: a
// pass that ends when cancelled ends at once, and one that would run on for
// 30 s is not waited for past the app's limit. Quitting cancels outliving
// work for the whole process, so it runs in a process of its own.
template <class Fixture>
void quitWithAFinalPassOnTheEngine(Fixture& f, bool passEndsWhenCancelled) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto bound = passEndsWhenCancelled ? std::chrono::milliseconds(1000)
                                           : sayline::SaylineApp::quitWaitLimit + std::chrono::milliseconds(1500);
  EXPECT_EXIT(quitAfterStopThenBack(f, passEndsWhenCancelled, bound), ::testing::ExitedWithCode(0), "");
}

}  // namespace enginestreams
