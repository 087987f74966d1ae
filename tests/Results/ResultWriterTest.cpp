/*
 * Checks the SRT, VTT and JSON writers by writing into a fresh folder and comparing the files byte
 * for byte, along with the time formatting the subtitle cues use. The fixture supplies the folder,
 * a file reader and a sample result that covers both kinds of cue. Failures of write() are
 * expected as an outcome with an error text rather than an exception, so tests check the outcome
 * before they read the file. formatTime, in contrast, throws on values it cannot represent.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Kestrun/Results/WriteJSON.h"
#include "Kestrun/Results/WriteSRT.h"
#include "Kestrun/Results/WriteVTT.h"

using kestrun::ResultWriting;
using kestrun::TranscriptionResult;
using kestrun::TranscriptionSegment;
using kestrun::WordTiming;
namespace fs = std::filesystem;

namespace {

class ResultWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name keeps tests that run at the same time in separate folders.
    folder_ = fs::temp_directory_path() / ("result-writer-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                           "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an aborted run with the same seed and name may have left behind.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Binary mode keeps line endings as written. A file that cannot be opened also reads as "", so
  // an empty string alone does not prove that the file exists.
  static std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // The first segment has word timings and gives one cue per word; the second gives a single cue
  // for the whole segment. The flag swaps its absent word list for an empty one, which has to
  // produce the same cue. 3723.456 s is 1 h 2 min 3.456 s.
  static TranscriptionResult twoSegments(bool secondHasEmptyWords = false) {
    TranscriptionResult r;
    TranscriptionSegment first;
    first.start = 0;
    first.end = 1.5f;
    first.text = " One two three";
    first.words = std::vector<WordTiming>{{" One", {1}, 0, 0.5f, 1}, {" two", {2}, 0.5f, 1.0f, 1}, {" three", {3}, 1.0f, 1.5f, 1}};
    TranscriptionSegment second;
    second.start = 3723.456f;
    second.end = 3725.0f;
    second.text = " Later";
    if (secondHasEmptyWords) second.words = std::vector<WordTiming>{};
    r.segments = {first, second};
    return r;
  }

  fs::path folder_;
};

}  // namespace

// As a float, 2.3 lies just below 2.3, and milliseconds are cut rather than rounded, hence 299.
// Without the hours flag the hour field appears only once it is above zero, and it can grow past
// two digits.
TEST(ResultWriting, FormatsTimesIn32BitArithmetic) {
  struct Case {
    float seconds;
    bool hours;
    const char* marker;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {3723.456f, false, ".", "01:02:03.456"}, {65.5f, false, ".", "01:05.500"}, {65.5f, true, ",", "00:01:05,500"},
      {2.3f, false, ".", "00:02.299"},         {1.5f, false, ".", "00:01.500"},  {0, false, ".", "00:00.000"},
      {0, true, ",", "00:00:00,000"},          {360000.0f, false, ".", "100:00:00.000"},
  };
  for (const auto& c : cases) EXPECT_EQ(ResultWriting::formatTime(c.seconds, c.hours, c.marker), c.expected) << c.seconds;
  // 1e38 is finite but far too large for a 32-bit count of seconds, so it is refused like infinity
  // and NaN.
  for (const float bad : {std::numeric_limits<float>::infinity(), std::nanf(""), 1e38f})
    EXPECT_THROW(ResultWriting::formatTime(bad, false, "."), std::domain_error) << bad;
}

// Numbering runs on across segments: the three words take 1 to 3 and the second segment takes 4.
// SRT times carry the hours even when zero and use a comma.
TEST_F(ResultWriterTest, SrtNumbersWordCuesThenSegmentCues) {
  kestrun::WriteSRT writer(folder_.string());
  const auto outcome = writer.write(twoSegments(), "talk");
  ASSERT_TRUE(outcome) << outcome.error;
  EXPECT_EQ(*outcome.fileURL, "file://" + (folder_ / "talk.srt").string());
  EXPECT_EQ(read(folder_ / "talk.srt"),
            "1\n00:00:00,000 --> 00:00:00,500\n One\n\n"
            "2\n00:00:00,500 --> 00:00:01,000\n two\n\n"
            "3\n00:00:01,000 --> 00:00:01,500\n three\n\n"
            "4\n01:02:03,456 --> 01:02:05,000\n Later\n\n");
}

TEST_F(ResultWriterTest, VttHasAHeaderAndUnnumberedCues) {
  kestrun::WriteVTT writer(folder_.string());
  ASSERT_TRUE(writer.write(twoSegments(true), "talk"));
  EXPECT_EQ(read(folder_ / "talk.vtt"),
            "WEBVTT\n\n"
            "00:00.000 --> 00:00.500\n One\n\n"
            "00:00.500 --> 00:01.000\n two\n\n"
            "00:01.000 --> 00:01.500\n three\n\n"
            "01:02:03.456 --> 01:02:05.000\n Later\n\n");
}

TEST_F(ResultWriterTest, EmptyResultsGiveEmptySubtitleFiles) {
  ASSERT_TRUE(kestrun::WriteSRT(folder_.string()).write({}, "empty"));
  ASSERT_TRUE(kestrun::WriteVTT(folder_.string()).write({}, "empty"));
  // SRT has no header, so no cues means no bytes, while VTT still writes its header line and the
  // blank line after it.
  EXPECT_EQ(read(folder_ / "empty.srt"), "");
  EXPECT_EQ(read(folder_ / "empty.vtt"), "WEBVTT\n\n");
}

TEST_F(ResultWriterTest, JsonWriterWritesAReadableResultEvenWithInfiniteRatios) {
  auto result = twoSegments();
  result.segments[1].compressionRatio = std::numeric_limits<float>::infinity();
  // An existing file of the same name is replaced; leftover "old" text would break the parse
  // below.
  std::ofstream(folder_ / "r.json") << "old";
  kestrun::WriteJSON writer(folder_.string());
  const auto outcome = writer.write(result, "r");
  ASSERT_TRUE(outcome) << outcome.error;
  const auto text = read(folder_ / "r.json");
  EXPECT_NE(text.find("\n  \"segments\": ["), std::string::npos);  // indented
  // From here on this local hides the fixture's read(), so the file text has to be fetched before
  // it.
  const auto read = nlohmann::json::parse(text).get<TranscriptionResult>();
  // JSON has no infinity, so the ratio comes back as NaN. NaN is unequal even to itself, which is
  // why this segment is not compared as a whole like the first.
  EXPECT_TRUE(std::isnan(read.segments[1].compressionRatio));
  EXPECT_EQ(read.segments[0], result.segments[0]);
}

TEST_F(ResultWriterTest, RefusesNamesThatLeaveTheFolderAndReportsMissingFolders) {
  fs::create_directories(folder_ / "inner");
  kestrun::WriteSRT inner((folder_ / "inner").string());
  // The explicit length of 3 keeps the NUL inside the name; without it the string would end at
  // "x". A name with a NUL gets the same error text as one with a slash.
  for (const auto& name : std::vector<std::string>{"../escaped", "/tmp/escaped", "a/b", std::string("x\0y", 3)}) {
    const auto outcome = inner.write(twoSegments(), name);
    EXPECT_FALSE(outcome) << name;
    EXPECT_NE(outcome.error.find("path separator"), std::string::npos) << outcome.error;
  }
  // "../escaped" written from inner would have landed here.
  EXPECT_FALSE(fs::exists(folder_ / "escaped.srt"));
  // Dots alone stay inside the folder once the extension is added.
  ASSERT_TRUE(inner.write(twoSegments(), ".."));
  // The name ".." plus ".srt" is the plain file name "...srt".
  EXPECT_TRUE(fs::exists(folder_ / "inner" / "...srt"));

  std::vector<std::unique_ptr<ResultWriting>> writers;
  // Writers do not create a missing folder; they report the failure in the outcome.
  writers.push_back(std::make_unique<kestrun::WriteJSON>((folder_ / "missing").string()));
  writers.push_back(std::make_unique<kestrun::WriteSRT>((folder_ / "missing").string()));
  for (const auto& writer : writers) {
    const auto outcome = writer->write(twoSegments(), "x");
    EXPECT_FALSE(outcome);
    EXPECT_FALSE(outcome.error.empty());
  }
}

TEST_F(ResultWriterTest, FileUrlsAreAbsoluteAndEscaped) {
  fs::create_directories(folder_ / "with space");
  kestrun::WriteVTT writer((folder_ / "with space").string());
  const auto outcome = writer.write({}, "n#1");
  ASSERT_TRUE(outcome) << outcome.error;
  // Only the URL is escaped, with the space as %20 and # as %23; on disk the name keeps its
  // literal characters.
  EXPECT_EQ(*outcome.fileURL, "file://" + folder_.string() + "/with%20space/n%231.vtt");
  EXPECT_TRUE(fs::exists(folder_ / "with space" / "n#1.vtt"));
  // Nothing but the file itself is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / "with space"), fs::directory_iterator()), 1);
}
