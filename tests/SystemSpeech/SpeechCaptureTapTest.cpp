/*
 * Feeds a generated tone to a speech capture tap at three device rates and checks the start times
 * of the 16 kHz inputs it hands on. Buffers go through the tap's converter into an input stream,
 * which is read back only after it has been finished. Buffers that follow on must join exactly, an
 * overlapping start must be moved and logged, and a gap must be kept.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "Platform/Audio/AudioConverter.h"
#include "Platform/Speech/AnalyzerInputStream.h"
#include "Sayline/SystemSpeech/SpeechCaptureTap.h"
#include "common/qt/LineCapture.h"

namespace sp = platform::speech;
namespace audio = platform::audio;

namespace {

constexpr std::uint32_t captureTapFrames = 4096;
const char* const glitchLine = "⚠️ CoreAudio Glitch Intercepted!";

// A capture device's rate, and the tap that converts its buffers to 16 kHz.
class SpeechCaptureTapTest : public ::testing::TestWithParam<double> {
 protected:
  SpeechCaptureTapTest()
      : device{GetParam(), 1},
        input(sp::AnalyzerInputStream::make()),
        tap(input, audio::AudioConverter::make(device, audio::AudioFormat{16000.0, 1}), lines.printer()) {}

  // The next `captureTapFrames` frames of a 440 Hz tone, from device frame `start`.
  audio::PCMBuffer tone(std::int64_t start) const {
    std::vector<float> plane(captureTapFrames);
    for (std::uint32_t i = 0; i < captureTapFrames; ++i) {
      // The phase comes from the absolute device frame, not from i alone, so tones made for
      // adjoining starts continue one another without a jump.
      plane[i] = 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * 440 * static_cast<double>(start + i) / device.sampleRate));
    }
    return *audio::PCMBuffer::adopt(device, {std::move(plane)});
  }

  // What the tap handed on, in order.
  std::vector<sp::AnalyzerInput> handedOn() {
    // Gives the loop below an end to reach, so call this once, after the last buffer has been fed.
    input->finish();
    std::vector<sp::AnalyzerInput> all;
    while (auto next = input->next()) all.push_back(std::move(*next));
    return all;
  }

  // Members are initialized in declaration order, and the tap's initializer uses the three above
  // it, so the tap must stay last.
  audio::AudioFormat device;
  LineCapture lines;
  std::shared_ptr<sp::AnalyzerInputStream> input;
  sayline::SpeechCaptureTap tap;
};

TEST_P(SpeechCaptureTapTest, BuffersThatFollowOnTheDeviceClockAreNoOverlapAndJoinWithoutASeam) {
  // Whole buffers in four seconds, rounded down: 48000 Hz gives 46.875, so 46, and 16000 Hz gives
  // 15.
  const auto buffers = static_cast<std::int64_t>(4 * device.sampleRate / captureTapFrames);
  for (std::int64_t i = 0; i < buffers; ++i) tap.tapBuffer(tone(i * captureTapFrames));
  EXPECT_EQ(lines.count(glitchLine), 0);

  const std::vector<sp::AnalyzerInput> inputs = handedOn();
  ASSERT_FALSE(inputs.empty());
  sp::MediaTime end = sp::MediaTime::zero();
  for (const sp::AnalyzerInput& converted : inputs) {
    EXPECT_EQ(converted.bufferStartTime, end);
    end = converted.bufferStartTime + sp::MediaTime(static_cast<std::int64_t>(converted.buffer.size()), 16000);
  }
  // The time line keeps step with the device's clock, short of what the
  // converter still holds.
  const double deviceSeconds = static_cast<double>(buffers * captureTapFrames) / device.sampleRate;
  EXPECT_LE(end.seconds(), deviceSeconds);
  EXPECT_GT(end.seconds(), deviceSeconds - 0.05);
  EXPECT_EQ(tap.lastValidEndTime(), end);
}

TEST_P(SpeechCaptureTapTest, AStartTheDeviceReportsBeforeThePreviousEndIsMovedToIt) {
  tap.feed(tone(0), 0);
  tap.feed(tone(captureTapFrames), captureTapFrames);
  const sp::MediaTime previousEnd = tap.lastValidEndTime();
  const double early = 2 * captureTapFrames - device.sampleRate / 100;  // 10 ms before the previous buffer ended
  tap.feed(tone(static_cast<std::int64_t>(early)), early);
  EXPECT_EQ(lines.count(glitchLine), 1);
  EXPECT_EQ(lines.count("   -> Overlap amount: 0.01s"), 1) << ::testing::PrintToString(lines.lines());

  // A gap stays a gap.
  const double later = early + captureTapFrames + device.sampleRate;
  tap.feed(tone(static_cast<std::int64_t>(later)), later);
  EXPECT_EQ(lines.count(glitchLine), 1);

  const std::vector<sp::AnalyzerInput> inputs = handedOn();
  ASSERT_EQ(inputs.size(), 4u);
  EXPECT_EQ(inputs[2].bufferStartTime, previousEnd);
  // At 48000 Hz, early is 8192 - 480 = 7712 and later is 7712 + 4096 + 48000 = 59808, which is
  // 1.246 s, or 19936 ticks of 1/16000 s. The earlier correction must not shift this start.
  EXPECT_EQ(inputs[3].bufferStartTime, sp::MediaTime::fromSeconds(later / device.sampleRate, 16000));
}

INSTANTIATE_TEST_SUITE_P(DeviceRates, SpeechCaptureTapTest, ::testing::Values(16000.0, 44100.0, 48000.0),
                         [](const ::testing::TestParamInfo<double>& info) {
                           // Test names allow no dot, so the rate is cut to an integer first:
                           // 44100.0 becomes 44100Hz.
                           return std::to_string(static_cast<int>(info.param)) + "Hz";
                         });

}  // namespace
