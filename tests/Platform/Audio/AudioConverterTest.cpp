// Rate conversion of a device's audio in capture-sized buffers: the buffers
// must join as if the whole signal had been converted at once.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "Platform/Audio/AudioConverter.h"

namespace {

using platform::audio::AudioConverter;
using platform::audio::AudioFormat;
using platform::audio::PCMBuffer;

constexpr std::uint32_t tapFrames = 4096;
const AudioFormat speechFormat{16000.0, 1};

// A 440 Hz tone at amplitude 0.5, in every channel.
std::vector<std::vector<float>> tone(const AudioFormat& format, std::size_t frames) {
  // One plane is computed and then copied for each channel, so stereo input carries the same
  // samples on both sides.
  std::vector<float> plane(frames);
  for (std::size_t i = 0; i < frames; ++i)
    plane[i] = 0.5f * static_cast<float>(std::sin(2.0 * std::numbers::pi * 440.0 * static_cast<double>(i) / format.sampleRate));
  return std::vector<std::vector<float>>(format.channelCount, plane);
}

PCMBuffer slice(const AudioFormat& format, const std::vector<std::vector<float>>& planes, std::size_t offset, std::size_t count) {
  std::vector<std::vector<float>> part;
  // Copies the range, so offset + count must not pass the end of a plane.
  for (const auto& plane : planes)
    part.emplace_back(plane.begin() + static_cast<std::ptrdiff_t>(offset), plane.begin() + static_cast<std::ptrdiff_t>(offset + count));
  return *PCMBuffer::adopt(format, std::move(part));
}

// Output frames needed for an input of this length, rounded up so a fractional frame still has
// room: 4096 frames at 48000 Hz give 1365.33, so 1366, and at 44100 Hz 1486.08, so 1487.
std::uint32_t roundedUp(std::size_t frames, double from) {
  return static_cast<std::uint32_t>(std::ceil(static_cast<double>(frames) * speechFormat.sampleRate / from));
}

struct DeviceCase {
  const char* name;
  AudioFormat device;
};

class ConversionInBuffers : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(ConversionInBuffers, JoinsWithoutSeamsAndMatchesOneWholeConversion) {
  const AudioFormat device = GetParam().device;
  // Twenty seconds of signal: 960000 frames at 48000 Hz, which should become 320000 at 16000 Hz.
  const std::size_t total = static_cast<std::size_t>(20 * device.sampleRate);
  const auto signal = tone(device, total);

  auto whole = AudioConverter::make(device, speechFormat);
  ASSERT_TRUE(whole);
  auto all = PCMBuffer::make(speechFormat, roundedUp(total, device.sampleRate));
  whole->convertLast(slice(device, signal, 0, total), *all);
  // One frame short of the capacity is accepted, so 319999 of 320000 passes.
  ASSERT_GE(all->frameLength() + 1, all->frameCapacity()) << "a whole conversion keeps the filter's tail";

  auto streaming = AudioConverter::make(device, speechFormat);
  std::vector<float> joined;
  for (std::size_t offset = 0; offset < total; offset += tapFrames) {
    // The total is no multiple of the buffer size, so the last buffer is shorter: at 48000 Hz, 234
    // full ones leave 1536 frames.
    const std::size_t count = std::min<std::size_t>(tapFrames, total - offset);
    auto out = PCMBuffer::make(speechFormat, roundedUp(count, device.sampleRate));
    // The same converter takes every buffer, as its state has to carry across the edges. This is
    // convert, not convertLast, so the end of the signal stays inside and joined comes out shorter
    // than the whole conversion.
    streaming->convert(slice(device, signal, offset, count), *out);
    joined.insert(joined.end(), out->channelData(0), out->channelData(0) + out->frameLength());
  }
  // All but the filter's delay has come out, and less than a buffer waits.
  ASSERT_GT(joined.size(), all->frameLength() - 800);
  EXPECT_LT(streaming->heldFrames(), roundedUp(tapFrames, device.sampleRate));

  float worst = 0.0f;
  std::size_t where = 0;
  // Frames are compared at equal indices with no realignment, so a frame lost or repeated at one
  // edge would shift all that follow and show up as a large difference.
  for (std::size_t i = 0; i < joined.size(); ++i) {
    const float difference = std::abs(joined[i] - all->channelData(0)[i]);
    if (difference > worst) {
      worst = difference;
      where = i;
    }
  }
  // The tone peaks at 0.5, so the limit is 0.02 percent of that. The edge spacing in the message
  // helps tell a seam from a general error: a worst frame near a multiple of it points to the
  // joins.
  EXPECT_LT(worst, 1e-4f) << "at output frame " << where << " (buffer edges fall every "
                          << tapFrames * speechFormat.sampleRate / device.sampleRate << " frames)";
}

// 48000 to 16000 is an exact 3 to 1, while 44100 to 16000 is 441 to 160, so both simple and
// awkward ratios are covered. The names become part of the test names and must stay unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(Devices, ConversionInBuffers,
                         ::testing::Values(DeviceCase{"Mono44100", {44100.0, 1}}, DeviceCase{"Stereo44100", {44100.0, 2}},
                                           DeviceCase{"Mono48000", {48000.0, 1}}, DeviceCase{"Stereo48000", {48000.0, 2}}),
                         [](const ::testing::TestParamInfo<DeviceCase>& info) { return std::string(info.param.name); });

TEST(AudioConverter, HoldsWhatDoesNotFitForTheNextBufferAndResetStartsAfresh) {
  const AudioFormat device{48000.0, 1};
  const auto signal = tone(device, 3 * tapFrames);
  auto converter = AudioConverter::make(device, speechFormat);
  auto small = PCMBuffer::make(speechFormat, 100);
  converter->convert(slice(device, signal, 0, tapFrames), *small);
  EXPECT_EQ(small->frameLength(), 100u);
  const std::size_t held = converter->heldFrames();
  // About 1365 frames come from this input and 100 were taken, so up to some 1265 can wait; the
  // low bound leaves room for the filter's delay.
  EXPECT_GT(held, 500u);

  auto roomy = PCMBuffer::make(speechFormat, 4 * tapFrames);
  converter->convert(slice(device, signal, tapFrames, tapFrames), *roomy);
  // The second 4096 input frames add about 1365 more. The filter's delay was already paid by the
  // first buffer, so it isn't subtracted again.
  EXPECT_GE(roomy->frameLength(), held + 1365) << "held frames come first, then the new ones";
  EXPECT_EQ(converter->heldFrames(), 0u);

  // Converting into the small buffer again leaves a surplus, so that reset has something to drop.
  converter->convert(slice(device, signal, 0, tapFrames), *small);
  converter->reset();
  EXPECT_EQ(converter->heldFrames(), 0u);
}

}  // namespace
