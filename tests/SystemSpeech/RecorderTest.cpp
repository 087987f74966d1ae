#include <gtest/gtest.h>

#include <QTest>
#include <QThreadPool>

#include <fstream>
#include <functional>
#include <future>
#include <thread>

#include "Platform/Audio/AudioError.h"
#include "Sayline/SystemSpeech/Recorder.h"
#include "Sayline/SystemSpeech/Story.h"
#include "Sayline/SystemSpeech/TranscriptionError.h"
#include "common/Gate.h"
#include "common/TemporaryFolder.h"
#include "common/qt/LineCapture.h"
#include "support/PulseAudioDaemon.h"
#include "support/SoundServerSetUp.h"
#include "support/SpeechRecordings.h"

namespace audio = platform::audio;
namespace lm = platform::languagemodel;
using sayline::Recorder;
using sayline::SpokenWordTranscriber;
using sayline::Story;
using sayline::StoryBinding;

namespace {

constexpr int microphoneRate = 48000;
constexpr int microphoneChannels = 2;

class TitleModel : public lm::LanguageModel {
 public:
  bool isAvailable() const override { return true; }
  std::string respond(const std::string&) override { return "\"The Robot Walks.\""; }
};

// Samples resampled by repeating (48 kHz from 16 kHz) and doubled into two
// channels, interleaved, as a stereo microphone at 48 kHz delivers them.
std::vector<float> asMicrophone(const std::vector<float>& samples16k) {
  std::vector<float> out;
  out.reserve(samples16k.size() * 3 * microphoneChannels);
  for (float sample : samples16k) {
    for (int i = 0; i < 3 * microphoneChannels; ++i) out.push_back(sample);
  }
  return out;
}

// The data size the WAV header states; written when the file is finished,
// zero before.
std::uint32_t headerDataBytes(const std::filesystem::path& wav) {
  std::ifstream file(wav, std::ios::binary);
  unsigned char bytes[4] = {};
  file.seekg(54);  // RIFF, fmt and fact chunks, then "data"
  if (!file.read(reinterpret_cast<char*>(bytes), sizeof bytes)) return 0;
  return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// A private sound server whose default input is a 48 kHz stereo virtual
// microphone and whose default output is a null sink; a recorder on it.
class RecorderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(startWithVirtualMicrophone(daemon, microphone, microphoneRate, microphoneChannels));
    ASSERT_NO_FATAL_FAILURE(addNullSpeakers(*daemon));
    transcriberServices.console = lines.printer();
    transcriberServices.locale = "en_US";
    services.console = lines.printer();
    services.titleModel = &titleModel;
  }

  // A stop's title request runs on the global pool, calls the title model
  // and sends its answer to the story: it must end before the model and the
  // story go with this fixture.
  void TearDown() override { EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(60000)); }

  Recorder& makeRecorder() {
    engine = std::make_shared<audio::CaptureEngine>();
    transcriber = std::make_unique<SpokenWordTranscriber>(StoryBinding(&story), transcriberServices);
    recorder = std::make_unique<Recorder>(engine, *transcriber, StoryBinding(&story), folder.path / "story.wav", services);
    return *recorder;
  }

  // Runs record() on a thread of its own; the future holds its outcome.
  std::future<void> startRecording() {
    std::future<void> outcome = std::async(std::launch::async, [this] { recorder->record(); });
    // Streaming has begun once the engine runs. Set-up loads the model: a
    // loaded machine may take many seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return engine->isRunning() || outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 60000));
    return outcome;
  }

  // Frames the recording file holds.
  std::uintmax_t framesInFile() const {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(recorder->url(), error);
    return error || size < 58 ? 0 : (size - 58) / (microphoneChannels * sizeof(float));
  }

  // Speaks into the microphone and waits until the recorder took all but
  // the last, unfinished tap buffer of it: `taken` counts the frames it took
  // so far (by default, those in the recording file).
  void speak(const std::vector<float>& samples16k, std::function<std::uintmax_t()> taken = {}) {
    if (!taken) taken = [this] { return framesInFile(); };
    ASSERT_TRUE(writeToPipeSource(microphone, asMicrophone(samples16k)));
    const auto frames = static_cast<std::uintmax_t>(samples16k.size() * 3);
    EXPECT_TRUE(QTest::qWaitFor([&] { return taken() >= frames - Recorder::tapFrames; }, 60000)) << taken();
  }

  TemporaryFolder folder;
  std::unique_ptr<PulseAudioDaemon> daemon;
  std::string microphone;
  LineCapture lines;
  Story story{QStringLiteral("Untitled")};
  TitleModel titleModel;
  SpokenWordTranscriber::Services transcriberServices;
  Recorder::Services services;
  std::shared_ptr<audio::CaptureEngine> engine;
  std::unique_ptr<SpokenWordTranscriber> transcriber;
  std::unique_ptr<Recorder> recorder;
};

TEST_F(RecorderTest, RecordsTheMicrophoneToAFinishedWavInItsOwnFormatAndTranscribesItIntoTheStory) {
  Recorder& subject = makeRecorder();
  std::future<void> recording = startRecording();
  ASSERT_TRUE(engine->isRunning());
  EXPECT_EQ(lines.lines(), (std::vector<std::string>{"record", "setUpTranscriber", "setUpTranscriber", "ensureModel",
                                                     "supported", "[en_US]"}));
  const std::vector<float> speech = speech_test::goForwardThenSilence();
  speak(speech);
  subject.stopRecording();
  ASSERT_EQ(recording.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  recording.get();

  const speech_test::SoxInfo info = speech_test::soxInfo(subject.url());
  EXPECT_EQ(info.rate, microphoneRate);
  EXPECT_EQ(info.channels, microphoneChannels);
  // Whole tap buffers of what was said; a remainder shorter than one buffer may be left out.
  const auto spoken = static_cast<long long>(speech.size() * 3);
  EXPECT_EQ(info.frames % Recorder::tapFrames, 0) << info.frames;
  EXPECT_GT(info.frames, spoken - 2 * static_cast<long long>(Recorder::tapFrames)) << info.frames;
  EXPECT_LE(info.frames, spoken + static_cast<long long>(Recorder::tapFrames)) << info.frames;

  ASSERT_TRUE(QTest::qWaitFor([&] { return story.title() == QStringLiteral("The Robot Walks"); }, 5000))
      << story.title().toStdString();
  EXPECT_EQ(story.text().characters, QStringLiteral("Go forward ten meters."));
  EXPECT_TRUE(story.isDone());
  EXPECT_EQ(story.url(), QUrl::fromLocalFile(QString::fromStdString(subject.url().string())));
}

// record() held after the engine started, before it took a buffer: the stop
// that comes then still lets it hand the speech over before the
// transcription finishes.
TEST_F(RecorderTest, AStopBeforeRecordTookAnyBufferStillTranscribesWhatWasCaptured) {
  Gate gate;  // opened before any assertion below can return early
  services.captureRunning = [&gate] { gate.pass(); };
  Recorder& subject = makeRecorder();
  std::future<void> recording = std::async(std::launch::async, [&subject] { subject.record(); });
  EXPECT_TRUE(gate.waitUntilReached(std::chrono::seconds(60)));
  EXPECT_TRUE(engine->isRunning());
  speak(speech_test::goForwardThenSilence());

  std::future<void> stopping = std::async(std::launch::async, [&subject] { subject.stopRecording(); });
  // The stop has finished the file, and with it the buffer stream.
  EXPECT_TRUE(QTest::qWaitFor([&] { return headerDataBytes(subject.url()) > 0; }, 10000));
  gate.open();
  ASSERT_EQ(stopping.wait_for(std::chrono::seconds(60)), std::future_status::ready);
  EXPECT_NO_THROW(stopping.get());
  ASSERT_EQ(recording.wait_for(std::chrono::seconds(60)), std::future_status::ready);
  EXPECT_NO_THROW(recording.get());

  ASSERT_TRUE(QTest::qWaitFor([&] { return story.title() == QStringLiteral("The Robot Walks"); }, 5000))
      << story.title().toStdString();
  EXPECT_EQ(story.text().characters, QStringLiteral("Go forward ten meters."));
}

TEST_F(RecorderTest, ASecondRecordingReplacesTheFirstFile) {
  Recorder& subject = makeRecorder();
  std::future<void> first = startRecording();
  speak(speech_test::goForwardThenSilence());
  subject.stopRecording();
  first.get();

  std::future<void> second = startRecording();
  speak(std::vector<float>(16000, 0.0f));  // one second
  subject.stopRecording();
  second.get();
  const speech_test::SoxInfo info = speech_test::soxInfo(subject.url());
  EXPECT_LE(info.frames, microphoneRate + static_cast<long long>(Recorder::tapFrames)) << info.frames;
  EXPECT_GT(info.frames, microphoneRate - 2 * static_cast<long long>(Recorder::tapFrames)) << info.frames;
}

TEST_F(RecorderTest, ADeniedMicrophoneIsSaidAndEndsTheRecordingAfterTheStoryGotItsUrl) {
  services.recordPermission = [] { return false; };
  Recorder& subject = makeRecorder();
  EXPECT_NO_THROW(subject.record());
  EXPECT_EQ(lines.lines(), (std::vector<std::string>{"record", "user denied mic permission"}));
  EXPECT_FALSE(engine->isRunning());
  EXPECT_FALSE(std::filesystem::exists(subject.url()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return story.url().has_value(); }, 2000));
}

TEST_F(RecorderTest, ALanguageNobodyTranscribesIsSaidAndItsFirstBufferEndsTheRecording) {
  transcriberServices.locale = "fr_FR";
  Recorder& subject = makeRecorder();
  std::future<void> recording = startRecording();
  speak(std::vector<float>(16000, 0.0f));
  try {
    recording.get();
    FAIL() << "a buffer of a language that is never transcribed was taken";
  } catch (const sayline::TranscriptionError& error) {
    EXPECT_EQ(error.kind(), sayline::TranscriptionError::Case::invalidAudioDataType);
  }
  EXPECT_EQ(lines.count("localeNotSupported"), 1);
  // Capture goes on until the recording is stopped.
  EXPECT_TRUE(engine->isRunning());
  EXPECT_NO_THROW(subject.stopRecording());
  EXPECT_FALSE(engine->isRunning());
}

TEST_F(RecorderTest, BuffersThatCannotBeWrittenAreSaidAndStillReachTheTranscriber) {
  engine = std::make_shared<audio::CaptureEngine>();
  transcriber = std::make_unique<SpokenWordTranscriber>(StoryBinding(&story), transcriberServices);
  recorder = std::make_unique<Recorder>(engine, *transcriber, StoryBinding(&story), "/dev/full", services);
  std::future<void> recording = startRecording();
  // Each buffer the file refuses is said once.
  speak(speech_test::goForwardThenSilence(), [this] { return lines.count("file writing error: ") * Recorder::tapFrames; });
  recorder->stopRecording();
  EXPECT_NO_THROW(recording.get());
  EXPECT_GE(lines.count("file writing error: "), 1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return story.text().characters == QStringLiteral("Go forward ten meters."); }, 5000))
      << story.text().characters.toStdString();
}

TEST_F(RecorderTest, PlaysTheRecordingBackToTheEndAndSaysWhenItCannot) {
  Recorder& subject = makeRecorder();
  subject.playRecording();  // nothing recorded yet
  EXPECT_EQ(subject.playerNode(), nullptr);

  std::future<void> recording = startRecording();
  speak(std::vector<float>(16000, 0.0f));
  subject.stopRecording();
  recording.get();

  subject.playRecording();
  ASSERT_NE(subject.playerNode(), nullptr);
  EXPECT_TRUE(subject.playerNode()->isPlaying());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !subject.playerNode()->isPlaying(); }, 10000));
  EXPECT_EQ(lines.count("error"), 0);

  daemon->kill();
  subject.playRecording();
  EXPECT_EQ(lines.count("error"), 1);
}

}  // namespace
