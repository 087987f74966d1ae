// How the facade runs chunked transcription on a generated model: chunks of
// at most one window, never cut again, with bounded workers; and what
// reaches the caller when no worker can be started or the chunks do not fit
// in memory.

#include <gtest/gtest.h>

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <mutex>
#include <string>

#include "Kestrun/Core/WhisperError.h"
#include "Kestrun/Kestrun.h"
#include "support/FacadeModels.h"

using namespace kestrun;

namespace {

// A steady tone: no frame is quiet enough to count as silence.
std::vector<float> steadyTone(std::size_t count) {
  std::vector<float> samples(count);
  for (std::size_t i = 0; i < count; ++i) samples[i] = 0.5f * std::sin(2.0f * 3.14159265f * 440.0f * static_cast<float>(i) / 16000.0f);
  return samples;
}

const std::filesystem::path& modelStore() {
  static const facade::TemporaryFolder store;  // shared by the suite's tests in this process
  return store.path;
}

const std::filesystem::path& modelFolder() {
  static const std::filesystem::path folder =
      Kestrun::download("base", modelStore(), false, facade::repoId, {}, facade::sharedRepository().baseUrl());
  return folder;
}

// A facade without models, for failures that come before any decoding.
KestrunConfig configWithoutModels() {
  return KestrunConfig({.verbose = false, .logLevel = Logging::LogLevel::none, .prewarm = false, .load = false, .download = false});
}

KestrunConfig modelConfig() {
  return KestrunConfig({.modelFolder = modelFolder().string(),
                        .tokenizerFolder = modelStore(),
                        .verbose = false,
                        .logLevel = Logging::LogLevel::none,
                        .prewarm = false,
                        .load = false,
                        .download = false,
                        .modelEndpoint = facade::sharedRepository().baseUrl()});
}

// Records what each transcription task is asked to do, then runs it. Gives
// up after a bounded number of transcribe calls, so a facade that keeps
// cutting the same chunk fails the test instead of exhausting the machine.
class RecordingKestrun : public Kestrun {
 public:
  using Kestrun::Kestrun;

  std::vector<TranscriptionResult> transcribe(const std::vector<float>& audioArray, const std::optional<DecodingOptions>& options,
                                              TranscriptionCallback callback) override {
    if (++transcribeCalls > 64) throw WhisperError::transcriptionFailed("chunked again and again");
    return Kestrun::transcribe(audioArray, options, std::move(callback));
  }

  std::vector<TranscriptionResult> runTranscribeTask(const std::vector<float>& audioArray,
                                                     const std::optional<DecodingOptions>& options,
                                                     TranscriptionCallback callback) override {
    const int now = ++active;
    int seen = peak.load();
    while (now > seen && !peak.compare_exchange_weak(seen, now)) {
    }
    {
      std::lock_guard lock(mutex);
      taskLengths.push_back(audioArray.size());
      if (options && options->chunkingStrategy == ChunkingStrategy::vad) ++tasksWithVad;
    }
    try {
      auto results = Kestrun::runTranscribeTask(audioArray, options, std::move(callback));
      --active;
      return results;
    } catch (...) {
      --active;
      throw;
    }
  }

  std::atomic<int> transcribeCalls{0};
  std::atomic<int> active{0};
  std::atomic<int> peak{0};
  std::mutex mutex;
  std::vector<std::size_t> taskLengths;
  int tasksWithVad = 0;
};

DecodingOptions vadOptions(int workers) {
  DecodingOptions options;
  options.chunkingStrategy = ChunkingStrategy::vad;
  options.concurrentWorkerCount = workers;
  return options;
}

// Makes every thread started with default attributes ask for a stack larger
// than any address space, so starting one fails, until the object goes.
class NoNewThreads {
 public:
  NoNewThreads() {
    pthread_getattr_default_np(&saved_);
    pthread_attr_t huge;
    pthread_attr_init(&huge);
    pthread_attr_setstacksize(&huge, std::size_t{1} << 50);
    applied_ = pthread_setattr_default_np(&huge) == 0;
    pthread_attr_destroy(&huge);
  }
  ~NoNewThreads() {
    pthread_setattr_default_np(&saved_);
    pthread_attr_destroy(&saved_);
  }
  NoNewThreads(const NoNewThreads&) = delete;
  NoNewThreads& operator=(const NoNewThreads&) = delete;
  bool applied() const { return applied_; }

 private:
  pthread_attr_t saved_;
  bool applied_ = false;
};

}  // namespace

TEST(KestrunChunking, AudioWithoutPausesIsCutIntoWholeWindowsOnceWithBoundedWorkers) {
  struct Case {
    const char* name;
    std::size_t samples;
    std::vector<std::size_t> tasks;  // the samples each chunk's task is given, in order
  };
  const std::vector<Case> cases{
      {"just over one window", 485'000, {480'000}},
      {"a last window without a pause", 1'450'000, {480'000, 480'000, 480'000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto created = Kestrun::create<RecordingKestrun>(modelConfig());
    RecordingKestrun& engine = *created;
    const auto results = engine.transcribe(steadyTone(c.samples), vadOptions(2), {});
    std::lock_guard lock(engine.mutex);
    std::vector<std::size_t> lengths = engine.taskLengths;
    std::sort(lengths.begin(), lengths.end());
    EXPECT_EQ(lengths, c.tasks);
    EXPECT_EQ(engine.tasksWithVad, 0) << "a chunk's task may not chunk again";
    // The caller's call and one per chunk, nothing nested deeper.
    EXPECT_EQ(engine.transcribeCalls.load(), static_cast<int>(c.tasks.size()) + 1);
    EXPECT_LE(engine.peak.load(), 2);
    ASSERT_EQ(results.size(), c.tasks.size());
    for (std::size_t i = 0; i < results.size(); ++i) EXPECT_EQ(results[i].seekTime, static_cast<float>(i) * 30.0f);
  }
}

TEST(KestrunChunking, WhenNoWorkerCanStartTheCallerGetsAWhisperError) {
  auto created = Kestrun::create<RecordingKestrun>(modelConfig());
  RecordingKestrun& engine = *created;
  const auto audio = steadyTone(1'000'000);
  std::string chunkedMessage;
  std::vector<TranscriptionOutcome> batch;
  {
    NoNewThreads refuse;
    ASSERT_TRUE(refuse.applied());
    try {
      engine.transcribe(audio, vadOptions(4), {});
      ADD_FAILURE() << "no error";
    } catch (const WhisperError& error) {
      EXPECT_EQ(error.kind(), WhisperError::Kind::transcriptionFailed);
      chunkedMessage = error.message();
    }
    batch = engine.transcribeArrays({audio, audio}, vadOptions(4));
  }
  EXPECT_TRUE(chunkedMessage.starts_with("Cannot start a transcription worker: ")) << chunkedMessage;
  ASSERT_EQ(batch.size(), 2u);
  for (const auto& outcome : batch) {
    ASSERT_TRUE(std::holds_alternative<std::exception_ptr>(outcome));
    try {
      std::rethrow_exception(std::get<std::exception_ptr>(outcome));
    } catch (const WhisperError& error) {
      EXPECT_EQ(error.message(), chunkedMessage);
    }
  }
  EXPECT_TRUE(engine.taskLengths.empty());

  // With threads again, the same facade transcribes.
  EXPECT_EQ(engine.transcribe(audio, vadOptions(4), {}).size(), 3u);
}

namespace {

std::size_t virtualMemoryBytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmSize:") {
      std::size_t kilobytes = 0;
      status >> kilobytes;
      return kilobytes * 1024;
    }
    status.ignore(1 << 16, '\n');
  }
  return 0;
}

// In a child process whose address space leaves room for less than half the
// chunk copies: the chunked transcription must fail with a WhisperError.
// Exit codes: 0 the expected error, 1 no error, 2 another error.
[[noreturn]] void transcribeChunksWithoutRoomForTheirCopies() {
  auto created = Kestrun::create<RecordingKestrun>(configWithoutModels());
  RecordingKestrun& engine = *created;
  const auto audio = steadyTone(16'000'000);  // 64 MB, 1,000 s
  const rlimit limit{virtualMemoryBytes() + 24 * 1024 * 1024, RLIM_INFINITY};
  if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(3);
  try {
    engine.transcribe(audio, vadOptions(4), {});
  } catch (const WhisperError& error) {
    _exit(error.message() == "Not enough memory to transcribe the audio in chunks" ? 0 : 2);
  } catch (...) {
    _exit(2);
  }
  _exit(1);
}

}  // namespace

TEST(KestrunChunkingDeathTest, ChunksThatDoNotFitInMemoryGiveAWhisperError) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(transcribeChunksWithoutRoomForTheirCopies(), testing::ExitedWithCode(0), "");
}
