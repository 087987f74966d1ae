// The facade's transcription of arrays, batches and files on a generated
// multilingual model: single and chunked mode, concurrency bound, progress,
// per-array outcomes, failures of every chunk, cancellation, and unloading
// while a transcription runs. Generated weights give meaningless text, so the
// checks are about structure, times and order.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <set>
#include <thread>

#include "Kestrun/Core/CancellationError.h"
#include "Kestrun/Models/FeatureExtractor.h"
#include "Kestrun/Kestrun.h"
#include "Kestrun/Core/TaskCancellation.h"
#include "Kestrun/Core/WhisperError.h"
#include "Kestrun/Transcription/TranscribeTaskProgress.h"
#include "Platform/System/System.h"
#include "common/LogCapture.h"
#include "support/FacadeModels.h"

namespace fs = std::filesystem;
using namespace kestrun;

namespace {

// The engine's feature extractor, counting how many windows are in it at once.
class CountingExtractor : public FeatureExtractor {
 public:
  // Counts a window from entry until the real extraction is done, so `peak` ends up as the highest
  // number of windows that were inside together. The `failAll` error is thrown only after the
  // window has been counted out again.
  std::optional<platform::mlcore::MultiArray> logMelSpectrogram(const platform::mlcore::MultiArray& audio) override {
    const int now = ++active;
    int seen = peak.load();
    // A failed exchange reloads `seen`, so the loop ends once this count is stored or another
    // thread has stored one at least as high. With `now` 2 and `seen` 1 it stores 2; with `seen`
    // already 2 it does nothing.
    while (now > seen && !peak.compare_exchange_weak(seen, now)) {
    }
    ++calls;
    // Runs on the thread that extracts the window, before any waiting. An exception thrown by the
    // hook leaves from here, so the real extraction never starts.
    if (onCall) onCall();
    // Until `meetAt` windows have been in at once, a window waits for the
    // others, so a loaded machine cannot hide the overlap; a bound that is
    // too low shows as a lower peak after the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // With `meetAt` at 0 or 1 this never waits, because the window has already raised the peak to
    // at least 1. Once the peak is reached, later windows pass straight through.
    while (peak.load() < meetAt && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // lets concurrent windows overlap
    auto features = FeatureExtractor::logMelSpectrogram(audio);
    --active;
    if (failAll) throw WhisperError::transcriptionFailed("mel broken");
    return features;
  }
  std::atomic<int> active{0};
  std::atomic<int> peak{0};
  std::atomic<int> calls{0};
  // Neither this nor `onCall` nor `failAll` is atomic, so a test sets them while no transcription
  // is running.
  int meetAt = 0;
  std::function<void()> onCall;
  bool failAll = false;
};

const fs::path& transcriptionModelStore() {
  // The folder object is never deleted, so its destructor does not run and the returned reference
  // stays valid until the process ends.
  static facade::TemporaryFolder* store = new facade::TemporaryFolder();  // shared by the suite
  return store->path;
}

fs::path multilingualFolder() {
  // The download runs on the first call only; later tests get the same path. If it throws, the
  // static stays uninitialised and the next call tries again.
  static const fs::path folder = Kestrun::download("base", transcriptionModelStore(), false, facade::repoId, {},
                                                   facade::sharedRepository().baseUrl());
  return folder;
}

const std::vector<float>& jfk() {
  static const std::vector<float> samples = facade::readWav(facade::sharedDir() / "data" / "jfk.wav");
  return samples;
}

// jfk.wav with three seconds of silence after it, `times` over.
std::vector<float> speechWithPauses(int times) {
  std::vector<float> samples;
  for (int i = 0; i < times; ++i) {
    samples.insert(samples.end(), jfk().begin(), jfk().end());
    // Three seconds of zeros at 16,000 samples a second. With about 11 s of speech each repetition
    // lasts 14 s, so 3 repetitions give 42 s and 6 give 84 s.
    samples.insert(samples.end(), 3 * 16000, 0.0f);
  }
  return samples;
}

// Rethrows the stored exception to get at its type. `error` must not be null, and WhisperError is
// caught first so that its own message() is used instead of what(). Anything not derived from
// std::exception passes through to the caller.
std::string messageOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const WhisperError& e) {
    return e.message();
  } catch (const std::exception& e) {
    return e.what();
  }
}

struct KestrunTranscription : testing::Test {
  // The test and the engine share this object, which lets a test change its behaviour and read its
  // counters after the engine has been created.
  std::shared_ptr<CountingExtractor> extractor = std::make_shared<CountingExtractor>();
  std::unique_ptr<Kestrun> engine;
  // Old and new state of each model state change, in the order the callback delivers them. The old
  // state is optional.
  std::vector<std::pair<std::optional<ModelState>, ModelState>> transitions;

  void SetUp() override {
    // Loading and prewarming are off, so each test starts with unloaded models and either loads
    // them itself or relies on the transcription to do so. The model folder is already on disk, so
    // the engine needs no download.
    KestrunConfig::Arguments arguments{.modelFolder = multilingualFolder().string(),
                                       .tokenizerFolder = transcriptionModelStore(),
                                       .featureExtractor = extractor,
                                       .verbose = false,
                                       .logLevel = Logging::LogLevel::none,
                                       .prewarm = false,
                                       .load = false,
                                       .download = false,
                                       .modelEndpoint = facade::sharedRepository().baseUrl()};
    engine = Kestrun::create(KestrunConfig(arguments));
    engine->setModelStateCallback([this](std::optional<ModelState> old, ModelState now) { transitions.emplace_back(old, now); });
  }

  // By default there is no chunking strategy and up to 16 workers. Tests about concurrency pass 2
  // instead.
  static DecodingOptions options(std::optional<ChunkingStrategy> chunking = std::nullopt, int workers = 16) {
    DecodingOptions options;
    options.chunkingStrategy = chunking;
    options.concurrentWorkerCount = workers;
    return options;
  }
};

}  // namespace

TEST_F(KestrunTranscription, TranscribesAFileLoadingTheModelsFirstAndReportingEachPhase) {
  std::vector<TranscriptionState> states;
  engine->setTranscriptionStateCallback([&](TranscriptionState state) { states.push_back(state); });
  // Shared ownership, captured by value, because a report may still run after the call has
  // returned.
  const auto reports = std::make_shared<std::atomic<int>>(0);
  const auto results = engine->transcribeFile((facade::sharedDir() / "data" / "jfk.wav").string(), options(),
                                              [reports](const TranscriptionProgress& progress) -> std::optional<bool> {
                                                if (progress.windowId == 0) ++*reports;
                                                return std::nullopt;
                                              });
  // The whole sequence is compared, so a repeated, missing or extra state fails as well.
  EXPECT_EQ(states, (std::vector<TranscriptionState>{TranscriptionState::convertingAudio, TranscriptionState::transcribing,
                                                     TranscriptionState::finished}));
  // The models were never loaded explicitly, so the first recorded change shows that the
  // transcription itself began the loading.
  EXPECT_EQ(transitions.front(), std::make_pair(std::optional(ModelState::unloaded), ModelState::loading));
  EXPECT_EQ(engine->modelState(), ModelState::loaded);
  ASSERT_EQ(results.size(), 1u);
  const float seconds = static_cast<float>(jfk().size()) / 16000.0f;
  for (const auto& segment : results[0].segments) {
    EXPECT_GE(segment.start, 0.0f);
    EXPECT_LE(segment.start, segment.end);
    // The 0.02 s of slack lets a segment end just past the last sample.
    EXPECT_LE(segment.end, seconds + 0.02f);
  }
  EXPECT_GT(engine->currentTimings().audioLoading, 0.0);
  EXPECT_GT(results[0].timings.modelLoading, 0.0);  // the task started from the facade's record
  // The finished progress was replaced by a fresh one.
  EXPECT_EQ(engine->progress()->totalUnitCount(), 0);
  // Polls for up to one second (100 times 10 ms) and stops at the first report, since reports are
  // not tied to the return of the call.
  for (int i = 0; i < 100 && reports->load() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_GT(reports->load(), 0);
}

TEST_F(KestrunTranscription, ChunksLongAudioAtPausesWithBoundedConcurrencyOnTheWholeTimeline) {
  const auto audio = speechWithPauses(6);  // 84 s
  // Two workers, or one on a single processor.
  const int overlap = std::min(2, platform::system::availableProcessorCount());
  // Makes the peak check below exact: windows wait until `overlap` of them are inside, and a bound
  // that is not kept would push the peak above it.
  extractor->meetAt = overlap;
  // The mutex guards the set, because reports for different windows can arrive on different
  // threads.
  const auto seen = std::make_shared<std::pair<std::mutex, std::set<int>>>();
  const auto results = engine->transcribe(audio, options(ChunkingStrategy::vad, 2),
                                          [seen](const TranscriptionProgress& progress) -> std::optional<bool> {
                                            std::lock_guard lock(seen->first);
                                            seen->second.insert(progress.windowId);
                                            return true;
                                          });
  // 84 s cannot fit into fewer than three windows of 30 s.
  ASSERT_GE(results.size(), 3u);
  EXPECT_EQ(extractor->peak.load(), overlap);
  // Starts below zero so that a first chunk at 0 s passes the strict comparison. Each later chunk
  // must start after the one before it.
  float previous = -1;
  for (const auto& result : results) {
    ASSERT_TRUE(result.seekTime);
    EXPECT_GT(*result.seekTime, previous);
    previous = *result.seekTime;
    for (const auto& segment : result.segments) {
      // Segment times count from the start of the whole audio, not of the chunk. A chunk starting
      // at 14 s may only hold segments between about 14 s and 44 s.
      EXPECT_GE(segment.start, *result.seekTime - 0.001f);
      EXPECT_LE(segment.end, *result.seekTime + 30.02f);
      // `seek` is in samples while `seekTime` is in seconds, so 14 s corresponds to 224,000. The 1
      // subtracted allows for rounding in the float product.
      EXPECT_GE(segment.seek, static_cast<int>(*result.seekTime * 16000) - 1);
    }
  }
  EXPECT_LE(previous, static_cast<float>(audio.size()) / 16000.0f);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // reports run beside the decoding
  // Still needed after the sleep, since a late report could be inserting into the set.
  std::lock_guard lock(seen->first);
  ASSERT_FALSE(seen->second.empty());
  EXPECT_GE(*seen->second.begin(), 0);
  EXPECT_LT(*seen->second.rbegin(), 10);
}

TEST_F(KestrunTranscription, OnlyMoreThanOneWindowWithVadIsChunked) {
  struct Case {
    std::size_t samples;
    std::optional<ChunkingStrategy> chunking;
    bool chunked;
  };
  // 42 s is about 672,000 samples, enough to cut the longest case of 600,000 from it.
  std::vector<float> base = speechWithPauses(3);
  // The limit is one window: 30 s times 16,000 is 480,000 samples. Exactly that many stay whole
  // and one more is chunked, but only with vad; 600,000 samples (37.5 s) without it are not
  // chunked.
  for (const auto& c : {Case{480'000, ChunkingStrategy::vad, false}, Case{480'001, ChunkingStrategy::vad, true},
                        Case{600'000, ChunkingStrategy::none, false}, Case{600'000, std::nullopt, false}}) {
    const std::vector<float> audio(base.begin(), base.begin() + static_cast<std::ptrdiff_t>(c.samples));
    const auto results = engine->transcribe(audio, options(c.chunking));
    ASSERT_FALSE(results.empty()) << c.samples;
    // Chunk results carry their place on the whole time line.
    EXPECT_EQ(results.front().seekTime.has_value(), c.chunked) << c.samples;
  }
}

TEST_F(KestrunTranscription, FilesGiveOneOutcomeEachInInputOrder) {
  std::vector<TranscriptionState> states;
  engine->setTranscriptionStateCallback([&](TranscriptionState state) { states.push_back(state); });
  const std::string good = (facade::sharedDir() / "data" / "jfk.wav").string();
  const std::string missing = (transcriptionModelStore() / "missing.wav").string();
  // The missing file sits between two good ones, which shows that a failure takes its own place in
  // the outcomes and does not stop the file after it.
  const auto outcomes = engine->transcribeFiles({good, missing, good}, options());
  ASSERT_EQ(outcomes.size(), 3u);
  EXPECT_EQ(std::get<std::vector<TranscriptionResult>>(outcomes[0]).size(), 1u);
  EXPECT_EQ(messageOf(std::get<std::exception_ptr>(outcomes[1])), "Resource path does not exist " + missing);
  EXPECT_EQ(std::get<std::vector<TranscriptionResult>>(outcomes[2]).size(), 1u);
  // The states are reported once for the whole batch, not once per file, and the failed file does
  // not keep it from finishing.
  EXPECT_EQ(states, (std::vector<TranscriptionState>{TranscriptionState::convertingAudio, TranscriptionState::transcribing,
                                                     TranscriptionState::finished}));
  // This variant gives an empty optional where the other one gives the exception.
  const auto orNil = engine->transcribeFilesOrNil({missing});
  ASSERT_EQ(orNil.size(), 1u);
  EXPECT_FALSE(orNil[0]);

  // Drops the states of the batch calls above, so that only those of the failing call are
  // compared.
  states.clear();
  EXPECT_THROW(engine->transcribeFile(missing), WhisperError);
  // The call fails while reading the audio, so neither transcribing nor finished is reported.
  EXPECT_EQ(states, std::vector<TranscriptionState>{TranscriptionState::convertingAudio});
  EXPECT_TRUE(engine->transcribeFiles({}).empty());
}

TEST_F(KestrunTranscription, ABatchKeepsInputOrderAndNumbersReportsByArray) {
  // Three arrays against two options: the mismatch gives one outcome holding the error, not one
  // per array.
  const auto unbalanced = engine->transcribeBatch({{}, {}, {}}, {std::nullopt, std::nullopt});
  ASSERT_EQ(unbalanced.size(), 1u);
  EXPECT_EQ(messageOf(std::get<std::exception_ptr>(unbalanced[0])),
            "The number of audio arrays and decoding options must be balanced.");
  EXPECT_TRUE(engine->transcribeBatch({}, {}).empty());

  std::vector<std::vector<float>> arrays;
  // Overlapping pieces of three seconds, each starting one second after the last. The final one
  // covers seconds 4 to 7, still inside the 11 s recording.
  for (int i = 0; i < 5; ++i) arrays.emplace_back(jfk().begin() + i * 16000, jfk().begin() + (i + 3) * 16000);
  const auto seen = std::make_shared<std::pair<std::mutex, std::set<int>>>();
  const auto outcomes = engine->transcribeArrays(arrays, options(std::nullopt, 2),
                                                 [seen](const TranscriptionProgress& progress) -> std::optional<bool> {
                                                   std::lock_guard lock(seen->first);
                                                   seen->second.insert(progress.windowId);
                                                   return std::nullopt;
                                                 });
  ASSERT_EQ(outcomes.size(), 5u);
  for (const auto& outcome : outcomes) EXPECT_TRUE(std::holds_alternative<std::vector<TranscriptionResult>>(outcome));
  // Only an upper bound, because `meetAt` is not set here and the windows need not overlap.
  EXPECT_LE(extractor->peak.load(), 2);
  // Waits up to a second for the reports of all five arrays. The lock is released before each
  // sleep so that reports can get in.
  for (int i = 0; i < 100; ++i) {
    {
      std::lock_guard lock(seen->first);
      if (seen->second == std::set<int>{0, 1, 2, 3, 4}) break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::lock_guard lock(seen->first);
  EXPECT_EQ(seen->second, (std::set<int>{0, 1, 2, 3, 4}));
}

namespace {

// Progress reports are queued by the decoders and may run after the call
// that started them has returned; they must still reach a live callback.
struct LateReports {
  std::mutex mutex;
  std::condition_variable changed;
  bool returned = false;
  std::set<int> seen;
  // Static, so that a call on a destroyed probe can be counted without going through `reports_`,
  // which is gone by then.
  inline static std::atomic<int> callsAfterDestruction{0};
};

// A progress callback that knows whether it has been destroyed. Each copy has its own flag but
// shares the same LateReports, so a report made through a copy still reaches the test.
class LateReportProbe {
 public:
  explicit LateReportProbe(std::shared_ptr<LateReports> reports) : reports_(std::move(reports)) {}
  LateReportProbe(const LateReportProbe&) = default;
  ~LateReportProbe() { alive_ = false; }

  std::optional<bool> operator()(const TranscriptionProgress& progress) const {
    // Checked before anything else, because the mutex is reached through a member that the
    // destructor releases.
    if (!alive_) {
      ++LateReports::callsAfterDestruction;
      return std::nullopt;
    }
    std::unique_lock lock(reports_->mutex);
    // Hold the report back until the batch has returned.
    reports_->changed.wait_for(lock, std::chrono::seconds(5), [this] { return reports_->returned; });
    reports_->seen.insert(progress.windowId);
    return std::nullopt;
  }

 private:
  std::shared_ptr<LateReports> reports_;
  [[maybe_unused]] std::uint64_t padding_ = 0;  // keeps the flag clear of what the allocator writes into freed memory
  bool alive_ = true;
};

}  // namespace

TEST_F(KestrunTranscription, ProgressReportsThatArriveAfterABatchReturnsReachALiveCallback) {
  engine->loadModels();
  const auto reports = std::make_shared<LateReports>();
  std::vector<std::vector<float>> arrays;
  for (int i = 0; i < 2; ++i) arrays.emplace_back(jfk().begin() + i * 16000, jfk().begin() + (i + 3) * 16000);
  // The probe is a temporary that is destroyed at the end of this statement, so a report arriving
  // later needs a copy that the engine keeps alive.
  const auto outcomes = engine->transcribeArrays(arrays, options(std::nullopt, 2), LateReportProbe(reports));
  ASSERT_EQ(outcomes.size(), 2u);
  {
    // The flag changes under the mutex, so a waiting report cannot miss it between checking the
    // flag and going to sleep.
    std::lock_guard lock(reports->mutex);
    reports->returned = true;
  }
  reports->changed.notify_all();
  // Generated weights may end a window at its first token, which reports
  // nothing, so any array's reports will do.
  for (int i = 0; i < 200; ++i) {
    {
      std::lock_guard lock(reports->mutex);
      if (!reports->seen.empty()) break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // lets the rest of the queue run
  std::lock_guard lock(reports->mutex);
  EXPECT_FALSE(reports->seen.empty());
  const std::set<int> arrayIds{0, 1};
  // Checks that the seen ids are a subset of 0 and 1. std::includes needs both ranges sorted,
  // which a std::set guarantees.
  EXPECT_TRUE(std::includes(arrayIds.begin(), arrayIds.end(), reports->seen.begin(), reports->seen.end()));
  EXPECT_EQ(LateReports::callsAfterDestruction.load(), 0);
}

TEST_F(KestrunTranscription, WhenEveryChunkFailsTheResultIsEmptyAndEachFailureIsADebugLine) {
  engine->loadModels();
  extractor->failAll = true;
  {
    LogCapture log(Logging::LogLevel::debug);
    // 42 s of audio is cut into two chunks, which matches the two failure lines, numbered from 0,
    // expected below.
    EXPECT_TRUE(engine->transcribe(speechWithPauses(3), options(ChunkingStrategy::vad)).empty());
    std::vector<std::string> failures;
    for (const auto& line : log.lines())
      if (line.starts_with("Error transcribing chunk ")) failures.push_back(line);
    EXPECT_EQ(failures, (std::vector<std::string>{"Error transcribing chunk 0: mel broken", "Error transcribing chunk 1: mel broken"}));
  }
  {
    // The same failing run at info level: the result is still empty, but the lines about the
    // chunks must not appear.
    LogCapture log(Logging::LogLevel::info);
    EXPECT_TRUE(engine->transcribe(speechWithPauses(3), options(ChunkingStrategy::vad)).empty());
    for (const auto& line : log.lines()) EXPECT_FALSE(line.starts_with("Error transcribing chunk ")) << line;
  }
  // A single array still reports its own failure.
  const auto outcomes = engine->transcribeArrays({jfk()});
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(messageOf(std::get<std::exception_ptr>(outcomes[0])), "mel broken");
}

TEST_F(KestrunTranscription, RunningOutOfMemoryWhileDecodingIsAWhisperErrorInEveryMode) {
  engine->loadModels();
  // Thrown from inside the extractor, in place of a real allocation failure during decoding.
  extractor->onCall = [] { throw std::bad_alloc(); };
  EXPECT_THROW(engine->transcribe(jfk(), options()), WhisperError);
  const auto outcomes = engine->transcribeArrays({jfk(), jfk()}, options());
  ASSERT_EQ(outcomes.size(), 2u);
  // Each array has its own stored error, already converted from std::bad_alloc to WhisperError.
  for (const auto& outcome : outcomes) EXPECT_THROW(std::rethrow_exception(std::get<std::exception_ptr>(outcome)), WhisperError);
  // Chunks that ran out of memory are failed chunks like any other.
  EXPECT_TRUE(engine->transcribe(speechWithPauses(3), options(ChunkingStrategy::vad)).empty());
  extractor->onCall = {};
  // The same engine must work again once the hook is gone, without being reloaded by the test.
  EXPECT_EQ(engine->transcribe(jfk(), options()).size(), 1u);
}

TEST_F(KestrunTranscription, ACancelledTaskStopsBeforeItStartsAndGetsAFreshProgress) {
  engine->loadModels();
  const auto before = engine->progress();
  std::stop_source stop;
  // Stopped before the scope opens, so the calls inside it find the cancellation already
  // requested.
  stop.request_stop();
  {
    TaskCancellation::Scope scope(stop.get_token());
    EXPECT_THROW(engine->transcribe(jfk(), options()), CancellationError);
    // A batch passes the cancellation on to its arrays.
    const auto outcomes = engine->transcribeArrays({jfk(), jfk()});
    for (const auto& outcome : outcomes) EXPECT_THROW(std::rethrow_exception(std::get<std::exception_ptr>(outcome)), CancellationError);
  }
  EXPECT_NE(engine->progress(), before);
  // No window reached the extractor, neither from the single call nor from the batch, so the
  // cancellation took effect before any decoding.
  EXPECT_EQ(extractor->calls.load(), 0);
}

TEST_F(KestrunTranscription, PrewarmedModelsAreLoadedBeforeTranscribing) {
  engine->prewarmModels();
  // Forgets the changes made by prewarming, so that only those caused by the transcription are
  // compared.
  transitions.clear();
  EXPECT_EQ(engine->transcribe(jfk()).size(), 1u);
  EXPECT_EQ(transitions, (decltype(transitions){{ModelState::prewarmed, ModelState::loading}, {ModelState::loading, ModelState::loaded}}));
}

TEST_F(KestrunTranscription, UnloadingDuringATranscriptionFreesNothingItUses) {
  engine->loadModels();
  std::promise<void> started;
  std::atomic<bool> signalled{false};
  extractor->onCall = [&] {
    // Several windows may call the hook, and setting a promise twice throws, so only the first
    // caller signals.
    if (!signalled.exchange(true)) started.set_value();
  };
  // The async policy forces a separate thread. The audio lasts 56 s, more than one window, so work
  // remains when the models are unloaded.
  auto running = std::async(std::launch::async, [&] { return engine->transcribe(speechWithPauses(4)); });
  // Returns once a window is inside the extractor, so the unloading below falls in the middle of
  // the transcription.
  started.get_future().wait();
  engine->unloadModels();
  // The running transcription either finishes its window or fails cleanly on
  // the next prediction; it never touches freed models.
  try {
    // Waits for the other thread and rethrows its exception here. Finishing normally is accepted,
    // and so is a WhisperError of the kind modelsUnavailable; anything else fails the test.
    running.get();
  } catch (const WhisperError& error) {
    EXPECT_EQ(error.kind(), WhisperError::Kind::modelsUnavailable) << error.message();
  } catch (const std::exception& error) {
    ADD_FAILURE() << error.what();
  }
  // Cleared only after the transcription has ended, since the hook uses the local promise and flag
  // and must not change while in use.
  extractor->onCall = {};
  EXPECT_EQ(engine->modelState(), ModelState::unloaded);
  // Unloading is not final: the next transcription loads the models again on its own.
  EXPECT_EQ(engine->transcribe(jfk()).size(), 1u);
  EXPECT_EQ(engine->modelState(), ModelState::loaded);
}
