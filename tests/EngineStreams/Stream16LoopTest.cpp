// The realtime loop as the Stream16 screen runs it: the settings of this
// screen's store with its profile (timestamps from a setting, no language
// detection flag, no chunking, results kept for statistics, the confirmed
// list trimmed by 100 once past 500) over a scripted engine.

#include <gtest/gtest.h>

#include <mutex>

#include "Kestrun/Core/Logging.h"
#include "Sayline/EngineStreams/EagerTranscriptionLoop.h"
#include "Sayline/EngineStreams/Stream16Settings.h"
#include "common/LogCapture.h"
#include "common/qt/TempSettings.h"
#include "support/ScriptedEngine.h"

using namespace sayline;
using enginestreams::ScriptedEngine;
using enginestreams::words;
using kestrun::WordTiming;

namespace {

// Joins without a separator because each word carries its own leading space, as in " four five".
std::string joinedText(const std::vector<WordTiming>& list) {
  std::string text;
  for (const auto& w : list) text += w.word;
  return text;
}

// Gives "w0" up to "w" followed by count - 1, so a word's number is its position and a trimmed
// list shows at its front how many words it lost.
std::vector<std::string> numbered(int count) {
  std::vector<std::string> texts;
  for (int i = 0; i < count; ++i) texts.push_back("w" + std::to_string(i));
  return texts;
}

// Drives the loop one pass at a time. The loop asks for its settings through a callback, so a
// setting changed between two passes counts from the next one. The mutex guards updates and
// carried, which the update callback writes.
class Stream16Loop : public ::testing::Test {
 protected:
  TempSettings store;
  Stream16Settings settings{store.defaults, QStringLiteral("openai_whisper-small")};
  std::shared_ptr<ScriptedEngine> engine = std::make_shared<ScriptedEngine>();
  std::mutex mutex;
  std::vector<EagerLoopUpdate> updates;
  std::string carried;
  std::unique_ptr<EagerTranscriptionLoop> loop;

  void SetUp() override {
    settings.setSelectedModel(QStringLiteral("openai_whisper-small"));
    // The four callbacks supply the settings, collect the updates, stand in for the loop's waiting
    // by returning true at once, and discard the printed lines. No test therefore depends on real
    // time.
    loop = std::make_unique<EagerTranscriptionLoop>(
        [this] { return settings.loopSettings(); },
        [this](const EagerLoopUpdate& u) {
          std::lock_guard lock(mutex);
          updates.push_back(u);
          // Words trimmed from the confirmed list arrive here once, in the update of the pass that
          // dropped them. Adding them up over all passes keeps the start of the transcript.
          carried += u.carriedOverText;
        },
        [](std::chrono::nanoseconds, const std::stop_token&) { return true; }, [](const std::string&) {});
    loop->setEngine(engine);
  }

  // Feeds fresh audio and runs one pass directly, so the loop's state can be read as soon as this
  // returns.
  void pass() {
    engine->feed(17600);
    loop->transcribeCurrentBuffer();
  }
  // Returns a copy taken under the lock. At least one pass must have reported before, as back() on
  // an empty vector is undefined.
  EagerLoopUpdate lastUpdate() {
    std::lock_guard lock(mutex);
    return updates.back();
  }
};

TEST_F(Stream16Loop, ThePassOptionsCarryThisScreensProfile) {
  settings.setEnableTimestamps(true);
  // The words start half a second apart. The first two passes agree on a, b and c, of which b and
  // c are held back, so the third pass starts at b's time, 0.5, and its scripted answer begins
  // there as well.
  engine->script({words({"a", "b", "c"}), words({"a", "b", "c", "d"}), words({"b", "c", "d"}, 0.5f)});
  pass();
  settings.setEnableTimestamps(false);
  pass();
  pass();
  const auto options = engine->options();
  ASSERT_EQ(options.size(), 3u);
  EXPECT_FALSE(options[0].withoutTimestamps) << "timestamps follow \"enableTimestamps\"";
  EXPECT_TRUE(options[1].withoutTimestamps);
  EXPECT_EQ(options[0].temperatureFallbackCount, 5) << "this screen's default";
  EXPECT_FALSE(options[0].chunkingStrategy.has_value()) << "one task over the buffer, no voice chunking";
  EXPECT_TRUE(options[0].wordTimestamps);
  EXPECT_EQ(options[0].language, "en");
  // The third pass decodes from the agreed time with the agreed words forced.
  EXPECT_EQ(options[2].clipTimestamps, std::vector<float>{0.5f});
  // The forced prefix is the tokens of " b" followed directly by those of " c", in spoken order.
  std::vector<int> prefix = enginestreams::word(" b", 0).tokens;
  const auto c = enginestreams::word(" c", 0).tokens;
  prefix.insert(prefix.end(), c.begin(), c.end());
  EXPECT_EQ(options[2].prefixTokens, prefix);
}

TEST_F(Stream16Loop, AnAgreementOfFiveWordsConfirmsThreeAndLogsThem) {
  // Five words agree and the last two are held back, which confirms three. "four" is the first one
  // held, at index 3, so the agreed time is 3 x 0.5 = 1.5 seconds.
  engine->script({words({"one", "two", "three", "four", "five"}), words({"one", "two", "three", "four", "five", "six"})});
  pass();
  // Capturing starts after the first pass, so the lines examined below come from the pass that
  // finds the agreement.
  LogCapture log(kestrun::Logging::LogLevel::info);
  pass();
  const EagerLoopState state = loop->state();
  EXPECT_EQ(state.confirmedText, " one two three");
  EXPECT_EQ(joinedText(state.lastAgreedWords), " four five");
  EXPECT_EQ(state.lastAgreedSeconds, 1.5f);
  EXPECT_EQ(state.hypothesisText, " four five six");
  std::vector<std::string> eager;
  for (const auto& line : log.lines())
    if (line.find("[EagerMode]") != std::string::npos) eager.push_back(line);
  const auto has = [&](const std::string& text) {
    return std::any_of(eager.begin(), eager.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
  };
  EXPECT_TRUE(has("[EagerMode] Found new last agreed word \" four\" at 1.5 seconds"));
  // The end time of 2.2 fits the two passes' audio: 2 x 17600 samples at 16 kHz.
  EXPECT_TRUE(has("[EagerMode] Current:  1.5 -> 2.2  one two three"));
  EXPECT_TRUE(has("[EagerMode] Found common prefix \" one two three four five\""));
}

TEST_F(Stream16Loop, DecodingStopsEarlyOnRepetitionPastTheWindowAndOnLowLogProbabilityWithTheirLines) {
  // The repetition check needs more tokens than the window: 40 equal tokens get no answer, while
  // 41 get false, which stops the decoding. For the log probability, -1.25 stops it and -0.5 does
  // not.
  settings.setCompressionCheckWindow(40.0);
  kestrun::TranscriptionProgress atWindow;
  atWindow.tokens.assign(40, 440);
  kestrun::TranscriptionProgress pastWindow;
  pastWindow.tokens.assign(41, 440);
  kestrun::TranscriptionProgress unlikely;
  unlikely.avgLogprob = -1.25f;
  kestrun::TranscriptionProgress likely;
  likely.avgLogprob = -0.5f;
  engine->reports = {atWindow, pastWindow, unlikely, likely};
  engine->script({words({"a"})});
  LogCapture log(kestrun::Logging::LogLevel::debug);
  pass();
  // The answers come in the order of the reports. An empty optional leaves the decoding running;
  // only false ends it.
  EXPECT_EQ(engine->reportAnswers, (std::vector<std::optional<bool>>{std::nullopt, false, false, std::nullopt}));
  const auto lines = log.lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("Early stopping due to compression threshold") != std::string::npos; }),
            1);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("Early stopping due to logprob threshold") != std::string::npos; }),
            1);
}

TEST_F(Stream16Loop, KeptResultsCountEveryPassUpToAHundredAndAnEmptyAnswerCountsAsOne) {
  engine->script({words({"a", "b", "c"})});
  pass();
  EXPECT_EQ(loop->state().keptResultCount, 1u) << "the first pass";
  // A missing result must still raise the count, from 1 to 2.
  engine->answer = nullptr;  // the engine returns no result
  pass();
  EXPECT_EQ(loop->state().keptResultCount, 2u);
  // Hypotheses that always agree on their first three words keep appending.
  for (int i = 0; i < 105; ++i) {
    // Only the fourth word changes from pass to pass, so the agreement stays at exactly a, b and
    // c.
    engine->script({words({"a", "b", "c", "x" + std::to_string(i)}, 0)});
    pass();
  }
  // Without the limit, the 2 earlier results and 105 further passes would make 107.
  EXPECT_EQ(loop->state().keptResultCount, 100u);
}

TEST_F(Stream16Loop, TheConfirmedListDropsItsOldestHundredPast500AndTheTranscriptKeepsThem) {
  // 506 shared words confirm 504 at once.
  engine->script({words(numbered(506)), words(numbered(507))});
  // The first pass has nothing to agree with. The second confirms 504 words, which is past 500, so
  // the oldest 100 go at once: 504 - 100 = 404, and w100 becomes the first.
  pass();
  pass();
  const EagerLoopState state = loop->state();
  EXPECT_EQ(state.confirmedWords.size(), 404u);
  EXPECT_EQ(state.confirmedWords.front().word, " w100");
  EXPECT_EQ(state.confirmedText.rfind(" w100", 0), 0u) << "the texts of the same pass no longer hold them";
  std::string expected;
  for (const auto& w : words(numbered(504))) expected += w.word;
  std::lock_guard lock(mutex);
  // The carried text holds w0 to w99 and the confirmed text w100 to w503. Together they must equal
  // the untrimmed list, without a gap or a repeat.
  EXPECT_EQ(carried + state.confirmedText, expected) << "no confirmed word leaves the transcript";
}

TEST_F(Stream16Loop, AfterEveryTranscribedPassTheSpeedFiguresAreReported) {
  engine->script({words({"a", "b"})});
  pass();
  ASSERT_TRUE(lastUpdate().statistics.has_value());
  // A model without word timestamps transcribes nothing: zero timings.
  engine->decoder->withAlignment = false;
  // The statistics must still be present after such a pass, with zeros in place of the previous
  // pass's figures.
  pass();
  const auto statistics = lastUpdate().statistics;
  ASSERT_TRUE(statistics.has_value());
  EXPECT_EQ(statistics->totalInferenceTime, 0.0);
  EXPECT_EQ(statistics->tokensPerSecond, 0.0);
  EXPECT_EQ(statistics->currentEncodingLoops, 0);
}

}  // namespace
