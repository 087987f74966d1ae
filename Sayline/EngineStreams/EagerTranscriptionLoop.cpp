/*
 * Transcribes a growing audio buffer pass after pass and treats words as settled once two
 * successive results agree on them. pass() looks for enough new audio, calls the engine, compares
 * the result with the previous one, publishes the texts and drops audio no longer needed.
 * passMutex_ keeps the loop's passes and the final passes apart and is taken before mutex_, which
 * guards the stream state; workersMutex_ guards the thread list. reset() raises the generation,
 * and work begun under an older one discards its outcome.
 */
#include "Sayline/EngineStreams/EagerTranscriptionLoop.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <condition_variable>
#include <iostream>
#include <limits>

#include "Kestrun/Core/CancellationError.h"
#include "Kestrun/Core/Constants.h"
#include "Kestrun/Core/TaskCancellation.h"
#include "Sayline/Common/OutlivingWork.h"

namespace sayline {

using kestrun::displayText;
using kestrun::Logging;
using kestrun::WordTiming;

namespace {

// The predicate is constantly false, so a spurious wake-up goes back to waiting; only elapsed time
// or a stop request ends the sleep.
bool defaultSleep(std::chrono::nanoseconds duration, const std::stop_token& stop) {
  std::mutex mutex;
  std::condition_variable_any woken;
  std::unique_lock lock(mutex);
  woken.wait_for(lock, stop, duration, [] { return false; });
  return !stop.stop_requested();
}

void defaultPrint(const std::string& line) {
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  std::cout << line << std::endl;
}

std::string joined(const std::vector<WordTiming>& words) {
  std::string text;
  for (const auto& word : words) text += word.word;
  return text;
}

std::string lowercased(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// A stored real as an integer, truncated; `fallback` where it cannot be one.
int truncated(double value, int fallback) {
  // Converting a double outside int's range is undefined, hence the check first. 3.9 gives 3,
  // while NaN, infinity and the two int limits themselves give the fallback.
  if (!std::isfinite(value) || value <= double(std::numeric_limits<int>::min()) ||
      value >= double(std::numeric_limits<int>::max()))
    return fallback;
  return static_cast<int>(value);
}

std::string tokenList(const std::vector<int>& tokens) {
  std::string text = "[";
  for (std::size_t i = 0; i < tokens.size(); ++i) text += (i ? ", " : "") + std::to_string(tokens[i]);
  return text + "]";
}

std::size_t characterCount(const std::string& text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::vector<WordTiming> startingAtOrAfter(const std::vector<WordTiming>& words, float seconds) {
  std::vector<WordTiming> kept;
  for (const auto& word : words)
    if (word.start >= seconds) kept.push_back(word);
  return kept;
}

}  // namespace

EagerTranscriptionLoop::EagerTranscriptionLoop(SettingsSource settings, UpdateCallback onUpdate, Sleep sleep, Print print)
    : settings_(std::move(settings)),
      onUpdate_(std::move(onUpdate)),
      sleep_(sleep ? std::move(sleep) : Sleep(defaultSleep)),
      print_(print ? std::move(print) : Print(defaultPrint)) {}

EagerTranscriptionLoop::~EagerTranscriptionLoop() {
  shutdown_.request_stop();
  {
    std::lock_guard lock(mutex_);
    if (loopPass_) loopPass_->cancel.request_stop();
  }
  std::vector<std::shared_ptr<Worker>> workers;
  {
    std::lock_guard lock(workersMutex_);
    workers.swap(workers_);
  }
  for (auto& worker : workers)
    if (worker->isLoop) worker->stop.request_stop();
  joinWorkers(std::move(workers));
}

void EagerTranscriptionLoop::joinWorkers(std::vector<std::shared_ptr<Worker>> workers) {
  for (auto& worker : workers) {
    if (!worker->thread.joinable()) continue;
    // The last holder of a retired loop may be one of its own workers.
    if (worker->thread.get_id() == std::this_thread::get_id())
      worker->thread.detach();
    else
      worker->thread.join();
  }
}

// Ends the loop without waiting: its threads are detached and hold the loop through the shared
// pointer taken in spawn(). The loop therefore has to be owned by a shared_ptr here; otherwise
// weak_from_this() gives nothing and a detached worker could outlive the object it uses. A pass in
// flight goes on if a prepared final pass for the same stream still needs its texts.
void EagerTranscriptionLoop::retire() {
  shutdown_.request_stop();
  {
    std::lock_guard lock(mutex_);
    cancelLoopPassUnlessOwed();
  }
  std::vector<std::shared_ptr<Worker>> workers;
  {
    std::lock_guard lock(workersMutex_);
    workers.swap(workers_);
  }
  for (auto& worker : workers) {
    if (worker->isLoop) worker->stop.request_stop();
    if (worker->thread.joinable()) worker->thread.detach();
  }
}

void EagerTranscriptionLoop::setEngine(std::shared_ptr<kestrun::Kestrun> engine) {
  std::lock_guard lock(mutex_);
  engine_ = std::move(engine);
}

std::shared_ptr<kestrun::Kestrun> EagerTranscriptionLoop::engine() const {
  std::lock_guard lock(mutex_);
  return engine_;
}

void EagerTranscriptionLoop::spawn(bool isLoop, std::function<void(std::stop_token)> body) {
  std::lock_guard lock(workersMutex_);
  auto worker = std::make_shared<Worker>();
  worker->isLoop = isLoop;
  // A shared loop lives while its workers run, so retiring it never waits.
  worker->thread = std::thread([worker, keep = weak_from_this().lock(), body = std::move(body)]() mutable {
    const outlivingwork::Count counted;
    body(worker->stop.get_token());
    worker->finished = true;
    // Released before the thread counts itself out.
    body = nullptr;
    keep.reset();
  });
  workers_.push_back(std::move(worker));
}

void EagerTranscriptionLoop::letFinishedGo() {
  std::lock_guard lock(workersMutex_);
  // Joined, a finished worker kept off the cores would hold the caller (the
  // GUI thread) until it is scheduled; all it has left is to release its own
  // things, and it counts itself in outlivingwork until it has.
  std::erase_if(workers_, [](const auto& worker) {
    if (!worker->finished) return false;
    if (worker->thread.joinable()) worker->thread.detach();
    return true;
  });
}

// Replaces a running loop without waiting for it: the old one may still be finishing a pass, and
// the new one then waits at passMutex_. The generation is read here, on the caller's thread, so a
// reset() after start() ends the new loop; a new stream needs reset() first and start() after.
void EagerTranscriptionLoop::start() {
  stop();
  letFinishedGo();
  const std::uint64_t generation = currentGeneration();
  spawn(true, [this, generation](std::stop_token stop) { realtimeLoop(std::move(stop), generation); });
}

// Ends the loop's sleep, or keeps it from starting another pass, but leaves a transcription in
// flight to finish, since only loopPass_->cancel is handed to TaskCancellation. Final passes are
// not touched.
void EagerTranscriptionLoop::stop() {
  std::lock_guard lock(workersMutex_);
  for (auto& worker : workers_)
    if (worker->isLoop) worker->stop.request_stop();
}

bool EagerTranscriptionLoop::isRunning() const {
  std::lock_guard lock(workersMutex_);
  return std::any_of(workers_.begin(), workers_.end(),
                     [](const auto& w) { return w->isLoop && !w->finished && !w->stop.stop_requested(); });
}

// Gathers what the recomputes after a final pass was made ready produce.
struct EagerTranscriptionLoop::FinalPass::Collector {
  std::uint64_t generation = 0;  // the stream the pass is for
  FinalTexts texts;
  std::function<void(const EagerLoopUpdate&)> known;
};

// Needs mutex_ held. A loop pass is owed when a registered final pass belongs to the same
// generation, because its recompute will reach that collector. Cancelling it would lose the text
// of audio that lastBufferSize_ already counts as covered.
void EagerTranscriptionLoop::cancelLoopPassUnlessOwed() {
  if (!loopPass_) return;
  const bool owed = std::any_of(finalCollectors_.begin(), finalCollectors_.end(),
                                [&](const auto& collector) { return collector->generation == loopPass_->generation; });
  if (!owed) loopPass_->cancel.request_stop();
}

EagerTranscriptionLoop::FinalPass::FinalPass(EagerTranscriptionLoop& loop, std::optional<std::uint64_t> generation,
                                             const std::function<void()>& taking)
    : loop_(loop), keep_(loop.weak_from_this().lock()), generation_(generation),
      collector_(std::make_shared<Collector>()) {
  std::lock_guard lock(loop_.mutex_);
  collector_->generation = generation.value_or(loop_.generation_);
  loop_.finalCollectors_.push_back(collector_);
  // Runs under the same lock as the registration, so no recompute can fall between what the caller
  // takes here and what the collector gathers: earlier ones are not in the collector, later ones
  // are.
  if (taking) taking();
}

EagerTranscriptionLoop::FinalPass::~FinalPass() {
  std::lock_guard lock(loop_.mutex_);
  std::erase(loop_.finalCollectors_, collector_);
  // Gone without running: a retired loop's pass spared for it ends now.
  if (loop_.shutdown_.stop_requested()) loop_.cancelLoopPassUnlessOwed();
}

// Waits for its turn, runs one pass and returns the newest texts gathered since preparation, which
// may come from the loop's last pass when too little new audio is left for this one. Nothing is
// returned when no recompute happened or the stream asked for has been reset. An exception from
// the pass is printed, and texts gathered before it are still returned.
EagerTranscriptionLoop::FinalTexts EagerTranscriptionLoop::FinalPass::run(
    const std::stop_token& stop, std::function<void(const EagerLoopUpdate&)> known) {
  {
    std::lock_guard lock(loop_.mutex_);
    collector_->known = std::move(known);
    if (collector_->known && collector_->texts) collector_->known(*collector_->texts);
  }
  bool current = true;
  {
    // The loop's pass in flight at the stop works for this pass's stream:
    // when this pass may take no more time, neither may that one.
    const std::stop_callback cutOff(stop, [this] {
      std::lock_guard lock(loop_.mutex_);
      if (loop_.loopPass_ && loop_.loopPass_->generation == collector_->generation)
        loop_.loopPass_->cancel.request_stop();
    });
    std::lock_guard one(loop_.passMutex_);
    kestrun::TaskCancellation::Scope cancellation(stop);
    try {
      current = loop_.pass(stop, generation_);
    } catch (const std::exception& error) {
      loop_.print_(std::string("Error: ") + error.what());
    }
  }
  // Taken only after the block above has ended. The destructor of cutOff waits for a callback
  // running on another thread, and that callback needs mutex_, so holding it there would deadlock.
  std::lock_guard lock(loop_.mutex_);
  std::erase(loop_.finalCollectors_, collector_);
  if (loop_.shutdown_.stop_requested()) loop_.cancelLoopPassUnlessOwed();
  collector_->known = nullptr;
  if (!current || (generation_ && *generation_ != loop_.generation_)) return std::nullopt;
  return std::move(collector_->texts);
}

std::shared_ptr<EagerTranscriptionLoop::FinalPass> EagerTranscriptionLoop::prepareFinalPass(
    std::optional<std::uint64_t> generation, const std::function<void()>& taking) {
  return std::shared_ptr<FinalPass>(new FinalPass(*this, generation, taking));
}

void EagerTranscriptionLoop::runFinalPass(std::function<void(const FinalTexts&)> done,
                                          std::optional<std::uint64_t> generation) {
  letFinishedGo();
  // Prepared on the caller's thread, before the worker exists, so a recompute that happens before
  // the thread gets going is already gathered.
  auto finalPass = prepareFinalPass(generation);
  spawn(false, [this, finalPass, done = std::move(done)](std::stop_token) mutable {
    const FinalTexts texts = finalPass->run(shutdown_.get_token());
    // The pass's hold on a shared loop ends before `done`: a worker never
    // ends the loop it runs for.
    finalPass.reset();
    if (done) done(texts);
  });
}

// Waits until the list is empty, including workers added meanwhile. A loop that was not stopped
// may run on without end, so stop() belongs before this.
void EagerTranscriptionLoop::join() {
  for (;;) {
    std::shared_ptr<Worker> worker;
    {
      std::lock_guard lock(workersMutex_);
      if (workers_.empty()) return;
      worker = std::move(workers_.front());
      workers_.erase(workers_.begin());
    }
    joinWorkers({worker});
  }
}

// Begins a new stream. A pass still in the engine is not interrupted; it finds its generation
// outdated at its next check and leaves the new state alone. With lastBufferSize_ at 0, everything
// in the engine's buffer counts as new, and with prevResultWords_ unset the next result has
// nothing to be compared with.
std::uint64_t EagerTranscriptionLoop::reset() {
  std::lock_guard lock(mutex_);
  ++generation_;
  lastBufferSize_ = 0;
  droppedSamples_ = 0;
  prevResultWords_.reset();
  prevWords_.clear();
  hypothesisWords_.clear();
  lastAgreedWords_.clear();
  lastAgreedSeconds_ = 0;
  confirmedWords_.clear();
  confirmedText_.clear();
  hypothesisText_.clear();
  currentText_.clear();
  currentFallbacks_ = 0;
  eagerResults_.clear();
  // The receiver's confirmed text still holds these words when it resets.
  carriedOverText_.clear();
  return generation_;
}

std::uint64_t EagerTranscriptionLoop::currentGeneration() const {
  std::lock_guard lock(mutex_);
  return generation_;
}

EagerLoopState EagerTranscriptionLoop::state() const {
  std::lock_guard lock(mutex_);
  EagerLoopState state;
  state.generation = generation_;
  state.lastBufferSize = lastBufferSize_;
  state.droppedSamples = droppedSamples_;
  state.hasPrevResult = prevResultWords_.has_value();
  state.prevWords = prevWords_;
  state.hypothesisWords = hypothesisWords_;
  state.lastAgreedWords = lastAgreedWords_;
  state.lastAgreedSeconds = lastAgreedSeconds_;
  state.confirmedWords = confirmedWords_;
  state.confirmedText = confirmedText_;
  state.hypothesisText = hypothesisText_;
  state.currentText = currentText_;
  state.currentFallbacks = currentFallbacks_;
  state.keptResultCount = eagerResults_.size();
  return state;
}

// Passes follow one another until a stop, a reset or an exception. A failing transcription does
// not end the loop, because transcribeEagerMode() catches the error and publishes it.
void EagerTranscriptionLoop::realtimeLoop(std::stop_token stop, std::uint64_t generation) {
  while (!stop.stop_requested()) {
    try {
      // Released after each pass, which lets a waiting final pass get its turn. It is held through
      // the sleep in wait() too, so stopping the loop first spares a final pass that delay.
      std::lock_guard one(passMutex_);
      std::stop_token cancelled;
      {
        std::lock_guard lock(mutex_);
        loopPass_ = LoopPass{std::stop_source(), generation};
        cancelled = loopPass_->cancel.get_token();
        if (shutdown_.stop_requested()) cancelLoopPassUnlessOwed();
      }
      const struct OffTheEngine {
        EagerTranscriptionLoop& loop;
        ~OffTheEngine() {
          std::lock_guard lock(loop.mutex_);
          loop.loopPass_.reset();
        }
      } offTheEngine{*this};
      kestrun::TaskCancellation::Scope cancellation(cancelled);
      // A reset has begun another stream: this loop's stream is over.
      if (!pass(stop, generation)) return;
    } catch (const std::exception& error) {
      print_(std::string("Error: ") + error.what());
      return;
    }
  }
}

// The pause of a pass with nothing to do. Throws when a stop ends the sleep, so the pass is left
// at once. The status text is set only while there is no current text, so it does not overwrite a
// transcription.
void EagerTranscriptionLoop::wait(const EagerLoopSettings& settings, const std::stop_token& stop) {
  {
    std::lock_guard lock(mutex_);
    if (currentText_.empty()) {
      currentText_ = waitingText;
      publish(false);
    }
  }
  double milliseconds = settings.vadSleepMilliseconds;
  // Converting NaN to an integer is undefined and std::clamp would not remove it. The default of
  // 100 ms becomes 100,000,000 ns below.
  if (!std::isfinite(milliseconds)) milliseconds = 100.0;
  milliseconds = std::clamp(milliseconds, 0.0, 60'000.0);
  const auto duration = std::chrono::nanoseconds(static_cast<std::uint64_t>(milliseconds * 1'000'000.0));
  if (!sleep_(duration, stop) || stop.stop_requested()) throw kestrun::CancellationError();
}

void EagerTranscriptionLoop::transcribeCurrentBuffer(const std::stop_token& stop) { pass(stop, std::nullopt); }

// False means only that forGeneration is no longer the current stream, which ends the loop; true
// covers a skipped, stale or completed pass alike. Without forGeneration the pass works for
// whichever stream is current when it starts.
bool EagerTranscriptionLoop::pass(const std::stop_token& stop, std::optional<std::uint64_t> forGeneration) {
  const auto engine = this->engine();
  if (!engine) return true;
  const auto processor = engine->audioProcessor();
  if (!processor) return true;
  const EagerLoopSettings settings = settings_();

  // The stream is fixed before the buffer is looked at: a reset from here on
  // makes the pass stale, whatever it finds in the buffer.
  std::uint64_t generation;
  int lastBufferSize;
  {
    std::lock_guard lock(mutex_);
    if (forGeneration && *forGeneration != generation_) return false;
    generation = generation_;
    lastBufferSize = lastBufferSize_;
  }
  const auto skip = [&] {
    wait(settings, stop);
    return true;
  };
  const std::vector<float> samples = processor->audioSamples();
  const int count = static_cast<int>(std::min<std::size_t>(samples.size(), std::numeric_limits<int>::max()));
  if (lastBufferSize >= count) return skip();

  // The test below is a negated greater-than, so a NaN setting skips the pass as well. With the
  // default of 1.0, 0.9 new seconds skip and 1.1 go on.
  const float newSeconds = static_cast<float>(count - lastBufferSize) / sampleRate;
  // Exactly the minimum is not enough.
  if (!(newSeconds > static_cast<float>(settings.minNextBufferSeconds))) return skip();
  if (settings.useVAD &&
      !kestrun::Kestrun::isVoiceDetected(processor->relativeEnergy(), newSeconds,
                                          static_cast<float>(settings.silenceThreshold)))
    return skip();

  {
    std::lock_guard lock(mutex_);
    if (generation != generation_) return true;
    // Recorded before the engine runs, so after a failed transcription the next try waits until
    // enough further audio has arrived.
    lastBufferSize_ = count;
  }
  if (!settings.enableEagerDecoding) return true;

  const auto merged = transcribeEagerMode(*engine, samples, settings, generation);
  std::lock_guard lock(mutex_);
  if (generation != generation_) return true;  // reset while the engine worked: this pass is stale
  if (settings.keptResults > 0) updateStatistics(merged, samples.size());
  // Both steps come after the texts were published: words cut here are handed out with the next
  // recompute, and audio can go only once the new agreement time is known.
  if (!settings.confirmedWordsTrim) cutConfirmedWords(settings);
  dropAgreedAudio(*processor);
  return true;
}

// mutex_ is not held during the engine call, so progress callbacks and reset() can take it; the
// generation is checked again afterwards. The return value serves the statistics only and is empty
// when no results are kept.
std::optional<kestrun::TranscriptionResult> EagerTranscriptionLoop::transcribeEagerMode(
    kestrun::Kestrun& engine, const std::vector<float>& samples, const EagerLoopSettings& settings,
    std::uint64_t generation) {
  if (!engine.textDecoderSupportsWordTimestamps()) {
    std::lock_guard lock(mutex_);
    if (generation != generation_) return std::nullopt;
    currentText_ = "Eager mode requires word timestamps, which are not supported by the current model: " +
                   settings.selectedModel + ".";
    publish(false);
    return std::nullopt;
  }

  const std::string model = lowercased(settings.selectedModel);
  const bool englishOnly = model.find(".en") != std::string::npos;
  std::string language(kestrun::Constants::defaultLanguageCode);
  if (!englishOnly) {
    const auto& table = kestrun::Constants::languages();
    const auto entry = table.find(lowercased(settings.selectedInputLanguage));
    if (entry != table.end()) language = entry->second;
  }
  const auto task = englishOnly || settings.selectedTask == "transcribe" ? kestrun::DecodingTask::transcribe
                                                                          : kestrun::DecodingTask::translate;

  kestrun::DecodingOptions options({.verbose = false,
                                    .task = task,
                                    .language = language,
                                    .temperature = static_cast<float>(settings.temperatureStart),
                                    .temperatureIncrementOnFallback = 0.2f,
                                    .temperatureFallbackCount = truncated(settings.fallbackCount, 3),
                                    .sampleLength = truncated(settings.sampleLength, 224),
                                    .topK = 5,
                                    .usePrefillPrompt = settings.enablePromptPrefill,
                                    .usePrefillCache = settings.enableCachePrefill,
                                    // Unset: the engine derives it from the prefill prompt.
                                    .detectLanguage = settings.detectLanguage,
                                    .skipSpecialTokens = !settings.enableSpecialCharacters,
                                    .withoutTimestamps = settings.withoutTimestamps,
                                    .wordTimestamps = true,
                                    .suppressBlank = false,
                                    .compressionRatioThreshold = 2.4f,
                                    .logProbThreshold = -1.0f,
                                    .firstTokenLogProbThreshold = -1.5f,
                                    .noSpeechThreshold = 0.6f,
                                    .concurrentWorkerCount = 16,
                                    .chunkingStrategy = settings.chunkingStrategy});

  const auto tokenizer = engine.tokenizer();
  if (!settings.customVocabulary.empty() && tokenizer) {
    auto tokens = tokenizer->encode(settings.customVocabulary);
    print_(tokenList(tokens));
    options.promptTokens = std::move(tokens);
  }
  if (!settings.removalVocabulary.empty() && tokenizer) {
    auto tokens = tokenizer->encode(settings.removalVocabulary);
    print_(tokenList(tokens));
    options.supressTokens = std::move(tokens);
  }

  float offsetSeconds;
  {
    std::lock_guard lock(mutex_);
    if (generation != generation_) return std::nullopt;
    offsetSeconds = static_cast<float>(double(droppedSamples_) / sampleRate);
    const double streamSeconds = double(droppedSamples_ + std::int64_t(samples.size())) / sampleRate;
    Logging::info("[EagerMode] " + displayText(lastAgreedSeconds_) + "-" + displayText(streamSeconds) + " seconds");
    // The engine sees only the kept buffer: its time line starts at the drop point.
    options.clipTimestamps = {static_cast<float>(std::max(0.0, double(lastAgreedSeconds_) - double(droppedSamples_) / sampleRate))};
    // The clip starts at the first agreed word, so decoding is given the tokens of those same
    // words as its prefix. With agreement at 12.5 s and 10 s dropped, the clip starts at 2.5 s of
    // the buffer.
    std::vector<int> prefix;
    for (const auto& word : lastAgreedWords_) prefix.insert(prefix.end(), word.tokens.begin(), word.tokens.end());
    options.prefixTokens = std::move(prefix);
  }

  const int window = truncated(settings.compressionCheckWindow, 60);
  std::optional<kestrun::TranscriptionResult> result;
  std::string engineError;
  try {
    auto results = engine.transcribe(
        samples, options, [this, options, window, generation](const kestrun::TranscriptionProgress& progress) {
          return decodingProgressCallback(progress, options, window, generation);
        });
    if (!results.empty()) result = std::move(results.front());
  } catch (const std::exception& error) {
    Logging::error(std::string("[EagerMode] Error: ") + error.what());
    engineError = error.what();
  }

  std::lock_guard lock(mutex_);
  if (generation != generation_) return std::nullopt;
  if (!engineError.empty()) publish(false, engineError);
  const bool transcribed = engineError.empty();
  // With 10 s dropped, a word the engine puts at 2.5 s belongs at 12.5 s. Without the shift,
  // updateEagerState() would compare buffer times with lastAgreedSeconds_, a stream time, and
  // discard words as too early.
  if (result && offsetSeconds > 0) {
    for (auto& segment : result->segments) {
      if (!segment.words) continue;
      for (auto& word : *segment.words) {
        word.start += offsetSeconds;
        word.end += offsetSeconds;
      }
    }
  }
  // A failed transcription leaves the eager state as it was.
  if (transcribed) updateEagerState(result, samples.size(), settings);
  // Also runs after a failure, so pending carried-over words are handed out and a final pass
  // collects the texts as they stand.
  updateHypothesisText();
  if (settings.keptResults == 0) return std::nullopt;
  return kestrun::mergeTranscriptionResults(eagerResults_, confirmedWords_);
}

// False asks the engine to stop early, nullopt raises no objection. The stop checks apply to a
// stale pass too; only the reporting is tied to the generation.
std::optional<bool> EagerTranscriptionLoop::decodingProgressCallback(const kestrun::TranscriptionProgress& progress,
                                                                     const kestrun::DecodingOptions& options,
                                                                     int compressionCheckWindow, std::uint64_t generation) {
  {
    std::lock_guard lock(mutex_);
    if (generation == generation_) reportFallback(progress);
  }
  // With a window of 60, checks start at 61 tokens and look at the newest 60, so repetition late
  // in a long text is not diluted by what came before. A window of zero or less turns this off.
  if (compressionCheckWindow > 0 && progress.tokens.size() > static_cast<std::size_t>(compressionCheckWindow)) {
    const std::vector<int> last(progress.tokens.end() - compressionCheckWindow, progress.tokens.end());
    if (options.compressionRatioThreshold &&
        kestrun::Kestrun::compressionRatio(last) > *options.compressionRatioThreshold) {
      Logging::debug("Early stopping due to compression threshold");
      return false;
    }
  }
  if (options.logProbThreshold && progress.avgLogprob && *options.logProbThreshold > *progress.avgLogprob) {
    Logging::debug("Early stopping due to logprob threshold");
    return false;
  }
  return std::nullopt;
}

void EagerTranscriptionLoop::reportFallback(const kestrun::TranscriptionProgress& progress) {
  const int fallbacks = truncated(progress.timings.totalDecodingFallbacks, 0);
  if (characterCount(progress.text) < characterCount(currentText_) && fallbacks != currentFallbacks_)
    print_("Fallback occured: " + std::to_string(fallbacks));
  currentText_ = progress.text;
  currentFallbacks_ = fallbacks;
  publish(false);
}

void EagerTranscriptionLoop::updateEagerState(const std::optional<kestrun::TranscriptionResult>& result,
                                              std::size_t sampleCount, const EagerLoopSettings& settings) {
  if (!result) {
    keepResult(std::nullopt, settings);
    return trim(settings);
  }
  const std::vector<WordTiming> words = result->allWords();
  hypothesisWords_ = startingAtOrAfter(words, lastAgreedSeconds_);
  if (!prevResultWords_) {
    prevResultWords_ = words;
    keepResult(result, settings);
    return trim(settings);
  }
  // Filtered anew because prevResultWords_ holds the whole previous result, and lastAgreedSeconds_
  // may have moved since it was stored.
  prevWords_ = startingAtOrAfter(*prevResultWords_, lastAgreedSeconds_);
  const std::vector<WordTiming> common = kestrun::findLongestCommonPrefix(prevWords_, hypothesisWords_);
  Logging::info("[EagerMode] Prev \"" + joined(prevWords_) + "\"");
  Logging::info("[EagerMode] Next \"" + joined(hypothesisWords_) + "\"");
  Logging::info("[EagerMode] Found common prefix \"" + joined(common) + "\"");

  // Below one there would be no agreed word to take a start time from.
  const std::size_t needed = static_cast<std::size_t>(std::max(1, truncated(settings.tokenConfirmationsNeeded, 2)));
  if (common.size() < needed) {
    Logging::info("[EagerMode] Using same last agreed time " + displayText(lastAgreedSeconds_));
    // Agreement is sought between neighbouring passes, so the newest result replaces the older one
    // even when too little matched.
    prevResultWords_ = words;
    return trim(settings);
  }
  // The last `needed` common words are held back from confirmation as the anchor of the next pass:
  // they give its clip start and prefix. If exactly `needed` words agree, nothing is confirmed
  // this time.
  lastAgreedWords_.assign(common.end() - static_cast<std::ptrdiff_t>(needed), common.end());
  lastAgreedSeconds_ = lastAgreedWords_.front().start;
  Logging::info("[EagerMode] Found new last agreed word \"" + lastAgreedWords_.front().word + "\" at " +
                displayText(lastAgreedSeconds_) + " seconds");
  confirmedWords_.insert(confirmedWords_.end(), common.begin(), common.end() - static_cast<std::ptrdiff_t>(needed));
  const double streamSeconds = double(droppedSamples_ + std::int64_t(sampleCount)) / sampleRate;
  Logging::info("[EagerMode] Current:  " + displayText(lastAgreedSeconds_) + " -> " + displayText(streamSeconds) + " " +
                joined(confirmedWords_));
  prevResultWords_ = words;
  keepResult(result, settings);
  trim(settings);
}

void EagerTranscriptionLoop::keepResult(const std::optional<kestrun::TranscriptionResult>& result,
                                        const EagerLoopSettings& settings) {
  if (settings.keptResults > 0) eagerResults_.push_back(result);
}

// Runs before the texts are rebuilt. With the default trim values, 500 confirmed words stay as
// they are and 501 lose the oldest 100, leaving 401.
void EagerTranscriptionLoop::trim(const EagerLoopSettings& settings) {
  if (eagerResults_.size() > settings.keptResults)
    eagerResults_.erase(eagerResults_.begin(), eagerResults_.end() - static_cast<std::ptrdiff_t>(settings.keptResults));
  if (!settings.confirmedWordsTrim || confirmedWords_.size() <= settings.confirmedWordsTrim->above) return;
  const auto firstKept =
      confirmedWords_.begin() + static_cast<std::ptrdiff_t>(std::min(settings.confirmedWordsTrim->drop, confirmedWords_.size()));
  // The texts rebuilt right after no longer hold these words; the receiver
  // keeps them in its carried-over transcript.
  for (auto word = confirmedWords_.begin(); word != firstKept; ++word) carriedOverText_ += word->word;
  confirmedWords_.erase(confirmedWords_.begin(), firstKept);
}

// Needs mutex_ held. Sends a second update after the one with the recomputed texts; it leaves
// textsRecomputed false and carriedOverText empty, so the receiver does not append the carried
// words twice.
void EagerTranscriptionLoop::updateStatistics(const std::optional<kestrun::TranscriptionResult>& merged,
                                              std::size_t sampleCount) {
  const kestrun::TranscriptionTimings timings = merged ? merged->timings : kestrun::TranscriptionTimings();
  const bool have = merged.has_value();
  EagerLoopStatistics statistics;
  statistics.tokensPerSecond = have ? timings.totalDecodingLoops / timings.fullPipeline : 0.0;
  statistics.firstTokenTime = have ? timings.firstTokenTime : 0.0;
  statistics.pipelineStart = have ? timings.pipelineStart : 0.0;
  statistics.currentLag = have ? timings.decodingLoop : 0.0;
  statistics.currentEncodingLoops = have ? truncated(timings.totalEncodingRuns, 0) : 0;
  statistics.totalInferenceTime = have ? timings.fullPipeline : 0.0;
  const double audioSeconds = double(sampleCount) / sampleRate;
  statistics.effectiveRealTimeFactor = statistics.totalInferenceTime / audioSeconds;
  statistics.effectiveSpeedFactor = audioSeconds / statistics.totalInferenceTime;
  if (!onUpdate_) return;
  EagerLoopUpdate update;
  update.generation = generation_;
  update.currentText = currentText_;
  update.currentFallbacks = currentFallbacks_;
  update.confirmedText = confirmedText_;
  update.hypothesisText = hypothesisText_;
  update.statistics = statistics;
  onUpdate_(update);
}

// Rebuilds both texts from the word lists: in the example at updateEagerState(), the confirmed
// text is "I" and the hypothesis "am going" followed by "home". The carried-over words are cleared
// only after publish() has handed them out.
void EagerTranscriptionLoop::updateHypothesisText() {
  confirmedText_ = joined(confirmedWords_);
  const std::vector<WordTiming> rest = kestrun::findLongestDifferentSuffix(prevWords_, hypothesisWords_);
  hypothesisText_ = joined(lastAgreedWords_) + joined(rest);
  publish(true);
  carriedOverText_.clear();
}

// The counterpart of the trimming in trim(), used when no confirmedWordsTrim is set. With a cap of
// 50 and 53 confirmed words the oldest 3 go; a negative cap counts as 0.
void EagerTranscriptionLoop::cutConfirmedWords(const EagerLoopSettings& settings) {
  const int cap = std::max(0, truncated(settings.encoderCap, 50));
  if (confirmedWords_.size() <= static_cast<std::size_t>(cap)) return;
  const auto firstKept = confirmedWords_.end() - cap;
  // Handed out with the next recompute, when confirmedText drops them.
  for (auto word = confirmedWords_.begin(); word != firstKept; ++word) carriedOverText_ += word->word;
  confirmedWords_.erase(confirmedWords_.begin(), firstKept);
}

void EagerTranscriptionLoop::dropAgreedAudio(kestrun::AudioProcessing& processor) {
  if (lastAgreedWords_.empty()) return;
  // Turns the agreed stream time into an index in the present buffer, less a margin kept before
  // the word. If the word starts at stream sample 200,000, 100,000 samples are already gone and
  // the margin were 16,000, the first 84,000 can go.
  const std::int64_t keepFrom = static_cast<std::int64_t>(double(lastAgreedSeconds_) * sampleRate) -
                                keptBeforeAgreedSamples - droppedSamples_;
  // Never past what the loop has looked at.
  const int drop = static_cast<int>(std::clamp<std::int64_t>(keepFrom, 0, lastBufferSize_));
  if (drop <= 0) return;
  // Counted from the front, so capture landing meanwhile stays and every
  // later time keeps its place on the stream's time line.
  const int dropped = processor.dropFirstAudioSamples(drop);
  // Both counters move by what was really dropped, not by what was asked for: the offset to stream
  // time and the count of samples already looked at have to match the buffer's new front.
  droppedSamples_ += dropped;
  lastBufferSize_ = std::max(0, lastBufferSize_ - dropped);
}

// Needs mutex_ held and calls the receivers under it, so a slow receiver holds up whatever else
// needs the stream state.
void EagerTranscriptionLoop::publish(bool textsRecomputed, const std::string& engineError) {
  if (!onUpdate_ && finalCollectors_.empty()) return;
  EagerLoopUpdate update;
  update.engineError = engineError;
  update.generation = generation_;
  update.currentText = currentText_;
  update.currentFallbacks = currentFallbacks_;
  update.confirmedText = confirmedText_;
  update.hypothesisText = hypothesisText_;
  update.textsRecomputed = textsRecomputed;
  if (textsRecomputed) {
    update.carriedOverText = carriedOverText_;
    // A collector keeps only the newest snapshot, but carried-over words add up: " one" from a
    // first recompute and " two" from a second give " one two". Replacing them would lose words
    // that have left confirmedText in between.
    for (const auto& collector : finalCollectors_) {
      const std::string carried = collector->texts ? collector->texts->carriedOverText : std::string();
      collector->texts = update;
      collector->texts->carriedOverText = carried + update.carriedOverText;
      if (collector->known) collector->known(*collector->texts);
    }
  }
  if (onUpdate_) onUpdate_(update);
}

}  // namespace sayline
