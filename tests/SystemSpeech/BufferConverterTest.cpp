/*
 * Feeds BufferConverter synthetic 440 Hz tones and checks the capacity, length and format of what
 * comes back. The length checks push several buffers through one converter, because it keeps a
 * resampler between calls and the first outputs run short. Other tests look at that kept resampler
 * directly, to see when it is skipped, reused or replaced, and at the errors thrown when no
 * conversion is possible.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "Sayline/SystemSpeech/BufferConverter.h"

namespace audio = platform::audio;
using sayline::BufferConverter;

namespace {

const audio::AudioFormat analyzerFormat{16000.0, 1};

// A 440 Hz tone of `frames` frames in every channel.
std::shared_ptr<const audio::PCMBuffer> tone(const audio::AudioFormat& format, std::uint32_t frames) {
  // One plane per channel. The sine starts at phase 0 in each buffer, so buffers in a row do not
  // join into a seamless tone; the tests compare lengths and formats, not samples.
  std::vector<std::vector<float>> planes(format.channelCount, std::vector<float>(frames));
  for (auto& plane : planes) {
    for (std::uint32_t i = 0; i < frames; ++i) {
      plane[i] = 0.5f * static_cast<float>(std::sin(2.0 * std::numbers::pi * 440.0 * i / format.sampleRate));
    }
  }
  return std::make_shared<const audio::PCMBuffer>(*audio::PCMBuffer::adopt(format, std::move(planes)));
}

struct CapacityCase {
  const char* name;
  double sourceRate;
  std::uint32_t frames;
  // The frames times 16000 / sourceRate, rounded up: 4096 frames at 44.1 kHz give 1486.17, so
  // 1487.
  std::uint32_t capacity;
};

class ConversionCapacity : public ::testing::TestWithParam<CapacityCase> {};

TEST_P(ConversionCapacity, IsTheConvertedLengthRoundedUp) {
  const CapacityCase& row = GetParam();
  BufferConverter converter;
  // Four conversions go first through the same converter, so that the fifth, the measured one,
  // lies past the start of the stream.
  for (int i = 0; i < 4; ++i) converter.convertBuffer(tone({row.sourceRate, 2}, row.frames), analyzerFormat);
  const auto converted = converter.convertBuffer(tone({row.sourceRate, 2}, row.frames), analyzerFormat);
  EXPECT_EQ(converted->frameCapacity(), row.capacity);
  EXPECT_EQ(converted->format(), analyzerFormat);
  // Past the filter's delay at the stream's start, the converted audio fills
  // the buffer but for the rounding.
  EXPECT_GE(converted->frameLength() + 1, row.capacity);
}

INSTANTIATE_TEST_SUITE_P(Table, ConversionCapacity,
                         ::testing::Values(CapacityCase{"Frames4096At48kHz", 48000.0, 4096, 1366},
                                           CapacityCase{"Frames4096At44100Hz", 44100.0, 4096, 1487},
                                           CapacityCase{"Frames4800At48kHz", 48000.0, 4800, 1600},
                                           CapacityCase{"Frames4096At8kHz", 8000.0, 4096, 8192}),
                         [](const ::testing::TestParamInfo<CapacityCase>& info) { return std::string(info.param.name); });

TEST(BufferConverter, HandsBackABufferAlreadyInTheTargetFormatAsTheSameObject) {
  BufferConverter converter;
  const auto buffer = tone(analyzerFormat, 4096);
  // This compares the pointers, so a copy with equal samples would fail.
  EXPECT_EQ(converter.convertBuffer(buffer, analyzerFormat), buffer);
  EXPECT_EQ(converter.converter(), nullptr);
}

TEST(BufferConverter, KeepsItsConverterWhileBothFormatsStayTheSame) {
  BufferConverter converter;
  converter.convertBuffer(tone({48000.0, 2}, 4096), analyzerFormat);
  const audio::AudioConverter* first = converter.converter();
  ASSERT_NE(first, nullptr);
  converter.convertBuffer(tone({48000.0, 2}, 4096), analyzerFormat);
  EXPECT_EQ(converter.converter(), first);

  converter.convertBuffer(tone({48000.0, 2}, 4096), audio::AudioFormat{8000.0, 1});
  // The output format is checked rather than the address, since a rebuilt converter could be
  // allocated where the old one was.
  EXPECT_EQ(converter.converter()->outputFormat(), (audio::AudioFormat{8000.0, 1}));
}

TEST(BufferConverter, RebuildsItsConverterWhenTheSourceFormatChanges) {
  BufferConverter converter;
  converter.convertBuffer(tone({48000.0, 2}, 4800), analyzerFormat);

  // A tenth of a second at 44.1 kHz must stay a tenth of a second: read at
  // the old source rate it would shrink to 1470 frames.
  for (int i = 0; i < 4; ++i) converter.convertBuffer(tone({44100.0, 1}, 4410), analyzerFormat);
  const auto converted = converter.convertBuffer(tone({44100.0, 1}, 4410), analyzerFormat);
  EXPECT_EQ(converter.converter()->inputFormat(), (audio::AudioFormat{44100.0, 1}));
  // 4410 * 16000 / 44100 is exactly 1600; the length below may fall one frame short of it.
  EXPECT_EQ(converted->frameCapacity(), 1600u);
  EXPECT_GE(converted->frameLength(), 1599u);
}

TEST(BufferConverter, NamesWhyABufferCannotBeConverted) {
  BufferConverter converter;
  try {
    // A target rate of 0 fails while the converter is being built, the null buffer further down as
    // a conversion. FAIL returns from the test, so a missing exception here also skips the second
    // half.
    converter.convertBuffer(tone({48000.0, 1}, 64), audio::AudioFormat{0.0, 1});
    FAIL() << "converted to a format without a rate";
  } catch (const BufferConverter::Error& error) {
    EXPECT_EQ(error.kind(), BufferConverter::Error::Case::failedToCreateConverter);
    EXPECT_STREQ(error.what(), "failedToCreateConverter");
  }
  try {
    converter.convertBuffer(nullptr, analyzerFormat);
    FAIL() << "converted no buffer";
  } catch (const BufferConverter::Error& error) {
    EXPECT_EQ(error.kind(), BufferConverter::Error::Case::conversionFailed);
  }
}

}  // namespace
