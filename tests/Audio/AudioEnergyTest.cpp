// Energy entries of captured buffers and the voice check over them, driven
// through processBuffer as the capture thread drives it.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Kestrun/Audio/AudioProcessor.h"
#include "common/LogCapture.h"

using kestrun::AudioProcessor;

namespace {

// 1600 samples are 0.1 s at 16 kHz, and a constant level makes the root mean square equal to the
// level itself, which keeps the decibel values easy to check: 0.01 is -40 dB.
std::vector<float> constant(float level, std::size_t count = 1600) { return std::vector<float>(count, level); }

TEST(AudioEnergy, TheFirstBufferAfterAStartHasNoRelativeEnergyWhateverItsLevel) {
  AudioProcessor processor;
  processor.processBuffer(constant(0.9f));
  const auto energy = processor.audioEnergy();
  ASSERT_EQ(energy.size(), 1u);
  // Relative energy is measured against earlier buffers, and the first has none, so it gets 0 even
  // at a high level.
  EXPECT_EQ(energy[0].rel, 0.0f);
  EXPECT_FLOAT_EQ(energy[0].avg, 0.9f);
}

TEST(AudioEnergy, RelativeEnergyLiesBetweenTheQuietestRecentBufferAndFullScale) {
  AudioProcessor processor;
  processor.processBuffer(constant(0.001f));  // -60 dB
  processor.processBuffer(constant(0.001f));  // at the reference: 0
  processor.processBuffer(constant(0.0001f)); // below it: 0
  // The reference is the quietest earlier buffer, now -80 dB, and the result is (level -
  // reference) / (0 - reference): (-30 + 80) / 80 = 0.625.
  processor.processBuffer(constant(0.0316228f));  // -30 dB against a -80 dB reference
  processor.processBuffer(constant(1.0f));    // full scale: 1
  const auto rel = processor.relativeEnergy();
  ASSERT_EQ(rel.size(), 5u);
  EXPECT_EQ(rel[1], 0.0f);
  EXPECT_EQ(rel[2], 0.0f);
  EXPECT_NEAR(rel[3], 50.0f / 80.0f, 1e-4f);
  EXPECT_FLOAT_EQ(rel[4], 1.0f);
}

TEST(AudioEnergy, AfterSilenceTheReferenceIsTheFloorOfMinus160Decibels) {
  AudioProcessor processor;
  // The logarithm of 0 has no finite value, so silence counts as -160 dB; the reference stays
  // finite and the next buffer gets a usable ratio.
  processor.processBuffer(constant(0.0f));
  processor.processBuffer(constant(0.01f));  // -40 dB: (−40 + 160) / 160
  EXPECT_NEAR(processor.relativeEnergy()[1], 0.75f, 1e-5f);
}

TEST(AudioEnergy, TheReferenceLooksBackTwentyBuffersOnly) {
  AudioProcessor processor;
  processor.processBuffer(constant(0.0001f));  // quiet, then pushed out of the window
  // Twenty buffers at -40 dB fill the window. Were the first one at -80 dB still in it, the last
  // would give (-20 + 80) / 80 = 0.75 instead of 0.5.
  for (int i = 0; i < 20; ++i) processor.processBuffer(constant(0.01f));
  processor.processBuffer(constant(0.1f));  // against 0.01 (-40 dB): (−20 + 40) / 40
  EXPECT_NEAR(processor.relativeEnergy().back(), 0.5f, 1e-5f);
}

TEST(AudioEnergy, EntriesHoldRootMeanSquareAndTheLargestAndSmallestMagnitude) {
  // Magnitudes count, not signs: -0.75 gives the maximum, where a signed search would find 0.5.
  // The squares add up to 0.885, and the root of a quarter of that is about 0.470.
  const auto energy = AudioProcessor::calculateEnergy(std::vector<float>{0.5f, -0.25f, 0.1f, -0.75f});
  EXPECT_FLOAT_EQ(energy.avg, std::sqrt((0.25f + 0.0625f + 0.01f + 0.5625f) / 4.0f));
  EXPECT_FLOAT_EQ(energy.max, 0.75f);
  EXPECT_FLOAT_EQ(energy.min, 0.1f);
  EXPECT_NEAR(AudioProcessor::calculateRelativeEnergy(constant(0.001f)), 0.0f, 1e-6f);        // -60 dB default reference
  EXPECT_NEAR(AudioProcessor::calculateRelativeEnergy(constant(0.0316228f)), 0.5f, 1e-4f);  // -30 dB
  EXPECT_NEAR(AudioProcessor::calculateRelativeEnergy(constant(0.1f), 0.01f), 0.5f, 1e-5f);
}

TEST(AudioEnergy, CallbackGetsEachBufferAndProgressIsLoggedEveryTwoSeconds) {
  LogCapture log(kestrun::Logging::LogLevel::debug);
  AudioProcessor processor;
  int calls = 0;
  // Resuming on the same (default) device without an engine only sets the callback.
  processor.resumeRecordingLive(std::nullopt, [&](const std::vector<float>& buffer) { calls += buffer.size() == 1600; });
  EXPECT_FALSE(processor.isRecording());
  // 40 buffers of 1600 samples make 64000, or four seconds, so the progress line is due at 32000
  // and at 64000.
  for (int i = 0; i < 40; ++i) processor.processBuffer(constant(0.5f));
  EXPECT_EQ(calls, 40);
  std::vector<std::string> progress;
  for (const auto& line : log.lines())
    if (line.rfind("Current audio size: ", 0) == 0) progress.push_back(line);
  ASSERT_EQ(progress.size(), 2u);
  // The four energies are relative, average, maximum and minimum; the first is 0.0 because the
  // level never rises above the reference.
  EXPECT_EQ(progress[0], "Current audio size: 32000 samples, most recent buffer: 1600 samples, most recent energy: (0.0, 0.5, 0.5, 0.5)");
  EXPECT_EQ(progress[1].substr(0, 30), "Current audio size: 64000 samp");
}

TEST(AudioEnergy, PurgeKeepsTheNewestSamplesAndAllEnergies) {
  AudioProcessor processor;
  std::vector<float> ramp(3200);
  // No two samples of the ramp are equal, so the comparisons show which samples were kept and not
  // just how many.
  for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 3200.0f;
  processor.processBuffer(std::vector<float>(ramp.begin(), ramp.begin() + 1600));
  processor.processBuffer(std::vector<float>(ramp.begin() + 1600, ramp.end()));
  processor.purgeAudioSamples(5000);
  EXPECT_EQ(processor.audioSamples().size(), 3200u);
  processor.purgeAudioSamples(100);
  EXPECT_EQ(processor.audioSamples(), std::vector<float>(ramp.end() - 100, ramp.end()));
  processor.purgeAudioSamples(0);
  EXPECT_TRUE(processor.audioSamples().empty());
  EXPECT_EQ(processor.relativeEnergy().size(), 2u);
}

TEST(AudioEnergy, DroppingFromTheFrontTakesExactlyTheCountAndKeepsAllEnergies) {
  AudioProcessor processor;
  std::vector<float> ramp(3200);
  for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 3200.0f;
  processor.processBuffer(std::vector<float>(ramp.begin(), ramp.begin() + 1600));
  processor.processBuffer(std::vector<float>(ramp.begin() + 1600, ramp.end()));
  // A negative count drops nothing; after that 100 of the 3200 go, which leaves 3100 for the
  // oversized request.
  EXPECT_EQ(processor.dropFirstAudioSamples(-5), 0);
  EXPECT_EQ(processor.dropFirstAudioSamples(100), 100);
  EXPECT_EQ(processor.audioSamples(), std::vector<float>(ramp.begin() + 100, ramp.end()));
  EXPECT_EQ(processor.dropFirstAudioSamples(5000), 3100) << "no more than is held";
  EXPECT_TRUE(processor.audioSamples().empty());
  EXPECT_EQ(processor.relativeEnergy().size(), 2u);
}

struct VoiceCase {
  const char* name;
  std::vector<float> energies;
  float seconds;
  bool expected;
};

// Indexes must be below count, since they are not checked here.
std::vector<float> withLoud(std::size_t count, std::vector<std::size_t> loudIndexes, float loud = 0.5f) {
  std::vector<float> values(count, 0.0f);
  for (const std::size_t index : loudIndexes) values[index] = loud;
  return values;
}

// There are ten entries a second. The table fits a window of the newest seconds * 10 entries, or
// as many as exist, of which the oldest max(10, window - 10) are examined: 25 gives 15, 15 gives
// 10, and ten or fewer are examined whole. A loud entry has to lie above the threshold, so one
// equal to it or NaN does not count.
TEST(VoiceCheck, ExaminesTheOlderPartOfTheNewAudioAsTheTableSays) {
  const std::vector<VoiceCase> cases{
      // 25 entries, 3 s: window of all 25, the oldest 15 examined.
      {"oldest examined entry", withLoud(25, {14}), 3.0f, true},
      {"newest ten never examined", withLoud(25, {15, 20, 24}), 3.0f, false},
      // 1.5 s: window of the last 15, only its oldest 10 examined.
      {"inside the oldest ten of fifteen", withLoud(25, {10, 19}), 1.5f, true},
      {"before the window", withLoud(25, {9}), 1.5f, false},
      {"in the last five of fifteen", withLoud(25, {20, 24}), 1.5f, false},
      // Ten or fewer: the whole window.
      {"short window, newest entry", withLoud(25, {24}), 1.0f, true},
      {"fewer entries than seconds", withLoud(5, {4}), 3.0f, true},
      {"less than a tenth of a second", withLoud(25, {24}), 0.05f, false},
      {"exactly the threshold", withLoud(25, {24}, 0.3f), 1.0f, false},
      {"not a number", withLoud(25, {24}, std::numeric_limits<float>::quiet_NaN()), 1.0f, false},
      {"no energies", {}, 2.0f, false},
  };
  for (const VoiceCase& c : cases)
    EXPECT_EQ(AudioProcessor::isVoiceDetected(c.energies, c.seconds, 0.3f), c.expected) << c.name;
}

}  // namespace
