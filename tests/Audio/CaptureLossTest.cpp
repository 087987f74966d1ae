// Live capture that loses its source mid-capture, against a private
// PulseAudio server: the virtual microphone's module unloaded (a device
// unplugged) or the server killed. Capture must end with an error, not stall,
// the stream transcriber must stop with that error, and capture must start
// again once the source is back. Also: a refused microphone is one error line.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "Kestrun/Audio/AudioProcessor.h"
#include "Kestrun/Core/WhisperError.h"
#include "Kestrun/Transcription/AudioStreamTranscriber.h"
#include "Platform/Audio/InputDevices.h"
#include "Platform/Audio/RecordPermission.h"
#include "common/LogCapture.h"
#include "support/AudioTestData.h"
#include "support/PulseAudioDaemon.h"
#include "support/SoundServerSetUp.h"
#include "tests/Transcription/support/Fakes.h"

namespace {

using kestrun::AudioProcessor;
using kestrun::AudioStreamTranscriber;
using kestrun::Logging;
using kestrun::WhisperError;
using audio_test::waitFor;
using namespace std::chrono_literals;

// Runs the same capture scenarios for two ways of losing a source, chosen by the test parameter.
// Only loseSource and sourceReturns branch on it, so the test bodies stay the same for both. The
// fixture holds the sound server and the path of the pipe that feeds the microphone; speak writes
// samples into that pipe, and the tests then poll for up to 10 seconds, because capture runs
// alongside them. Some tests drive an AudioProcessor directly, while Transcriber runs the stream
// loop on a second thread so that a test can watch it end.
enum class Loss { moduleUnloaded, serverKilled };

struct LossCase {
  // Also used as the suffix of the test name, so it must be unique and hold only letters, digits
  // and underscores.
  std::string name;
  Loss loss;
};

// GoogleTest finds this function through argument-dependent lookup, so it has to stay in the
// namespace of LossCase. Failure messages then show the name instead of raw bytes.
void PrintTo(const LossCase& loss, std::ostream* out) { *out << loss.name; }

bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

class CaptureLoss : public ::testing::TestWithParam<LossCase> {
 protected:
  // A failed ASSERT only returns from the helper it stands in. The wrapper makes the caller return
  // as well, so a server that does not start keeps the test body from running.
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(startServer()); }

  // plugIn dereferences daemon_, so the server has to be started first.
  void startServer() {
    ASSERT_NO_FATAL_FAILURE(startSoundServer(daemon_));
    ASSERT_NO_FATAL_FAILURE(plugIn());
  }
  // Takes the path from the current daemon's runtime folder, so it must run again after a new
  // server starts; speak writes to whatever fifo_ holds.
  void plugIn() {
    fifo_ = daemon_->runtimeDir() + "/mic";
    ASSERT_TRUE(daemon_->addPipeSource("virtmic", fifo_));
  }

  // In the first case the server keeps running and only the microphone goes. In the second,
  // daemon_ still holds the object of the killed server until sourceReturns resets it.
  void loseSource() {
    if (GetParam().loss == Loss::moduleUnloaded)
      ASSERT_TRUE(daemon_->pactl({"unload-module", "module-pipe-source"}));
    else
      daemon_->kill();
  }
  void sourceReturns() {
    if (GetParam().loss == Loss::moduleUnloaded) {
      ASSERT_NO_FATAL_FAILURE(plugIn());
    } else {
      // The old daemon object is destroyed before a new server is started. startServer also plugs
      // the microphone in again, so this branch needs no plugIn of its own.
      daemon_.reset();
      ASSERT_NO_FATAL_FAILURE(startServer());
    }
  }

  void speak(std::size_t samples) { ASSERT_TRUE(writeToPipeSource(fifo_, std::vector<float>(samples, 0.25f))); }

  std::unique_ptr<PulseAudioDaemon> daemon_;
  std::string fifo_;
};

TEST_P(CaptureLoss, EndsCaptureWithAnErrorKeepsTheSamplesAndAStartWorksWhenTheSourceIsBack) {
  LogCapture log(Logging::LogLevel::error);
  AudioProcessor processor;
  processor.startRecordingLive(platform::audio::inputDeviceId("virtmic"));
  ASSERT_NO_FATAL_FAILURE(speak(3200));
  // All 3,200 samples must have arrived before the source is lost, because the test later asks for
  // exactly that count.
  ASSERT_TRUE(waitFor([&] { return processor.audioSamples().size() >= 3200; }, 10s));

  ASSERT_NO_FATAL_FAILURE(loseSource());
  // The end of recording is the sign that the loss was noticed, so captureError is read only after
  // it.
  ASSERT_TRUE(waitFor([&] { return !processor.isRecording(); }, 10s)) << "capture stalls as if still recording";
  const std::exception_ptr lost = processor.captureError();
  ASSERT_TRUE(lost);
  std::string message;
  try {
    std::rethrow_exception(lost);
  } catch (const WhisperError& error) {
    EXPECT_EQ(error.kind(), WhisperError::Kind::microphoneUnavailable);
    message = error.message();
  }
  EXPECT_TRUE(startsWith(message, "Recording from virtmic ended: ")) << message;
  // Comparing the whole list also rules out any other error line up to this point.
  EXPECT_EQ(log.lines(), std::vector<std::string>{message}) << "the loss is logged once";
  EXPECT_EQ(processor.audioSamples().size(), 3200u) << "what was captured stays readable";
  processor.stopRecording();
  EXPECT_TRUE(processor.captureError()) << "a stop leaves the loss readable";

  ASSERT_NO_FATAL_FAILURE(sourceReturns());
  processor.startRecordingLive(platform::audio::inputDeviceId("virtmic"));
  EXPECT_TRUE(processor.isRecording());
  // stopRecording kept the error, but a new start clears it.
  EXPECT_FALSE(processor.captureError());
  ASSERT_NO_FATAL_FAILURE(speak(1600));
  EXPECT_TRUE(waitFor([&] { return processor.audioSamples().size() >= 1600; }, 10s));
  processor.stopRecording();
}

TEST_P(CaptureLoss, ResumingOnTheSameDeviceRecordsAgainOnceTheSourceIsBack) {
  AudioProcessor processor;
  const auto mic = platform::audio::inputDeviceId("virtmic");
  processor.startRecordingLive(mic);
  ASSERT_NO_FATAL_FAILURE(speak(1600));
  ASSERT_TRUE(waitFor([&] { return processor.audioSamples().size() >= 1600; }, 10s));
  ASSERT_NO_FATAL_FAILURE(loseSource());
  ASSERT_TRUE(waitFor([&] { return !processor.isRecording(); }, 10s));

  ASSERT_NO_FATAL_FAILURE(sourceReturns());
  processor.resumeRecordingLive(mic);
  EXPECT_TRUE(processor.isRecording());
  EXPECT_FALSE(processor.captureError());
  ASSERT_NO_FATAL_FAILURE(speak(1600));
  // 3,200 is the 1,600 from before the loss plus the 1,600 just spoken; a capture that began
  // afresh would stop at 1,600.
  EXPECT_TRUE(waitFor([&] { return processor.audioSamples().size() >= 3200; }, 10s)) << "resume keeps the earlier samples";
  processor.stopRecording();
}

// A transcriber whose stages are stand-ins; with the voice check on and no
// speech fed, its loop only waits, so capture is all that can end it.
struct Transcriber {
  fakes::Stages stages;
  // stages and processor must stay declared ahead of stream: members are initialised in
  // declaration order, and the initialiser of stream uses both.
  std::shared_ptr<AudioProcessor> processor = std::make_shared<AudioProcessor>();
  AudioStreamTranscriber stream{stages.encoder, stages.features, stages.seeker, stages.decoder, fakes::tokenizer(), processor,
                                kestrun::DecodingOptions(), 2, 0.3f, 60, true};
  std::future<void> loop;

  // Call it again only once the previous loop has ended, since replacing a future from std::async
  // waits for its task.
  void start() {
    loop = std::async(std::launch::async, [this] { stream.startStreamTranscription(); });
  }
  // start returns before the loop is under way, so tests poll this as the ready signal. It asks
  // both the processor and the stream's own state.
  bool recording() const { return processor->isRecording() && stream.state().isRecording; }
  // The stop comes before the wait, or a running loop would block it for ever. After get() or
  // without a start the future is not valid and must not be waited on. The wait also keeps stream
  // alive until the loop has left it.
  ~Transcriber() {
    stream.stopStreamTranscription();
    if (loop.valid()) loop.wait();
  }
};

TEST_P(CaptureLoss, StopsTheStreamTranscriberWithTheErrorAndARestartRecordsAgain) {
  LogCapture log(Logging::LogLevel::error);
  Transcriber transcriber;
  transcriber.start();
  ASSERT_TRUE(waitFor([&] { return transcriber.recording(); }, 10s));

  ASSERT_NO_FATAL_FAILURE(loseSource());
  // The bounded wait comes before get(), which would block without limit on a loop that does not
  // end.
  ASSERT_EQ(transcriber.loop.wait_for(10s), std::future_status::ready) << "the loop waits for speech for ever";
  // The loss reaches the user through the log, while startStreamTranscription returns normally;
  // get() would rethrow an exception from the loop's thread here.
  EXPECT_NO_THROW(transcriber.loop.get());
  EXPECT_FALSE(transcriber.stream.state().isRecording);
  EXPECT_FALSE(transcriber.processor->isRecording());
  const auto lines = log.lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& line) { return startsWith(line, "Error: Recording from the default input ended: "); }),
            1)
      << ::testing::PrintToString(lines);

  ASSERT_NO_FATAL_FAILURE(sourceReturns());
  transcriber.start();
  ASSERT_TRUE(waitFor([&] { return transcriber.recording(); }, 10s));
  ASSERT_NO_FATAL_FAILURE(speak(1600));
  EXPECT_TRUE(waitFor([&] { return transcriber.processor->audioSamples().size() >= 1600; }, 10s));
  transcriber.stream.stopStreamTranscription();
  ASSERT_EQ(transcriber.loop.wait_for(10s), std::future_status::ready);
  const auto after = log.lines();
  EXPECT_EQ(after.size(), lines.size()) << "the restarted capture ends without an error: " << ::testing::PrintToString(after);
}

// Three parameterised tests with two losses each make six tests, with names ending in
// /ModuleUnloaded or /ServerKilled.
INSTANTIATE_TEST_SUITE_P(MidCapture, CaptureLoss,
                         ::testing::Values(LossCase{"ModuleUnloaded", Loss::moduleUnloaded},
                                           LossCase{"ServerKilled", Loss::serverKilled}),
                         [](const ::testing::TestParamInfo<LossCase>& info) { return info.param.name; });

TEST(StreamTranscriberPermission, ARefusedMicrophoneWritesOneErrorLineAndStartsNothing) {
  LogCapture log(Logging::LogLevel::error);
  Transcriber transcriber;
  platform::audio::setRecordPermissionProvider([] { return false; });
  // Called on this thread, not through start(), since a refused start has to return by itself. The
  // empty provider set next keeps the refusal from reaching later tests, as the setting is not
  // tied to this object.
  transcriber.stream.startStreamTranscription();
  platform::audio::setRecordPermissionProvider({});
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Microphone access was not granted."});
  EXPECT_FALSE(transcriber.stream.state().isRecording);
  EXPECT_FALSE(transcriber.processor->isRecording());
}

}  // namespace
