// The realtime stream transcriber on the generated "test" model, fed jfk.wav
// and a pause by a fake microphone at ten times real time.

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "Kestrun/Audio/AudioProcessor.h"
#include "Kestrun/Transcription/AudioStreamTranscriber.h"
#include "support/FakeMicrophone.h"
#include "support/RealStages.h"

namespace kestrun {
namespace {

using namespace std::chrono_literals;
using State = AudioStreamTranscriber::State;

TEST(StreamTranscription, TranscribesLiveSpeechPassByPass) {
  std::vector<float> source =
      AudioProcessor::loadAudioAsFloatArray((testmodels::sharedDir() / "data" / "jfk.wav").string());
  source.insert(source.end(), 2 * 16000, 0.f);
  const float seconds = static_cast<float>(source.size()) / 16000;
  // Rounds up so that a partial last buffer counts: 208000 samples make 130 buffers of 1600,
  // 208001 make 131.
  const std::size_t buffers = (source.size() + 1599) / 1600;

  const auto& stages = realstages::shared();
  auto microphone = std::make_shared<fakes::FakeMicrophone>(source, 10ms);
  // The callback may run on another thread than the test's, so the states are filled and read
  // under this lock. Both are declared before the transcriber, whose callback refers to them, and
  // so outlive it.
  std::mutex mutex;
  std::vector<State> states;
  AudioStreamTranscriber transcriber(stages.encoder, stages.features, stages.seeker, stages.decoder, fakes::tokenizer(),
                                     microphone, DecodingOptions({.language = "en"}), 2, 0.3f, 60, true,
                                     [&](const State&, const State& after) {
                                       std::lock_guard lock(mutex);
                                       states.push_back(after);
                                     });
  // The call keeps its thread busy until the stream is stopped, so it gets one of its own. The
  // stop must come before the join, which would otherwise keep waiting.
  std::thread loop([&] { transcriber.startStreamTranscription(); });
  ASSERT_TRUE(microphone->waitUntilPlayed());
  std::this_thread::sleep_for(1500ms);  // passes over what is left
  transcriber.stopStreamTranscription();
  loop.join();

  const State state = transcriber.state();
  EXPECT_FALSE(state.isRecording);
  // One energy value is expected per delivered buffer, so a dropped buffer shows up here.
  EXPECT_EQ(state.bufferEnergy.size(), buffers);
  EXPECT_GT(state.lastBufferSize, 16000);
  EXPECT_LE(state.lastBufferSize, static_cast<int>(source.size()));

  std::lock_guard lock(mutex);
  // Decoding reported hypotheses, and every pass left a result behind.
  bool reported = false, resulted = false;
  // Both flags look across the whole history, since one matching state is enough. The waiting text
  // does not count as a hypothesis.
  for (const State& s : states) {
    reported = reported || (!s.currentText.empty() && s.currentText != AudioStreamTranscriber::waitingText);
    resulted = resulted || !s.unconfirmedSegments.empty() || !s.confirmedSegments.empty();
  }
  EXPECT_TRUE(reported);
  EXPECT_TRUE(resulted);
  // Confirmed segments only grow, in time order, inside the audio.
  std::size_t confirmed = 0;
  for (const State& s : states) {
    EXPECT_GE(s.confirmedSegments.size(), confirmed);
    confirmed = s.confirmedSegments.size();
  }
  for (std::size_t i = 0; i < state.confirmedSegments.size(); ++i) {
    const auto& segment = state.confirmedSegments[i];
    EXPECT_LE(segment.start, segment.end);
    EXPECT_LE(segment.end, seconds);
    // Several segments can share one seek, so equality is allowed; the first has no predecessor to
    // compare with.
    if (i > 0) {
      EXPECT_GE(segment.seek, state.confirmedSegments[i - 1].seek);
    }
  }
  EXPECT_LE(state.lastConfirmedSegmentEndSeconds, seconds);
}

}  // namespace
}  // namespace kestrun
