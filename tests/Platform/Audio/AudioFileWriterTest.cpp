/*
 * Writes short WAV files into a temporary folder and opens them again, so that what counts is the
 * content on disk and not what the writer reports about itself. The buffers hold a ramp that gives
 * each frame its own value, which exposes lost, repeated or swapped samples. A written file has to
 * be finished, by close() or by the writer's destruction, before a reader opens it. Other cases
 * cover descriptor inheritance, refused buffers and failing disks, where errors arrive as
 * AudioError.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Platform/Audio/AudioError.h"
#include "Platform/Audio/AudioFileReader.h"
#include "Platform/Audio/AudioFileWriter.h"
#include "common/InheritableDescriptors.h"
#include "support/AudioTestData.h"
#include "support/PulseAudioDaemon.h"

namespace audio = platform::audio;

namespace {

const audio::AudioFormat stereo48k{48000.0, 2};

// A stereo buffer whose left channel counts up from `first` and whose right
// channel is its negative.
audio::PCMBuffer counting(std::uint32_t frames, float first) {
  std::vector<float> left(frames), right(frames);
  for (std::uint32_t i = 0; i < frames; ++i) {
    // Dividing by a power of two keeps these values exact in a float: frame 4096 becomes 0.0625
    // without rounding.
    left[i] = (first + static_cast<float>(i)) / 65536.0f;
    right[i] = -left[i];
  }
  return *audio::PCMBuffer::adopt(stereo48k, {std::move(left), std::move(right)});
}

TEST(AudioFileWriter, WritesBufferAfterBufferIntoOneFileThatReadsBackExactly) {
  audio_test::TempFolder folder;
  const std::string path = folder.file("take.wav");
  {
    audio::AudioFileWriter writer(path, stereo48k);
    writer.write(counting(4096, 0));
    // The second ramp starts where the first ended, so the file should hold one unbroken count
    // across the seam at frame 4096.
    writer.write(counting(1000, 4096));
    EXPECT_EQ(writer.length(), 5096u);
    writer.close();
    EXPECT_FALSE(writer.isOpen());
  }
  EXPECT_EQ(runProgram({"sox", path, "-n"}), 0);  // a header sox accepts
  audio::AudioFileReader reader(path);
  EXPECT_EQ(reader.processingFormat(), stereo48k);
  EXPECT_EQ(reader.length(), 5096);
  // The room for 6000 frames is more than the file has, so frameLength() shows how many were
  // really read.
  auto back = audio::PCMBuffer::make(stereo48k, 6000);
  reader.read(*back, 6000);
  ASSERT_EQ(back->frameLength(), 5096u);
  // Steps of 1019 land on 0, 1019, 2038, 3057, 4076 and 5095: the first frame, the last one, and
  // both sides of the seam.
  for (std::uint32_t i = 0; i < 5096; i += 1019) {
    EXPECT_FLOAT_EQ(back->channelData(0)[i], static_cast<float>(i) / 65536.0f);
    EXPECT_FLOAT_EQ(back->channelData(1)[i], -static_cast<float>(i) / 65536.0f);
  }
}

TEST(AudioFileWriter, OpenFileIsNotInheritedByProgramsTheAppStarts) {
  audio_test::TempFolder folder;
  const auto before = inheritableDescriptors();
  const audio::AudioFileWriter writer(folder.file("take.wav"), stereo48k);
  // The writer is still alive here, so its descriptor is open while the two sets are compared.
  EXPECT_EQ(inheritableDescriptors(), before);
}

TEST(AudioFileWriter, FinishesTheHeaderWhenDroppedWithoutClose) {
  audio_test::TempFolder folder;
  const std::string path = folder.file("dropped.wav");
  { audio::AudioFileWriter(path, stereo48k).write(counting(2048, 0)); }
  EXPECT_EQ(audio::AudioFileReader(path).length(), 2048);
}

TEST(AudioFileWriter, RefusesBuffersItCannotHoldAndKeepsWhatItHas) {
  audio_test::TempFolder folder;
  const std::string path = folder.file("refusing.wav");
  audio::AudioFileWriter writer(path, stereo48k);
  writer.write(counting(100, 0));
  // Rate and length match the accepted buffer, which leaves the channel count as the only reason
  // to refuse.
  const auto mono = *audio::PCMBuffer::make({48000.0, 1}, 100);
  EXPECT_THROW(writer.write(mono), audio::AudioError);
  EXPECT_EQ(writer.length(), 100u);
  writer.close();
  EXPECT_THROW(writer.write(counting(100, 0)), audio::AudioError);
  EXPECT_EQ(audio::AudioFileReader(path).length(), 100);
}

TEST(AudioFileWriter, ReportsAFullDiskAndAMissingFolder) {
  audio_test::TempFolder folder;
  EXPECT_THROW(audio::AudioFileWriter(folder.file("missing/take.wav"), stereo48k), audio::AudioError);
  EXPECT_THROW(audio::AudioFileWriter(folder.file("take.wav"), audio::AudioFormat{0.0, 2}), audio::AudioError);
  // On Linux /dev/full can be opened but fails each write with "no space left", so the constructor
  // stays outside the expectation. The error may surface in write() or only in close().
  audio::AudioFileWriter full("/dev/full", stereo48k);
  EXPECT_THROW(
      {
        full.write(counting(4096, 0));
        full.close();
      },
      audio::AudioError);
}

}  // namespace
