/*
 * Transcribes live audio by repeated passes over a growing capture buffer, on the thread that
 * calls the start method. The state lives on a separate actor thread: the loop reads and writes it
 * through blocking calls, while capture and decoding progress post their updates without waiting.
 * A pass waits for enough new audio, transcribes from the end of the last confirmed segment, then
 * confirms all but the newest segments. Stopping lowers the recording flag, which the loop checks
 * between passes, so a pass already under way runs to its end.
 */
#include "Kestrun/Transcription/AudioStreamTranscriber.h"

#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <exception>
#include <future>
#include <thread>

#include "Kestrun/Audio/AudioProcessor.h"
#include "Kestrun/Decoding/CompressionRatio.h"
#include "Kestrun/Core/Logging.h"

namespace kestrun {

// Runs state work one item at a time on its own thread. Items posted after
// shutdown are dropped.
class AudioStreamTranscriber::Actor {
 public:
  // The thread starts in the constructor body, when the members that run() uses already exist.
  Actor(std::shared_ptr<AudioProcessing> processor, StateChangeCallback callback)
      : processor(std::move(processor)), callback_(std::move(callback)) {
    thread_ = std::thread([this] {
      pthread_setname_np(pthread_self(), "stream-state");
      run();
    });
  }
  ~Actor() { shutdown(); }

  // Closes the queue and waits for the thread. Work queued earlier still runs, so the state
  // callback may fire during this call.
  void shutdown() {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
      stopping_ = true;
    }
    wake_.notify_all();
    // The join happens outside the lock, because the thread needs the mutex to empty its queue.
    if (thread_.joinable()) thread_.join();
  }

  void post(std::function<void()> work) {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
      queue_.push_back(std::move(work));
    }
    wake_.notify_one();
  }

  // Runs `work` on the actor and waits for it; inline when already there.
  template <typename Work>
  auto sync(Work work) -> decltype(work()) {
    using Result = decltype(work());
    // Waiting here on the actor's own thread would deadlock, since that thread is the one that has
    // to run the work.
    if (std::this_thread::get_id() == thread_.get_id()) return work();
    // std::function needs a copyable callable and packaged_task can only be moved, hence the
    // shared pointer. An exception from the work travels through the future to the caller and does
    // not reach the handler in run().
    auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
    std::future<Result> done = task->get_future();
    post([task] { (*task)(); });
    return done.get();
  }

  // One field assignment: the callback sees the state before and after.
  template <typename Field, typename Value>
  void assign(Field State::*field, Value&& value) {
    // The callback runs on the actor's thread, so a slow one holds up all later state work. The
    // field has already changed if the callback throws.
    const State previous = state;
    state.*field = std::forward<Value>(value);
    if (callback_) callback_(previous, state);
  }

  State state;  // touched on the actor's thread only
  const std::shared_ptr<AudioProcessing> processor;

 private:
  void run() {
    for (;;) {
      std::function<void()> work;
      {
        std::unique_lock lock(mutex_);
        // Stopping ends the wait but not the loop; the thread leaves only once the queue is empty.
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, and nothing left
        work = std::move(queue_.front());
        queue_.pop_front();
      }
      try {
        // Runs without the lock, so the work may itself post more.
        work();
      } catch (...) {
        // An exception leaving the thread function would terminate the process, so a failed item
        // is logged and the next one runs.
        Logging::error("Stream state update failed");
      }
    }
  }

  StateChangeCallback callback_;
  // Guards queue_ and stopping_; the state needs no lock because one thread owns it.
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  bool stopping_ = false;
  std::thread thread_;
};

namespace {

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): "é" has two bytes and counts
// as one.
std::size_t characterCount(const std::string& text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Applies one progress report to the state (on the actor).
void applyReport(AudioStreamTranscriber::Actor& actor, const TranscriptionProgress& report) {
  auto& state = actor.state;
  const int fallbacks = static_cast<int>(report.timings.totalDecodingFallbacks);
  // Text normally grows from report to report, so a shorter one means decoding began anew. With an
  // unchanged fallback count the old text is kept as unconfirmed; with a changed count it is
  // dropped as a discarded attempt.
  if (characterCount(report.text) < characterCount(state.currentText)) {
    if (fallbacks == state.currentFallbacks) {
      std::vector<std::string> texts = state.unconfirmedText;
      texts.push_back(state.currentText);
      actor.assign(&AudioStreamTranscriber::State::unconfirmedText, std::move(texts));
    } else {
      Logging::info("Fallback occured: " + std::to_string(fallbacks));
    }
  }
  actor.assign(&AudioStreamTranscriber::State::currentText, report.text);
  actor.assign(&AudioStreamTranscriber::State::currentFallbacks, fallbacks);
}

// Looks for the run as consecutive, equal segments, not merely for each segment somewhere in the
// list.
bool containsRun(const std::vector<TranscriptionSegment>& all, const std::vector<TranscriptionSegment>& run) {
  return std::search(all.begin(), all.end(), run.begin(), run.end()) != all.end();
}

// Confirms all but the last `keep` segments (on the actor).
void confirm(AudioStreamTranscriber::Actor& actor, const std::vector<TranscriptionSegment>& segments, int keep) {
  using State = AudioStreamTranscriber::State;
  auto& state = actor.state;
  const std::size_t k = static_cast<std::size_t>(std::max(keep, 0));
  // With too few segments nothing is confirmed: for a keep of 2, two segments both stay
  // unconfirmed, while five give three confirmed and two remaining.
  if (k >= segments.size()) {
    actor.assign(&State::unconfirmedSegments, segments);
    return;
  }
  const std::vector<TranscriptionSegment> confirmed(segments.begin(), segments.end() - static_cast<std::ptrdiff_t>(k));
  const std::vector<TranscriptionSegment> remaining(segments.end() - static_cast<std::ptrdiff_t>(k), segments.end());
  // Confirmation only moves forward in time. Segments ending at or before the last confirmed end
  // are not added again, though the unconfirmed list is still replaced below.
  if (confirmed.back().end > state.lastConfirmedSegmentEndSeconds) {
    actor.assign(&State::lastConfirmedSegmentEndSeconds, confirmed.back().end);
    if (!containsRun(state.confirmedSegments, confirmed)) {
      std::vector<TranscriptionSegment> all = state.confirmedSegments;
      all.insert(all.end(), confirmed.begin(), confirmed.end());
      actor.assign(&State::confirmedSegments, std::move(all));
    }
  }
  actor.assign(&State::unconfirmedSegments, remaining);
}

}  // namespace

// Members initialise in the order the class declares them, not the order listed here. The actor
// copies the processor pointer, so it must come before audioProcessor_, which moves it.
AudioStreamTranscriber::AudioStreamTranscriber(std::shared_ptr<AudioEncoding> audioEncoder,
                                               std::shared_ptr<FeatureExtracting> featureExtractor,
                                               std::shared_ptr<SegmentSeeking> segmentSeeker,
                                               std::shared_ptr<TextDecoding> textDecoder,
                                               std::shared_ptr<const WhisperTokenizer> tokenizer,
                                               std::shared_ptr<AudioProcessing> audioProcessor, DecodingOptions decodingOptions,
                                               int requiredSegmentsForConfirmation, float silenceThreshold,
                                               int compressionCheckWindow, bool useVAD,
                                               StateChangeCallback stateChangeCallback)
    : requiredSegmentsForConfirmation(requiredSegmentsForConfirmation),
      useVAD(useVAD),
      silenceThreshold(silenceThreshold),
      compressionCheckWindow(compressionCheckWindow),
      decodingOptions(std::move(decodingOptions)),
      actor_(std::make_shared<Actor>(audioProcessor, std::move(stateChangeCallback))),
      audioProcessor_(std::move(audioProcessor)),
      transcribeTask_(std::make_unique<TranscribeTask>(TranscriptionTimings{}, nullptr, std::move(audioEncoder),
                                                       std::move(featureExtractor), std::move(segmentSeeker),
                                                       std::move(textDecoder), std::move(tokenizer))) {}

// Shut down explicitly, because a capture or progress callback may hold the actor for a moment
// longer than this object does.
AudioStreamTranscriber::~AudioStreamTranscriber() { actor_->shutdown(); }

// Returns a copy taken between two work items, so the caller never sees a half-applied item.
AudioStreamTranscriber::State AudioStreamTranscriber::state() const {
  return actor_->sync([this] { return actor_->state; });
}

// Blocks the caller until recording stops or a pass fails. An exception from starting capture is
// passed on, whereas an error in a pass is logged and ends the loop.
void AudioStreamTranscriber::startStreamTranscription() {
  if (actor_->sync([this] { return actor_->state.isRecording; })) return;
  // A start that is still on its way to recording counts as recording: a
  // second call returns, instead of waiting and recording after the stop.
  const unsigned seen = startsBegun_.load();
  if (starting_.load()) return;
  // A loop still finishing its last pass after a stop ends before a new one begins.
  std::unique_lock loop(loopMutex_);
  // The counter shows whether another start went through while this call waited for the lock, even
  // one whose recording has already ended.
  if (startsBegun_.load() != seen) return;
  if (actor_->sync([this] { return actor_->state.isRecording; })) return;
  starting_ = true;
  ++startsBegun_;

  if (!AudioProcessor::requestRecordPermission()) {
    starting_ = false;
    Logging::error("Microphone access was not granted.");
    return;
  }
  actor_->sync([this] {
    actor_->assign(&State::isRecording, true);
    starting_ = false;
    // Capture starts with an empty buffer: the positions of an earlier
    // capture would hold this one back until it grew past them.
    if (actor_->state.lastBufferSize != 0) actor_->assign(&State::lastBufferSize, 0);
    if (actor_->state.lastConfirmedSegmentEndSeconds != 0) actor_->assign(&State::lastConfirmedSegmentEndSeconds, 0.f);
  });

  // The capture callback holds the actor weakly, so it cannot keep it alive. The queued work does
  // too, as a strong pointer inside the actor's own queue would make the actor own itself until
  // the item ran.
  std::weak_ptr<Actor> weakActor = actor_;
  try {
    std::lock_guard capture(captureMutex_);
    audioProcessor_->startRecordingLive(std::nullopt, [weakActor](const std::vector<float>&) {
      const auto actor = weakActor.lock();
      if (!actor) return;
      actor->post([weak = std::weak_ptr<Actor>(actor)] {
        if (const auto alive = weak.lock()) alive->assign(&State::bufferEnergy, alive->processor->relativeEnergy());
      });
    });
  } catch (...) {
    // The flag must come down again, or later starts would return at once as if recording were on.
    actor_->sync([this] {
      if (actor_->state.isRecording) actor_->assign(&State::isRecording, false);
    });
    throw;
  }
  // A stop that came while capture was starting found nothing to end yet.
  if (!actor_->sync([this] { return actor_->state.isRecording; })) {
    stopCapture();
    return;
  }

  Logging::info("Realtime transcription has started");
  while (actor_->sync([this] { return actor_->state.isRecording; })) {
    try {
      runPass();
    } catch (const std::exception& error) {
      Logging::error(std::string("Error: ") + error.what());
      // The windows finished before the failure still count.
      if (const auto& partial = transcribeTask_->partialResult(); partial && !partial->segments.empty()) {
        actor_->sync([&] { confirm(*actor_, partial->segments, requiredSegmentsForConfirmation); });
      }
      // The stop does not take loopMutex_, so the loop can call it while holding that lock.
      stopStreamTranscription();
      break;
    }
  }
}

// Lowers the flag before waking the sleeper, so the loop finds it lowered when it checks again.
void AudioStreamTranscriber::stopStreamTranscription() {
  actor_->sync([this] {
    if (actor_->state.isRecording) actor_->assign(&State::isRecording, false);
  });
  sleepWake_.notify_all();
  stopCapture();
  Logging::info("Realtime transcription has ended");
}

void AudioStreamTranscriber::stopCapture() {
  // The processor takes its start and stop from one thread at a time; a stop
  // may come from any thread while the loop starts or stops capture.
  std::lock_guard capture(captureMutex_);
  try {
    audioProcessor_->stopRecording();
  } catch (...) {
    // Logged rather than thrown, so a stop completes even when the processor fails.
    Logging::error("Stopping capture failed");
  }
}

void AudioStreamTranscriber::sleepBetweenPasses() {
  std::unique_lock lock(sleepMutex_);
  // The wait has no predicate: a notification, a spurious wake-up or 100 ms all end it, and the
  // loop then checks the flag and the buffer again.
  sleepWake_.wait_for(lock, std::chrono::milliseconds(100));
}

// One turn of the loop: returns false after waiting for more audio or speech, true after a
// transcription.
bool AudioStreamTranscriber::runPass() {
  // Capture that lost its source delivers nothing more: waiting for speech
  // would stall for ever, so the loss fails the pass and ends the loop.
  if (const std::exception_ptr lost = audioProcessor_->captureError()) std::rethrow_exception(lost);
  const std::vector<float> samples = audioProcessor_->audioSamples();
  const int count = static_cast<int>(samples.size());
  const int lastBufferSize = actor_->sync([this] { return actor_->state.lastBufferSize; });
  // Only audio added since the last transcribed buffer counts: 4.5 s now against 4 s then is 0.5
  // s, which is too little.
  const float seconds = static_cast<float>(count - lastBufferSize) / static_cast<float>(TranscribeTask::sampleRate);

  const auto waitForSpeech = [this] {
    actor_->sync([this] {
      if (actor_->state.currentText.empty()) actor_->assign(&State::currentText, std::string(waitingText));
    });
    sleepBetweenPasses();
  };
  if (!(seconds > 1.0f)) {
    waitForSpeech();
    return false;
  }
  // Skipping leaves lastBufferSize alone, so the silent stretch still counts as new audio in the
  // next pass.
  if (useVAD && !AudioProcessor::isVoiceDetected(audioProcessor_->relativeEnergy(), seconds, silenceThreshold)) {
    Logging::debug("No voice detected, skipping transcribe");
    waitForSpeech();
    return false;
  }

  // Stored before the slow transcription and taken from the copied samples, so audio arriving
  // meanwhile counts as new next time.
  actor_->sync([&] { actor_->assign(&State::lastBufferSize, count); });
  const TranscriptionResult result = transcribe(samples);
  // The queue keeps its order, so progress reports posted before this item are applied first and
  // cannot refill the text it clears.
  actor_->sync([&] {
    actor_->assign(&State::currentText, std::string());
    actor_->assign(&State::unconfirmedText, std::vector<std::string>{});
    confirm(*actor_, result.segments, requiredSegmentsForConfirmation);
  });
  return true;
}

// Returns false to stop decoding and no value to leave the decision open; it never returns true.
std::optional<bool> AudioStreamTranscriber::earlyStopVerdict(const TranscriptionProgress& progress,
                                                             const DecodingOptions& options, int compressionCheckWindow) {
  const auto window = static_cast<std::size_t>(std::max(compressionCheckWindow, 0));
  // The check needs more tokens than the window holds: with a window of 60, 60 tokens are not
  // tested, and 61 have their last 60 tested for repetition.
  if (progress.tokens.size() > window && options.compressionRatioThreshold) {
    const std::vector<int> last(progress.tokens.end() - static_cast<std::ptrdiff_t>(window), progress.tokens.end());
    if (compressionRatio(last) > *options.compressionRatioThreshold) return false;
  }
  if (progress.avgLogprob && options.logProbThreshold && *progress.avgLogprob < *options.logProbThreshold) return false;
  return std::nullopt;
}

TranscriptionResult AudioStreamTranscriber::transcribe(const std::vector<float>& samples) {
  DecodingOptions options = decodingOptions;
  // Read afresh for each pass: if segments up to 12.4 s are confirmed, 12.4 is the sole clip
  // timestamp, although the whole buffer is handed over.
  options.clipTimestamps = {actor_->sync([this] { return actor_->state.lastConfirmedSegmentEndSeconds; })};
  std::weak_ptr<Actor> weakActor = actor_;
  const int window = compressionCheckWindow;
  // Captures copies and a weak pointer instead of this object. The report is posted, so decoding
  // does not wait for the state update, and the verdict is computed right here.
  auto callback = [weakActor, options, window](const TranscriptionProgress& progress) -> std::optional<bool> {
    if (const auto actor = weakActor.lock()) {
      actor->post([weak = std::weak_ptr<Actor>(actor), progress] {
        if (const auto alive = weak.lock()) applyReport(*alive, progress);
      });
    }
    return earlyStopVerdict(progress, options, window);
  };
  return transcribeTask_->run(samples, options, callback);
}

}  // namespace kestrun
