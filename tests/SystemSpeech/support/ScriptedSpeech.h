#pragma once
// A recognizer that hears what the test says was spoken: each phrase the
// test hands it is decoded, in order, for a fixed time on a WorkClock and
// then given as a final result, so a backlog (phrases heard but not yet
// decoded) is exact. It stands in for the speech analyzer behind both
// system-recognizer screens (Stream26 and the basic screen): `factory()`
// makes one analyzer per recording; a phrase goes to the latest of them.
//
// The audio input is read only to learn when it ends: like the real
// analyzer, an analyzer whose input has ended still decodes what it has
// heard, then finishes; a cancelled one stops at once.
//
// Threads: hear() from the test's thread; the analyzers run on the threads
// their recordings give them.

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Speech/SpeechAnalyzer.h"
#include "common/qt/WorkClock.h"

class ScriptedSpeech : public std::enable_shared_from_this<ScriptedSpeech> {
 public:
  using ms = std::chrono::milliseconds;

  ScriptedSpeech(WorkClock& clock, ms decodeTime) : clock_(clock), decodeTime_(decodeTime) {}

  class Analyzer : public platform::speech::SpeechAnalyzer {
   public:
    Analyzer(std::shared_ptr<platform::speech::SpeechModule> module, WorkClock& clock, ms decodeTime)
        : SpeechAnalyzer({module}), module_(std::move(module)), decoder_(clock, decodeTime) {}

    // Heard at `at` on the work clock: its decoding may begin then.
    void hear(std::string phrase, WorkClock::ms at) {
      std::lock_guard lock(mutex_);
      heard_.push_back({std::move(phrase), at});
      changed_.notify_all();
    }

    std::optional<platform::speech::MediaTime> analyzeSequence(platform::speech::AnalyzerInputStream& input) override {
      std::jthread reader([this, &input](std::stop_token stop) {
        while (input.next(stop)) {
        }
        std::lock_guard lock(mutex_);
        inputEnded_ = true;
        changed_.notify_all();
      });
      for (;;) {
        Heard phrase;
        {
          std::unique_lock lock(mutex_);
          changed_.wait(lock, [&] { return cancelled_ || !heard_.empty() || inputEnded_; });
          if (cancelled_) break;
          if (heard_.empty()) break;  // the input has ended and everything heard is decoded
          phrase = heard_.front();
        }
        if (!decoder_.work([this] { return isCancelled(); }, phrase.at)) break;
        {
          std::lock_guard lock(mutex_);
          heard_.pop_front();
        }
        platform::speech::SpeechTranscriptionResult result;
        result.text = (first_ ? "" : " ") + phrase.text;
        result.isFinal = true;
        first_ = false;
        module_->results()->deliver(std::move(result));
      }
      reader.request_stop();
      if (isCancelled()) return std::nullopt;
      return platform::speech::MediaTime::zero();
    }
    void finalizeAndFinish(platform::speech::MediaTime) override { module_->results()->finish(); }
    void cancelAndFinishNow() override {
      {
        std::lock_guard lock(mutex_);
        cancelled_ = true;
        changed_.notify_all();
      }
      SpeechAnalyzer::cancelAndFinishNow();
    }

   private:
    bool isCancelled() {
      std::lock_guard lock(mutex_);
      return cancelled_;
    }

    std::shared_ptr<platform::speech::SpeechModule> module_;
    WorkClock::Worker decoder_;
    std::mutex mutex_;
    std::condition_variable changed_;
    struct Heard {
      std::string text;
      WorkClock::ms at{0};
    };
    std::deque<Heard> heard_;
    bool inputEnded_ = false;
    bool cancelled_ = false;
    bool first_ = true;
  };

  std::function<std::shared_ptr<platform::speech::SpeechAnalyzer>(std::shared_ptr<platform::speech::SpeechModule>)>
  factory() {
    return [self = shared_from_this()](std::shared_ptr<platform::speech::SpeechModule> module) {
      auto analyzer = std::make_shared<Analyzer>(std::move(module), self->clock_, self->decodeTime_);
      std::lock_guard lock(self->mutex_);
      self->latest_ = analyzer;
      for (auto& phrase : self->early_) analyzer->hear(std::move(phrase), self->clock_.now());
      self->early_.clear();
      return analyzer;
    };
  }

  // A phrase the latest recording heard (the next recording's, before any).
  void hear(const std::string& phrase) {
    std::shared_ptr<Analyzer> analyzer;
    {
      std::lock_guard lock(mutex_);
      analyzer = latest_.lock();
      if (!analyzer) {
        early_.push_back(phrase);
        return;
      }
    }
    analyzer->hear(phrase, clock_.now());
  }

 private:
  WorkClock& clock_;
  const ms decodeTime_;
  std::mutex mutex_;
  std::weak_ptr<Analyzer> latest_;
  std::vector<std::string> early_;
};
