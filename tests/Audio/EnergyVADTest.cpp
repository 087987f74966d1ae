// Frame decisions by energy and what the detector base makes of them.

#include <gtest/gtest.h>

#include "Kestrun/Audio/AudioProcessor.h"
#include "Kestrun/Audio/EnergyVAD.h"

using kestrun::EnergyVAD;
using kestrun::SampleRange;

namespace {

// Frames of 1,600 samples at the given levels.
std::vector<float> frames(const std::vector<float>& levels, std::size_t frameLength = 1600) {
  std::vector<float> samples;
  // The level is constant within a frame, so the frame's average magnitude is the level itself.
  for (const float level : levels) samples.insert(samples.end(), frameLength, level);
  return samples;
}

TEST(EnergyVAD, GivesOneDecisionPerStartedFrame) {
  const EnergyVAD vad;
  EXPECT_EQ(vad.voiceActivity(std::vector<float>(16000, 0.5f)).size(), 10u);
  // 16,001 samples are ten full frames and one extra sample, which gets an eleventh decision of
  // its own instead of being dropped.
  const auto decisions = vad.voiceActivity(std::vector<float>(16001, 0.5f));
  ASSERT_EQ(decisions.size(), 11u);
  EXPECT_TRUE(decisions[10]) << "the last frame holds one loud sample";
  EXPECT_TRUE(vad.voiceActivity({}).empty());
  EXPECT_TRUE(vad.calculateActiveChunks({}).empty());
}

TEST(EnergyVAD, AFrameAtTheThresholdIsUnvoiced) {
  const EnergyVAD vad(16000, 1600, 0, 0.02f);
  // The comparison is strict: 0.02 equals the threshold and stays unvoiced, while 0.0201 is
  // voiced.
  EXPECT_EQ(vad.voiceActivity(frames({0.02f, 0.0201f, 0.0199f})), (std::vector<bool>{false, true, false}));
}

TEST(EnergyVAD, RunsOfVoicedFramesBecomeOneRangeEach) {
  const EnergyVAD vad;
  // [false, true, true, false, true] over 8,000 samples.
  const auto samples = frames({0.0f, 0.5f, 0.5f, 0.0f, 0.5f});
  // Ranges are in samples with an exclusive end. Frames 1 and 2 merge into 1,600 to 4,800, and
  // frame 4 alone gives 6,400 to 8,000.
  EXPECT_EQ(vad.calculateActiveChunks(samples), (std::vector<SampleRange>{{1600, 4800}, {6400, 8000}}));
  EXPECT_EQ(kestrun::AudioProcessor::calculateNonSilentChunks(samples), (std::vector<SampleRange>{{1600, 4800}, {6400, 8000}}));
  // The last range is cut at the end of the array.
  const auto shorter = std::vector<float>(samples.begin(), samples.end() - 600);
  EXPECT_EQ(vad.calculateActiveChunks(shorter).back(), (SampleRange{6400, 7400}));
}

TEST(EnergyVAD, OverlapWidensTheMeasureButNotTheRange) {
  // Frame 1 is quiet on its own but loud within its 800 overlap samples.
  std::vector<float> samples = frames({0.0f, 0.0f, 0.5f});
  const EnergyVAD plain(16000, 1600, 0, 0.02f);
  const EnergyVAD overlapping(16000, 1600, 800, 0.02f);
  EXPECT_EQ(plain.voiceActivity(samples), (std::vector<bool>{false, false, true}));
  // Frame 1 covers 1,600 to 3,200, and the overlap extends its measure to 4,000, taking in 800
  // loud samples of frame 2. Frame 0 reaches only 2,400 and stays silent.
  EXPECT_EQ(overlapping.voiceActivity(samples), (std::vector<bool>{false, true, true}));
  // The range starts where voiced frame 1 starts and ends with frame 2 at 4,800; the 800 overlap
  // samples are added to neither end.
  EXPECT_EQ(overlapping.calculateActiveChunks(samples), (std::vector<SampleRange>{{1600, 4800}}));
  EXPECT_EQ(kestrun::AudioProcessor::calculateVoiceActivityInChunks(samples, 3, 1600, 800, 0.02f), (std::vector<bool>{false, true, true}));
}

TEST(VoiceActivityDetector, FindsTheLongestSilenceFirstOfEqualRuns) {
  const EnergyVAD vad;
  struct Case {
    std::vector<bool> decisions;
    std::optional<SampleRange> expected;
  };
  // Expected ranges count frames, not samples, with an exclusive end. In the first case frames 1-2
  // and 4-5 are equally long, so the earlier run, {1, 3}, wins; without a silent frame the result
  // is nullopt.
  const std::vector<Case> cases{
      {{true, false, false, true, false, false}, SampleRange{1, 3}},
      {{false, true}, SampleRange{0, 1}},
      {{true, true}, std::nullopt},
      {{}, std::nullopt},
      {{false, true, false, false, false, true, false}, SampleRange{2, 5}},
      {{true, false, false}, SampleRange{1, 3}},
  };
  for (const Case& c : cases) EXPECT_EQ(vad.findLongestSilence(c.decisions), c.expected);
}

TEST(VoiceActivityDetector, ConvertsFrameIndexesToSamplesAndSeconds) {
  const EnergyVAD vad;
  // The default frame is 1,600 samples at 16 kHz: 7 * 1,600 = 11,200 samples, or 0.7 s. The last
  // check depends on its own rate and frame length: 5 * 400 / 8,000 = 0.25 s.
  EXPECT_EQ(vad.voiceActivityIndexToAudioSampleIndex(7), 11200);
  EXPECT_FLOAT_EQ(vad.voiceActivityIndexToSeconds(7), 0.7f);
  EXPECT_FLOAT_EQ(EnergyVAD(8000, 400, 0, 0.02f).voiceActivityIndexToSeconds(5), 0.25f);
}

}  // namespace
