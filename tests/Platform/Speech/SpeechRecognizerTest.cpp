/*
 * Runs the recognizer end to end on recorded speech, silence and a cancelled task. Samples are
 * reshaped into device-style buffers and appended to a request, while the task reports to a
 * HandlerLog from its own thread. A test ends the audio and waits for the log to be done before it
 * inspects what was collected. The log is declared ahead of the task so that it is destroyed after
 * it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Audio/AudioConverter.h"
#include "Platform/Speech/SpeechLanguageModel.h"
#include "Platform/Speech/SpeechRecognizer.h"
#include "common/TemporaryFolder.h"
#include "common/TestPaths.h"
#include "support/Recordings.h"

namespace sp = platform::speech;
namespace audio = platform::audio;

namespace {

// What a task handed to its handler, collected from the task's thread.
class HandlerLog {
 public:
  // The returned handler captures this log by pointer, so the log must outlive every call the task
  // can still make. Each call adds one entry to both vectors, which keeps results and errors at
  // matching indexes.
  sp::SpeechRecognitionTask::ResultHandler handler() {
    return [this](const std::optional<sp::SpeechRecognitionResult>& result, const std::optional<sp::SpeechError>& error) {
      std::lock_guard lock(mutex_);
      results_.push_back(result);
      errors_.push_back(error);
      // A final result ends the wait, and so does a call without a result, which is how an error
      // arrives. Partial results leave the flag alone.
      if (!result || result->isFinal) done_ = true;
      changed_.notify_all();
    };
  }
  // However long PocketSphinx takes to decode what it heard (an 11 s clip
  // took over 30 s on a loaded machine).
  bool waitUntilDone() {
    std::unique_lock lock(mutex_);
    // The predicate is checked under the lock before sleeping, so a task that finished before the
    // wait began is not missed and a partial result's wake-up does not end it. Returns false if
    // two minutes pass first.
    return changed_.wait_for(lock, std::chrono::minutes(2), [&] { return done_; });
  }
  // Returns a copy made under the lock, so a test can examine it while the task's thread may still
  // be adding entries.
  std::vector<std::optional<sp::SpeechRecognitionResult>> results() {
    std::lock_guard lock(mutex_);
    return results_;
  }
  std::vector<std::optional<sp::SpeechError>> errors() {
    std::lock_guard lock(mutex_);
    return errors_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool done_ = false;
  std::vector<std::optional<sp::SpeechRecognitionResult>> results_;
  std::vector<std::optional<sp::SpeechError>> errors_;
};

// The recording as a 48 kHz stereo device would capture it, in 1024-frame tap buffers.
std::vector<audio::PCMBuffer> asDeviceBuffers(const std::vector<std::int16_t>& samples) {
  std::vector<float> mono;
  // Dividing by 32768 maps the 16-bit range to floats from -1.0 up to just below 1.0; for example,
  // -16384 becomes -0.5.
  for (std::int16_t sample : samples) mono.push_back(static_cast<float>(sample) / 32768.0f);
  const audio::AudioFormat device{48000.0, 2};
  auto converter = audio::AudioConverter::make(audio::AudioFormat{16000.0, 1}, device);
  std::vector<float> interleaved;
  converter->process(mono.data(), mono.size(), interleaved);
  std::vector<audio::PCMBuffer> buffers;
  // Two floats make one stereo frame, so the frame count is half the interleaved length.
  const std::size_t frames = interleaved.size() / 2;
  for (std::size_t offset = 0; offset < frames; offset += 1024) {
    // The last buffer carries what is left: 2500 frames would give buffers of 1024, 1024 and 452.
    const std::size_t count = std::min<std::size_t>(1024, frames - offset);
    std::vector<std::vector<float>> planes(2);
    for (std::size_t i = 0; i < count; ++i) {
      // Splits the left and right samples into separate planes. With offset 1024 and i = 0, the
      // values come from indexes 2048 and 2049.
      planes[0].push_back(interleaved[2 * (offset + i)]);
      planes[1].push_back(interleaved[2 * (offset + i) + 1]);
    }
    buffers.push_back(*audio::PCMBuffer::adopt(device, std::move(planes)));
  }
  return buffers;
}

TEST(SpeechRecognizer, ExistsForEnglishLocalesOnly) {
  // An unsupported or empty locale gives a null recognizer rather than an error, so callers have
  // to check the pointer.
  EXPECT_EQ(sp::SpeechRecognizer::make(sp::SpeechLocale("fr_FR")), nullptr);
  EXPECT_EQ(sp::SpeechRecognizer::make(sp::SpeechLocale("")), nullptr);
  const auto british = sp::SpeechRecognizer::make(sp::SpeechLocale("en_GB"));
  ASSERT_NE(british, nullptr);
  EXPECT_TRUE(british->isAvailable());
  EXPECT_TRUE(british->supportsOnDeviceRecognition());
}

TEST(SpeechRecognizer, RecognizesDeviceAudioWithPartialResultsThenAFinalOne) {
  const auto samples = speech_test::readRawRecording("goforward.raw");
  ASSERT_FALSE(samples.empty()) << "install pocketsphinx-testdata";
  auto request = sp::SpeechAudioBufferRecognitionRequest::make();
  HandlerLog log;
  const auto recognizer = sp::SpeechRecognizer::make(sp::SpeechLocale("en_US"));
  // The task starts before any audio is appended, so it can report partial results while buffers
  // arrive.
  auto task = recognizer->recognitionTask(request, log.handler());
  for (const auto& buffer : asDeviceBuffers(samples)) request->append(buffer);
  task->finish();
  ASSERT_TRUE(log.waitUntilDone());

  const auto results = log.results();
  // At least one partial result and the final one are needed for the checks on the first and last
  // entries.
  ASSERT_GE(results.size(), 2u);
  EXPECT_FALSE(results.front()->isFinal);
  ASSERT_TRUE(results.back().has_value());
  EXPECT_TRUE(results.back()->isFinal);
  EXPECT_EQ(results.back()->formattedString, "Go forward ten meters.");
}

// The final text of `samples` on the basic screen's recognizer, given a custom model or none.
std::string recognized(const std::vector<std::int16_t>& samples,
                       const std::optional<sp::LanguageModelConfiguration>& custom) {
  auto request = sp::SpeechAudioBufferRecognitionRequest::make();
  request->customizedLanguageModel = custom;
  HandlerLog log;
  auto task = sp::SpeechRecognizer::make(sp::SpeechLocale("en_US"))->recognitionTask(request, log.handler());
  for (const auto& buffer : asDeviceBuffers(samples)) request->append(buffer);
  task->finish();
  // ASSERT macros cannot be used in a function that returns a value, so a timeout and an error are
  // turned into marker texts that show up in the caller's comparison.
  if (!log.waitUntilDone()) return "(no final result)";
  const auto results = log.results();
  return results.back() ? results.back()->formattedString : "(error)";
}

// The training data that ships prepares into "LM" and "Vocab", and the
// recognizer given them gets the project's recordings as right as without.
TEST(SpeechRecognizer, TheShippedCustomModelPreparesAndLeavesRecognitionAsGood) {
  TemporaryFolder folder;
  const sp::LanguageModelConfiguration configuration{folder.path / "LM", folder.path / "Vocab"};
  sp::SpeechLanguageModel::prepareCustomLanguageModel(
      std::filesystem::path(SAYLINE_SOURCE_DIR) / "Sayline" / "resources" / "customMLData.bin",
      "com.ostrel.velmoraconf", configuration);
  EXPECT_GT(std::filesystem::file_size(configuration.languageModel), 0u);
  EXPECT_GT(std::filesystem::file_size(configuration.vocabulary), 0u);

  const auto goForward = speech_test::readRawRecording("goforward.raw");
  const auto jfk = speech_test::readRecording(std::filesystem::path(SAYLINE_SHARED_DIR) / "data" / "jfk.wav");
  ASSERT_FALSE(goForward.empty()) << "install pocketsphinx-testdata";
  ASSERT_FALSE(jfk.empty());
  for (const auto* samples : {&goForward, &jfk}) {
    // Compares two full recognitions of the same samples, with and without the custom model, so no
    // expected transcript has to be kept here.
    EXPECT_EQ(recognized(*samples, configuration), recognized(*samples, std::nullopt));
  }
}

TEST(SpeechRecognizer, AnswersSilenceWithAnErrorInsteadOfAResult) {
  auto request = sp::SpeechAudioBufferRecognitionRequest::make();
  // With partial results off, the log should hold exactly one entry, the error checked below.
  request->shouldReportPartialResults = false;
  HandlerLog log;
  auto task = sp::SpeechRecognizer::make(sp::SpeechLocale("en_US"))->recognitionTask(request, log.handler());
  // One second of silence: 16000 zero samples at 16 kHz, already mono, so asDeviceBuffers is not
  // needed.
  request->append(*audio::PCMBuffer::adopt(audio::AudioFormat{16000.0, 1}, {std::vector<float>(16000, 0.0f)}));
  request->endAudio();
  ASSERT_TRUE(log.waitUntilDone());

  ASSERT_EQ(log.results().size(), 1u);
  EXPECT_FALSE(log.results()[0].has_value());
  ASSERT_TRUE(log.errors()[0].has_value());
  EXPECT_EQ(log.errors()[0]->code(), sp::SpeechErrorCode::noSpeechRecognized);
}

TEST(SpeechRecognizer, CallsNothingAfterACancel) {
  const auto samples = speech_test::readRawRecording("goforward.raw");
  auto request = sp::SpeechAudioBufferRecognitionRequest::make();
  HandlerLog log;
  auto task = sp::SpeechRecognizer::make(sp::SpeechLocale("en_US"))->recognitionTask(request, log.handler());
  // Cancelling comes before the audio, and the later append and finish calls must be harmless and
  // produce no handler call.
  task->cancel();
  for (const auto& buffer : asDeviceBuffers(samples)) request->append(buffer);
  task->finish();
  task.reset();  // joins the task's threads
  // Checked only after the threads are joined, when no late call can still reach the log.
  EXPECT_TRUE(log.results().empty());
}

}  // namespace
