#pragma once
// The system-recognizer screens' real PocketSphinx analyzer, watched: a test
// learns when the latest analyzer has finished what it heard (its final
// results given), and how long its thread has spent decoding up to a moment:
// on a core, or ready for one while other work had the cores (the kernel's
// schedstat). What a screen takes beyond that was spent waiting for
// something else, however loaded the machine.
//
// Threads: the analyzers run on the threads their recordings give them;
// every call here is thread-safe.

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "Platform/Speech/SpeechAnalyzer.h"
#include "common/RunQueueWait.h"

class DecodingWatch {
 public:
  using Clock = std::chrono::steady_clock;

  // A moment of the analyzer's life, and its thread's decoding time by then.
  struct Mark {
    Clock::time_point at;
    std::chrono::nanoseconds decoding{0};
  };

  // The analyzer a screen makes for each recording (for the screens'
  // makeAnalyzer services): the one it makes by default, watched.
  std::function<std::shared_ptr<platform::speech::SpeechAnalyzer>(std::shared_ptr<platform::speech::SpeechModule>)>
  factory() {
    return [shared = shared_](std::shared_ptr<platform::speech::SpeechModule> module) {
      std::uint64_t latest = 0;
      {
        std::lock_guard lock(shared->mutex);
        latest = ++shared->latest;
        shared->schedstat.clear();
        shared->finished.reset();
      }
      return std::make_shared<Watched>(std::move(module), shared, latest);
    };
  }

  // Now, for the latest analyzer; none before it begins to analyze or once
  // it has finished.
  std::optional<Mark> now() const {
    std::lock_guard lock(shared_->mutex);
    if (shared_->schedstat.empty() || shared_->finished) return std::nullopt;
    return Mark{Clock::now(), sayline_test::busyTime(shared_->schedstat)};
  }
  // When the latest analyzer finished what it heard; none until then.
  std::optional<Mark> finished() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->finished;
  }

 private:
  // What is known of the latest analyzer.
  struct Shared {
    std::mutex mutex;
    std::uint64_t latest = 0;
    std::string schedstat;  // of its analyzing thread
    std::optional<Mark> finished;
  };

  class Watched : public platform::speech::SpeechAnalyzer {
   public:
    Watched(std::shared_ptr<platform::speech::SpeechModule> module, std::shared_ptr<Shared> shared, std::uint64_t number)
        : SpeechAnalyzer({std::move(module)}), shared_(std::move(shared)), number_(number) {}

    std::optional<platform::speech::MediaTime> analyzeSequence(platform::speech::AnalyzerInputStream& input) override {
      {
        std::lock_guard lock(shared_->mutex);
        if (shared_->latest == number_) shared_->schedstat = sayline_test::schedstatOf(::gettid());
      }
      return SpeechAnalyzer::analyzeSequence(input);
    }
    void finalizeAndFinish(platform::speech::MediaTime through) override {
      SpeechAnalyzer::finalizeAndFinish(through);
      std::lock_guard lock(shared_->mutex);
      // Read on the analyzing thread, while it is still there.
      if (shared_->latest == number_ && !shared_->schedstat.empty())
        shared_->finished = Mark{Clock::now(), sayline_test::busyTime(shared_->schedstat)};
    }

   private:
    std::shared_ptr<Shared> shared_;
    const std::uint64_t number_;
  };

  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};
