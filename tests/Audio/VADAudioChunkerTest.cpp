// Cutting long audio at silences, and moving chunk results back into place.

#include <gtest/gtest.h>

#include <algorithm>

#include "Kestrun/Audio/EnergyVAD.h"
#include "Kestrun/Audio/VADAudioChunker.h"
#include "Kestrun/Core/WhisperError.h"
#include "common/LogCapture.h"

using kestrun::AudioChunk;
using kestrun::VADAudioChunker;

namespace {

// Loud audio with silent frames [silentFrom, silentTo) counted in 1,600-sample frames from `base`.
std::vector<float> loudWithSilence(int count, int base = 0, int silentFrom = 0, int silentTo = 0) {
  std::vector<float> samples(static_cast<std::size_t>(count), 0.5f);
  // Both ends are capped at the sample count, so a silent range past the end cannot make the fill
  // write outside the vector. With the defaults both are 0 and the audio stays loud throughout.
  const int from = std::min(base + silentFrom * 1600, count);
  const int to = std::min(base + silentTo * 1600, count);
  std::fill(samples.begin() + from, samples.begin() + to, 0.0f);
  return samples;
}

// A chunk's place in the audio in samples, end exclusive. The stream operator lets a failed
// comparison print readable positions.
struct Span {
  int start;
  int end;
  friend bool operator==(const Span&, const Span&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Span& s) { return out << "(" << s.start << ", " << s.end << ")"; }
};

// Reduces chunks to their positions and checks on the way that each holds the very samples found
// at its offset, so comparing spans covers the content too. The chunks must lie inside the audio:
// the comparison reads on from the offset without a bounds check.
std::vector<Span> spans(const std::vector<AudioChunk>& chunks, const std::vector<float>& audio) {
  std::vector<Span> result;
  for (const AudioChunk& chunk : chunks) {
    const int end = chunk.seekOffsetIndex + static_cast<int>(chunk.audioSamples.size());
    EXPECT_TRUE(std::equal(chunk.audioSamples.begin(), chunk.audioSamples.end(), audio.begin() + chunk.seekOffsetIndex));
    result.push_back({chunk.seekOffsetIndex, end});
  }
  return result;
}

std::vector<std::string> chunkLines(const LogCapture& log) {
  std::vector<std::string> lines;
  for (const auto& line : log.lines())
    if (line.rfind("Found chunk from ", 0) == 0) lines.push_back(line);
  return lines;
}

// Exactly 480,000 samples still count as fitting, so the audio comes back whole and nothing is
// logged, even at debug level.
TEST(VADAudioChunker, AudioThatFitsOneWindowIsOneChunk) {
  LogCapture log(kestrun::Logging::LogLevel::debug);
  VADAudioChunker chunker;
  const auto audio = loudWithSilence(480000);
  const auto chunks = chunker.chunkAll(audio, 480000, std::nullopt);
  ASSERT_EQ(chunks.size(), 1u);
  EXPECT_EQ(chunks[0].seekOffsetIndex, 0);
  EXPECT_EQ(chunks[0].audioSamples, audio);
  EXPECT_TRUE(log.lines().empty());
}

TEST(VADAudioChunker, CutsInTheMiddleOfTheLongestSilenceOfTheSecondHalf) {
  struct Case {
    const char* name;
    int count;
    int silentFrom, silentTo;  // frames after the half (240,000)
    std::vector<Span> expected;
  };
  // Silence is counted in frames of 1,600 samples. The cut falls at the run's first frame plus
  // half its length, rounded down: frames 100 to 110 give 240,000 + 105 * 1,600 = 408,000, while a
  // single frame gives 100 + 0 and so 400,000. One sample over 480,000 is enough to force a cut.
  const std::vector<Case> cases{
      {"ten silent frames", 480001, 100, 110, {{0, 408000}, {408000, 480001}}},
      {"one silent frame cuts at its start", 480001, 100, 101, {{0, 400000}, {400000, 480001}}},
      {"two silent frames cut at the second", 480001, 100, 102, {{0, 401600}, {401600, 480001}}},
      {"first of equal runs", 480001 + 100000, 10, 12, {{0, 257600}, {257600, 580001}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto audio = loudWithSilence(c.count, 240000, c.silentFrom, c.silentTo);
    // The longer case alone gets a second silence, as long as the one at frames 10 to 12. A cut at
    // 240,000 + 11 * 1,600 = 257,600 shows that the earlier run wins a tie.
    if (c.count > 480001) std::fill(audio.begin() + 240000 + 50 * 1600, audio.begin() + 240000 + 52 * 1600, 0.0f);
    VADAudioChunker chunker;
    EXPECT_EQ(spans(chunker.chunkAll(audio, 480000, std::nullopt), audio), c.expected);
  }
}

TEST(VADAudioChunker, LogsEachChunkInSeconds) {
  LogCapture log(kestrun::Logging::LogLevel::debug);
  VADAudioChunker chunker;
  chunker.chunkAll(loudWithSilence(480001, 240000, 100, 110), 480000, std::nullopt);
  // Sample 408,000 is 25.5 s at 16 kHz; the end, 480,001, is a hair over 30 s and prints as 30.00.
  EXPECT_EQ(chunkLines(log), (std::vector<std::string>{"Found chunk from 0.00 to 25.50", "Found chunk from 25.50 to 30.00"}));
}

// A remainder no longer than the padding after a cut is left out rather than
// joined to the chunk before: joined, that chunk would be longer than one
// window and would have to be cut again.
TEST(VADAudioChunker, LeavesOutARemainderNoLongerThanThePadding) {
  LogCapture log(kestrun::Logging::LogLevel::debug);
  VADAudioChunker chunker;
  // Without any silence the cut falls at the window's end, which leaves one sample over.
  const auto audio = loudWithSilence(480001);
  EXPECT_EQ(spans(chunker.chunkAll(audio, 480000, std::nullopt), audio), (std::vector<Span>{{0, 480000}}));
  EXPECT_EQ(chunkLines(log), (std::vector<std::string>{"Found chunk from 0.00 to 30.00"}));

  // The limit is inclusive: 496,000 leaves exactly 16,000 samples, one second, and they are
  // dropped, while 496,001 leaves 16,001, which are kept.
  const auto longer = loudWithSilence(496000);
  EXPECT_EQ(spans(chunker.chunkAll(longer, 480000, std::nullopt), longer), (std::vector<Span>{{0, 480000}}));
  // A remainder longer than the padding is a chunk of its own.
  const auto padded = loudWithSilence(496001);
  EXPECT_EQ(spans(chunker.chunkAll(padded, 480000, std::nullopt), padded), (std::vector<Span>{{0, 480000}, {480000, 496001}}));
}

TEST(VADAudioChunker, NoChunkIsLongerThanTheLongestAllowed) {
  struct Case {
    const char* name;
    std::vector<float> audio;
  };
  // Silence in the first window's second half only; the last window has none.
  auto lastWindowLoud = loudWithSilence(1450000, 240000, 100, 110);
  // 1,450,000 samples are three windows plus 10,000, and the cut in silent frame 149 lands at
  // 478,400, leaving 11,600 of 490,000. Both remainders are below the padding of 16,000, where
  // joining them to the chunk before would break the limit.
  const std::vector<Case> cases{
      {"a steady tone just over one window", loudWithSilence(485000)},
      {"a steady tone ending just after three windows", loudWithSilence(1450000)},
      {"a silence early, none in the last window", lastWindowLoud},
      {"a silence cut that leaves less than the padding", loudWithSilence(490000, 240000, 149, 150)},
  };
  VADAudioChunker chunker;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto chunks = chunker.chunkAll(c.audio, 480000, std::nullopt);
    ASSERT_FALSE(chunks.empty());
    for (const AudioChunk& chunk : chunks) EXPECT_LE(chunk.audioSamples.size(), 480000u) << chunk.seekOffsetIndex;
    // A chunk cut again gives the same chunk back: it fits one window.
    for (const AudioChunk& chunk : chunks) EXPECT_EQ(chunker.chunkAll(chunk.audioSamples, 480000, std::nullopt).size(), 1u);
  }
}

TEST(VADAudioChunker, WorksWithinTheClipsOfTheOptions) {
  VADAudioChunker chunker;
  const auto audio = loudWithSilence(1000000);
  // Clips (0, 10 s) and (20 s, 30.5 s); the 40 s clip start closes at the end.
  kestrun::DecodingOptions options({.clipTimestamps = {0.0f, 10.0f, 20.0f, 30.5f, 40.0f}});
  // Seconds times 16,000 give the positions, so 30.5 s ends at 488,000. Each clip is shorter than
  // a window and comes out whole; the audio between clips appears in no chunk.
  EXPECT_EQ(spans(chunker.chunkAll(audio, 480000, options), audio),
            (std::vector<Span>{{0, 160000}, {320000, 488000}, {640000, 1000000}}));
  // A clip shorter than the padding gives no chunk.
  kestrun::DecodingOptions tiny({.clipTimestamps = {1.0f, 1.5f}});
  EXPECT_TRUE(chunker.chunkAll(audio, 480000, tiny).empty());
}

TEST(VADAudioChunker, AClipStartingOutsideTheAudioFails) {
  VADAudioChunker chunker;
  const auto audio = loudWithSilence(500000);
  kestrun::DecodingOptions negative({.clipTimestamps = {-5.0f, 10.0f}});
  // Caught by hand because both the kind and the message are checked. Without the explicit
  // failure, a call that returned normally would pass unnoticed.
  try {
    chunker.chunkAll(audio, 480000, negative);
    ADD_FAILURE() << "no error";
  } catch (const kestrun::WhisperError& error) {
    EXPECT_EQ(error.kind(), kestrun::WhisperError::Kind::audioProcessingFailed);
    EXPECT_EQ(error.message(), "startIndex is outside the buffer size");
  }
}

TEST(VADAudioChunker, UsesTheDetectorItIsGiven) {
  // A detector that hears silence only below a very high threshold finds
  // silence everywhere: the cut lands in the middle of the second half.
  auto deaf = std::make_shared<kestrun::EnergyVAD>(16000, 1600, 0, 0.9f);
  // The audio's level of 0.5 is under the detector's 0.9, so all 150 frames of the second half
  // count as silent and the cut is 240,000 + 75 * 1,600 = 360,000.
  VADAudioChunker chunker(16000, deaf);
  const auto audio = loudWithSilence(480001);
  EXPECT_EQ(spans(chunker.chunkAll(audio, 480000, std::nullopt), audio), (std::vector<Span>{{0, 360000}, {360000, 480001}}));
}

// Builds a result with times relative to its chunk's own start. The single word spans the same
// time as its segment, so a shift applied to one and not the other shows up.
kestrun::TranscriptionResult resultWith(float start, float end, std::string text) {
  kestrun::TranscriptionResult result;
  result.text = text;
  kestrun::TranscriptionSegment segment;
  segment.seek = 0;
  segment.start = start;
  segment.end = end;
  segment.text = text;
  segment.words = std::vector<kestrun::WordTiming>{{text, {1}, start, end, 0.9f}};
  result.segments.push_back(segment);
  return result;
}

TEST(AudioChunking, MovesEachChunksResultsToItsPlaceInTheAudio) {
  // Outcomes and chunks are matched by position, and the offsets are what counts here, so the
  // chunks carry no audio. Offset 408,000 is 25.5 s, added to both results of the second chunk: 1
  // s becomes 26.5 s and 4 s becomes 29.5 s.
  const std::vector<AudioChunk> chunks{{0, {}}, {408000, {}}};
  const auto moved = kestrun::AudioChunking::updateSeekOffsetsForResults(
      {{{resultWith(0.0f, 2.0f, "a")}, nullptr}, {{resultWith(1.0f, 3.0f, "b"), resultWith(4.0f, 5.0f, "c")}, nullptr}}, chunks);
  ASSERT_EQ(moved.size(), 3u);
  EXPECT_EQ(moved[0].seekTime, 0.0f);
  EXPECT_EQ(moved[0].segments[0].start, 0.0f);
  EXPECT_EQ(moved[1].seekTime, 25.5f);
  EXPECT_EQ(moved[1].segments[0].seek, 408000);
  EXPECT_FLOAT_EQ(moved[1].segments[0].start, 26.5f);
  EXPECT_FLOAT_EQ(moved[1].segments[0].end, 28.5f);
  EXPECT_FLOAT_EQ((*moved[1].segments[0].words)[0].start, 26.5f);
  EXPECT_FLOAT_EQ((*moved[1].segments[0].words)[0].end, 28.5f);
  EXPECT_EQ(moved[2].text, "c");
  EXPECT_FLOAT_EQ(moved[2].segments[0].start, 29.5f);
}

TEST(AudioChunking, AFailedChunkIsLoggedForDebuggingAndTheOtherChunksAreKept) {
  LogCapture log(kestrun::Logging::LogLevel::debug);
  const std::vector<AudioChunk> chunks{{0, {}}, {480000, {}}, {960000, {}}};
  const auto failure = std::make_exception_ptr(kestrun::WhisperError::transcriptionFailed("window 2 broke"));
  // The failure in the middle must not shift the pairing: "c" still takes the third chunk's
  // offset, 960,000 / 16,000 = 60 s. The logged number is the chunk's index from 0.
  const auto kept = kestrun::AudioChunking::updateSeekOffsetsForResults(
      {{{resultWith(0.0f, 1.0f, "a")}, nullptr}, {{}, failure}, {{resultWith(0.0f, 1.0f, "c")}, nullptr}}, chunks);
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].text, "a");
  EXPECT_EQ(kept[1].text, "c");
  EXPECT_FLOAT_EQ(kept[1].segments[0].start, 60.0f);
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Error transcribing chunk 1: window 2 broke"});
  // Chunks that heard nothing add nothing.
  EXPECT_TRUE(kestrun::AudioChunking::updateSeekOffsetsForResults({{{}, nullptr}}, {{0, {}}}).empty());
}

TEST(AudioChunking, WhenEveryChunkFailsTheListIsEmptyAndNothingIsLoggedAboveDebug) {
  const std::vector<AudioChunk> chunks{{0, {}}, {480000, {}}};
  const auto first = std::make_exception_ptr(kestrun::WhisperError::transcriptionFailed("first broke"));
  const auto second = std::make_exception_ptr(kestrun::WhisperError::transcriptionFailed("second broke"));
  {
    // The block ends this capture before the one at debug level begins. The same failures go
    // through both calls, so the log level is the sole difference.
    LogCapture log(kestrun::Logging::LogLevel::info);
    EXPECT_TRUE(kestrun::AudioChunking::updateSeekOffsetsForResults({{{}, first}, {{}, second}}, chunks).empty());
    EXPECT_TRUE(log.lines().empty());
  }
  LogCapture log(kestrun::Logging::LogLevel::debug);
  EXPECT_TRUE(kestrun::AudioChunking::updateSeekOffsetsForResults({{{}, first}, {{}, second}}, chunks).empty());
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"Error transcribing chunk 0: first broke", "Error transcribing chunk 1: second broke"}));
}

}  // namespace
