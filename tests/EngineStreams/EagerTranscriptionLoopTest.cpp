// The realtime loop with eager confirmation over a scripted engine: the pass
// gate, the agreement of successive hypotheses, the decoding options of a
// pass, failures, reset, the loop's worker, and the two guarantees of a long
// session: no confirmed word is lost and the audio buffer stays bounded.

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>
#include <mutex>
#include <stdexcept>

#include "Kestrun/Core/CancellationError.h"
#include "Kestrun/Core/Logging.h"
#include "Kestrun/Core/TaskCancellation.h"
#include "Sayline/Common/OutlivingWork.h"
#include "Sayline/EngineStreams/EagerTranscriptionLoop.h"
#include "common/Gate.h"
#include "common/LogCapture.h"
#include "support/RacingMicrophone.h"
#include "support/ScriptedEngine.h"

using namespace sayline;
using enginestreams::ScriptedEngine;
using enginestreams::words;
using kestrun::WordTiming;

namespace {

// Matches a fragment anywhere in any captured line, so a test need not know what else the logger
// puts on the line.
bool logged(const LogCapture& log, const std::string& text) {
  for (const auto& line : log.lines())
    if (line.find(text) != std::string::npos) return true;
  return false;
}

// Gives the whole capture as the failure message, so a failed search shows what was logged
// instead.
std::string allLines(const LogCapture& log) {
  std::string text;
  for (const auto& line : log.lines()) text += line + "\n";
  return text;
}

// Puts no separator between words, because a word carries its own leading space: "a", "b" and "c"
// become " a b c", the same form as the loop's texts.
std::string joined(const std::vector<WordTiming>& list) {
  std::string text;
  for (const auto& w : list) text += w.word;
  return text;
}

// The receiving side as the screen keeps it: the carried-over transcript
// plus the latest confirmed text.
struct Receiver {
  // Guards the fields below, since updates can come from the loop's worker. Tests that read the
  // fields directly do so once the pass that writes them is over.
  std::mutex mutex;
  std::vector<EagerLoopUpdate> updates;
  // Only grows. An update hands over the words that have left the confirmed text, and they are not
  // sent again, so missing one update would lose them for good.
  std::string oldConfirmedText;
  std::string confirmedText;

  // The two texts are treated differently on purpose: carried-over text is appended, while
  // confirmed text replaces the previous one. Appending both would repeat words, and replacing
  // both would lose the old ones.
  void receive(const EagerLoopUpdate& update) {
    std::lock_guard lock(mutex);
    updates.push_back(update);
    oldConfirmedText += update.carriedOverText;
    confirmedText = update.confirmedText;
  }
  std::string transcript() {
    std::lock_guard lock(mutex);
    return oldConfirmedText + confirmedText;
  }
};

// Runs passes directly on the test's thread by calling transcribeCurrentBuffer, so most tests need
// no worker and see a pass's full effect as soon as the call returns.
class EagerLoop : public ::testing::Test {
 protected:
  // The loop gets a fresh copy through its settings callback, so a test may change a field after
  // SetUp and the next pass sees it.
  EagerLoopSettings settings;
  std::shared_ptr<ScriptedEngine> engine = std::make_shared<ScriptedEngine>();
  Receiver receiver;
  std::vector<std::chrono::nanoseconds> sleeps;
  std::vector<std::string> printed;
  // Declared last so that it is destroyed first: its callbacks write to the receiver, sleeps and
  // printed above, which must outlive it.
  std::unique_ptr<EagerTranscriptionLoop> loop;

  void SetUp() override {
    settings.selectedModel = "openai_whisper-large-v3-v20240930";
    loop = std::make_unique<EagerTranscriptionLoop>(
        [this] { return settings; }, [this](const EagerLoopUpdate& u) { receiver.receive(u); },
        [this](std::chrono::nanoseconds d, const std::stop_token&) {
          // Records the wait instead of sleeping, so a test can tell a pass that waited from one
          // that transcribed, and no time is spent.
          sleeps.push_back(d);
          return true;
        },
        [this](const std::string& line) { printed.push_back(line); });
    loop->setEngine(engine);
  }

  // Feeds a little over a second and runs one pass.
  void pass() {
    // Makes 17600 samples, 1.1 s at 16 kHz. The gate wants more than 16000 new ones, so this is
    // enough for one pass however much was fed and consumed before.
    engine->feed(16001 + 1599);
    loop->transcribeCurrentBuffer();
  }
};

struct GateCase {
  const char* name;
  int newSamples;
  bool passRuns;
};

class EagerLoopGate : public EagerLoop, public ::testing::WithParamInterface<GateCase> {};

// Tries both sides of the limit: 16000 new samples wait and 16001 transcribe. A held pass is seen
// by its single 100 ms sleep and by an engine that was not called.
TEST_P(EagerLoopGate, APassNeedsStrictlyMoreThanTheMinimumOfNewAudio) {
  engine->script({words({"a"})});
  engine->microphone->processBuffer(std::vector<float>(GetParam().newSamples, 0.1f));
  loop->transcribeCurrentBuffer();
  EXPECT_EQ(engine->sampleCounts().size(), GetParam().passRuns ? 1u : 0u);
  EXPECT_EQ(sleeps.size(), GetParam().passRuns ? 0u : 1u);
  // A held pass must leave the consumed size at 0. If it moved, the waiting audio would no longer
  // count as new, and short pieces would never add up to a pass.
  EXPECT_EQ(loop->state().lastBufferSize, GetParam().passRuns ? GetParam().newSamples : 0);
  if (!GetParam().passRuns) {
    EXPECT_EQ(sleeps.front(), std::chrono::milliseconds(100));
  }
}

INSTANTIATE_TEST_SUITE_P(NewSamples, EagerLoopGate,
                         ::testing::Values(GateCase{"ExactlyOneSecondWaits", 16000, false},
                                           GateCase{"OneSampleMoreTranscribes", 16001, true},
                                           GateCase{"NothingWaits", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EagerLoop, AnEmptyCurrentTextBecomesWaitingForSpeechAndOtherTextStays) {
  // Nothing has been fed, so this pass only waits, and the waiting is what fills in the
  // placeholder.
  loop->transcribeCurrentBuffer();
  EXPECT_EQ(loop->state().currentText, "Waiting for speech...");
  ASSERT_FALSE(receiver.updates.empty());
  EXPECT_EQ(receiver.updates.back().currentText, "Waiting for speech...");

  // The engine reports this text while it decodes. It then stands as the current text, and the
  // later wait must not replace it with the placeholder.
  engine->reports = {kestrun::TranscriptionProgress{.text = " running"}};
  engine->script({words({"a"})});
  pass();
  loop->transcribeCurrentBuffer();  // nothing new: a wait
  EXPECT_EQ(loop->state().currentText, " running");
}

TEST_F(EagerLoop, WithoutEngineAPassReturnsAtOnce) {
  loop->setEngine(nullptr);
  loop->transcribeCurrentBuffer();
  // The missing engine is noticed before the gate, so there is not even the 100 ms wait.
  EXPECT_TRUE(sleeps.empty());
}

TEST_F(EagerLoop, WithVoiceGateOnSilenceWaitsAndVoiceTranscribes) {
  settings.useVAD = true;
  engine->script({words({"a"})});
  // Two seconds is well past the length gate, so only the voice check can hold this pass back.
  engine->feed(32000, 0.0f);
  loop->transcribeCurrentBuffer();
  EXPECT_TRUE(engine->sampleCounts().empty());
  // The silent audio is still in the buffer; the louder half added behind it is what lets the pass
  // through.
  engine->feed(32000, 0.5f);
  loop->transcribeCurrentBuffer();
  EXPECT_EQ(engine->sampleCounts().size(), 1u);
}

TEST_F(EagerLoop, WithVoiceGateOffSilenceIsTranscribed) {
  engine->script({words({"a"})});
  engine->feed(32000, 0.0f);
  loop->transcribeCurrentBuffer();
  EXPECT_EQ(engine->sampleCounts().size(), 1u);
}

TEST_F(EagerLoop, WithEagerDecodingOffTheBufferIsConsumedAndNothingTranscribed) {
  settings.enableEagerDecoding = false;
  engine->script({words({"a"})});
  pass();
  EXPECT_TRUE(engine->sampleCounts().empty());
  // The samples count as consumed although nothing was decoded, so the same audio does not pass
  // the gate again.
  EXPECT_EQ(loop->state().lastBufferSize, 17600);
  EXPECT_EQ(loop->state().hypothesisText, "");
}

// Two hypotheses and the state expected after the second. For "a b c" then "a b c d", the shared
// start is "a b c": its last two words, "b c", become the agreed words, "a" is confirmed, and "b c
// d" stays open.
struct AgreementCase {
  const char* name;
  std::vector<std::string> first;
  std::vector<std::string> second;
  std::string confirmed;
  std::string agreed;
  // The agreed words followed by what the new hypothesis says after the shared start. With "a b c"
  // then "a x y" only "a" is shared, too little to agree on, so no agreed words stand in front and
  // the text is " x y".
  std::string hypothesisText;
};

class EagerLoopAgreement : public EagerLoop, public ::testing::WithParamInterface<AgreementCase> {};

TEST_P(EagerLoopAgreement, TwoSuccessiveHypothesesConfirmAllButTheLastTwoWordsTheyShare) {
  const auto& c = GetParam();
  engine->script({words(c.first), words(c.second)});
  pass();
  // A first hypothesis has nothing to be compared with, so all of it stays open.
  EXPECT_EQ(loop->state().confirmedText, "");
  EXPECT_EQ(loop->state().hypothesisText, joined(words(c.first)));
  pass();
  const EagerLoopState state = loop->state();
  EXPECT_EQ(state.confirmedText, c.confirmed);
  EXPECT_EQ(joined(state.lastAgreedWords), c.agreed);
  EXPECT_EQ(state.hypothesisText, c.hypothesisText);
  if (!state.lastAgreedWords.empty()) {
    // The next pass decodes from this time, so it has to be the start of the first agreed word:
    // starting later would cut into audio that the forced prefix still stands for.
    EXPECT_EQ(state.lastAgreedSeconds, state.lastAgreedWords.front().start);
  }
}

// In the last case the confirmed and agreed words take the second hypothesis's spelling, " hello"
// and " big World.", even though the comparison ignores case and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Hypotheses, EagerLoopAgreement,
    ::testing::Values(AgreementCase{"ThreeSharedConfirmOne", {"a", "b", "c"}, {"a", "b", "c", "d"}, " a", " b c", " b c d"},
                      AgreementCase{"TwoSharedConfirmNoneButAgree", {"a", "b", "c"}, {"a", "b", "x"}, "", " a b", " a b x"},
                      AgreementCase{"OneSharedChangesNothing", {"a", "b", "c"}, {"a", "x", "y"}, "", "", " x y"},
                      AgreementCase{"NoneSharedChangesNothing", {"a", "b"}, {"x", "y"}, "", "", " x y"},
                      AgreementCase{"CaseAndPunctuationDoNotMatter", {"Hello,", "big", "world"}, {"hello", "big", "World.", "now"},
                                    " hello", " big World.", " big World. now"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EagerLoop, TheNextPassDecodesFromTheAgreedTimeWithTheAgreedWordsAsPrefix) {
  // Words sit half a second apart, so "b" starts at 0.5 s. The third script begins there because a
  // pass that starts at the agreed time hears nothing earlier.
  engine->script({words({"a", "b", "c"}), words({"a", "b", "c", "d"}), words({"b", "c", "d"}, 0.5f)});
  pass();
  pass();
  pass();
  const auto options = engine->options();
  ASSERT_EQ(options.size(), 3u);
  EXPECT_EQ(options[0].clipTimestamps, std::vector<float>{0.0f});
  EXPECT_EQ(options[0].prefixTokens, std::vector<int>{});
  EXPECT_EQ(options[2].clipTimestamps, std::vector<float>{0.5f});
  // The expected prefix is the tokens of both agreed words in spoken order. The time given to the
  // words here does not matter, as only their tokens are used.
  std::vector<int> prefix = enginestreams::word(" b", 0).tokens;
  const auto c = enginestreams::word(" c", 0).tokens;
  prefix.insert(prefix.end(), c.begin(), c.end());
  EXPECT_EQ(options[2].prefixTokens, prefix);
  // The third hypothesis agrees with the second from the agreed time on.
  EXPECT_EQ(loop->state().confirmedText, " a b");
  // From 0.5 s on, the second hypothesis reads "b c d", and so does the third. Three shared words
  // confirm "b" and leave "c d" as the new agreed pair.
  EXPECT_EQ(joined(loop->state().lastAgreedWords), " c d");
}

// After two passes "b c" is agreed from 0.5 s. The third hypothesis, "b x", shares only "b" with
// it, one word short of a new agreement, so the old pair and its time must survive.
TEST_F(EagerLoop, OnlyOneSharedWordLogsTheSameAgreedTimeAndKeepsTheOldAgreedWords) {
  engine->script({words({"a", "b", "c"}), words({"a", "b", "c", "d"}), words({"b", "x"}, 0.5f)});
  pass();
  pass();
  LogCapture log(kestrun::Logging::LogLevel::info);
  pass();
  EXPECT_TRUE(logged(log, "[EagerMode] Using same last agreed time 0.5")) << allLines(log);
  // The kept agreed words "b c", then "x", which follows the shared "b". The open text therefore
  // still holds "c", though the newest hypothesis did not have it.
  EXPECT_EQ(loop->state().hypothesisText, " b c x");
  EXPECT_EQ(loop->state().confirmedText, " a");
}

TEST_F(EagerLoop, ThePassOptionsFollowTheSettings) {
  settings.selectedInputLanguage = "French";
  settings.selectedTask = "translate";
  settings.temperatureStart = 0.4;
  // Fractions are cut off, not rounded: 2.9 fallbacks become 2, and 100.7 tokens below become 100.
  settings.fallbackCount = 2.9;
  settings.sampleLength = 100.7;
  settings.enablePromptPrefill = false;
  settings.enableSpecialCharacters = true;
  settings.chunkingStrategy = kestrun::ChunkingStrategy::none;
  settings.customVocabulary = " Sayline";
  settings.removalVocabulary = " um";
  engine->script({words({"a"})});
  pass();
  const auto options = engine->options().at(0);
  EXPECT_EQ(options.language, "fr");
  EXPECT_EQ(options.task, kestrun::DecodingTask::translate);
  EXPECT_FLOAT_EQ(options.temperature, 0.4f);
  EXPECT_EQ(options.temperatureFallbackCount, 2);
  EXPECT_EQ(options.sampleLength, 100);
  EXPECT_FALSE(options.usePrefillPrompt);
  // Switching the prompt prefill off does not switch the prefill cache off with it.
  EXPECT_TRUE(options.usePrefillCache);
  // The setting and the option have opposite senses: showing special characters means not skipping
  // special tokens.
  EXPECT_FALSE(options.skipSpecialTokens);
  EXPECT_FALSE(options.detectLanguage);
  EXPECT_TRUE(options.withoutTimestamps);
  EXPECT_TRUE(options.wordTimestamps);
  EXPECT_EQ(options.chunkingStrategy, kestrun::ChunkingStrategy::none);
  const auto tokenizer = testsupport::multilingualTokenizer();
  EXPECT_EQ(options.promptTokens, tokenizer->encode(" Sayline"));
  // Both vocabularies go through the engine's tokenizer with their leading space, which matters
  // because a word with a space in front can encode to different tokens than without.
  EXPECT_EQ(options.supressTokens, tokenizer->encode(" um"));
  ASSERT_EQ(printed.size(), 2u);
  EXPECT_EQ(printed[0].front(), '[');
}

struct LanguageCase {
  const char* name;
  std::string model;
  std::string inputLanguage;
  std::string task;
  std::string language;
  kestrun::DecodingTask expectedTask;
};

class EagerLoopLanguage : public EagerLoop, public ::testing::WithParamInterface<LanguageCase> {};

// An English-only model is recognised by the ending of its name in any case, hence ".EN" in the
// first row, and it overrides both settings. Other models look the language up by name, ignoring
// case, and fall back to "en".
TEST_P(EagerLoopLanguage, LanguageAndTaskComeFromTheModelAndTheSettings) {
  settings.selectedModel = GetParam().model;
  settings.selectedInputLanguage = GetParam().inputLanguage;
  settings.selectedTask = GetParam().task;
  engine->script({words({"a"})});
  pass();
  EXPECT_EQ(engine->options().at(0).language, GetParam().language);
  EXPECT_EQ(engine->options().at(0).task, GetParam().expectedTask);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, EagerLoopLanguage,
    ::testing::Values(LanguageCase{"EnglishOnlyModelIgnoresBoth", "openai_whisper-base.EN", "French", "translate", "en",
                                   kestrun::DecodingTask::transcribe},
                      LanguageCase{"EnglishNameGivesEn", "openai_whisper-base", "English", "transcribe", "en",
                                   kestrun::DecodingTask::transcribe},
                      LanguageCase{"CapitalisedNameIsFound", "openai_whisper-base", "GERMAN", "translate", "de",
                                   kestrun::DecodingTask::translate},
                      LanguageCase{"UnknownNameGivesEn", "openai_whisper-base", "Klingon", "transcribe", "en",
                                   kestrun::DecodingTask::transcribe}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EagerLoop, AModelWithoutWordTimestampsShowsWhyAndTranscribesNothing) {
  // Takes away the alignment that word timestamps depend on. The audio and the script are both
  // ready, so nothing else could stop the pass.
  engine->decoder->withAlignment = false;
  settings.selectedModel = "openai_whisper-tiny";
  engine->script({words({"a"})});
  pass();
  EXPECT_TRUE(engine->sampleCounts().empty());
  EXPECT_EQ(loop->state().currentText,
            "Eager mode requires word timestamps, which are not supported by the current model: openai_whisper-tiny.");
}

TEST_F(EagerLoop, AnEngineErrorIsLoggedAndLeavesTheStateAlone) {
  engine->script({words({"a", "b", "c"}), words({"a", "b", "c", "d"})});
  pass();
  // Throws before the scripted answer is used up, so the second hypothesis is still there for the
  // retry below.
  engine->onTranscribe = [] { throw std::runtime_error("decoder broke"); };
  LogCapture log(kestrun::Logging::LogLevel::error);
  pass();
  EXPECT_TRUE(logged(log, "[EagerMode] Error: decoder broke")) << allLines(log);
  EXPECT_EQ(receiver.updates.back().hypothesisText, " a b c");
  // The failed pass still publishes its texts, rebuilt from the untouched state, so the receiver
  // keeps the old hypothesis.
  EXPECT_TRUE(receiver.updates.back().textsRecomputed);
  // Counts over all updates, because the error must ride on one update only: repeated on later
  // ones, it would look like a new failure.
  const auto reported = std::count_if(receiver.updates.begin(), receiver.updates.end(),
                                      [](const EagerLoopUpdate& u) { return u.engineError == "decoder broke"; });
  EXPECT_EQ(reported, 1) << "the receiver is told, once per failed pass";
  engine->onTranscribe = nullptr;
  pass();  // the second scripted hypothesis still agrees with the first
  EXPECT_EQ(loop->state().confirmedText, " a");
}

TEST_F(EagerLoop, TheProgressCallbackStopsOnRepetitionAndLowLogProbabilityAndReportsFallbacks) {
  kestrun::TranscriptionProgress repetitive;
  // One token repeated 61 times asks the decoder to stop, while 60 below does not: the repetition
  // check starts only above 60 tokens.
  repetitive.tokens.assign(61, 440);
  repetitive.text = " x";
  kestrun::TranscriptionProgress sixty;
  sixty.tokens.assign(60, 440);
  sixty.text = " x";
  kestrun::TranscriptionProgress unlikely;
  unlikely.avgLogprob = -1.5f;
  unlikely.text = " a much longer running text";
  kestrun::TranscriptionProgress shorter;
  // This report's text is shorter than the one before it and its timings count one fallback. It
  // alone prints the line and sets the current fallback count.
  shorter.timings.totalDecodingFallbacks = 1;
  shorter.text = " a";
  engine->reports = {repetitive, sixty, unlikely, shorter};
  engine->script({words({"a"})});
  pass();
  // One answer per report, in order: false asks the engine to stop decoding, and an empty answer
  // lets it go on.
  EXPECT_EQ(engine->reportAnswers, (std::vector<std::optional<bool>>{false, std::nullopt, false, std::nullopt}));
  EXPECT_EQ(printed, std::vector<std::string>{"Fallback occured: 1"});
  EXPECT_EQ(loop->state().currentFallbacks, 1);
}

// With 64 equal words twice, 62 are confirmed and 2 agreed. The cap keeps the last 50 confirmed
// words, so 12 leave the state and must reach the receiver another way.
TEST_F(EagerLoop, WordsCutByTheEncoderCapStillReachTheCarriedOverTranscript) {
  settings.encoderCap = 50;
  std::vector<std::string> all;
  for (int i = 0; i < 64; ++i) all.push_back("w" + std::to_string(i));
  engine->script({words(all), words(all)});
  pass();
  pass();  // 62 confirmed, 2 agreed
  EXPECT_EQ(loop->state().confirmedWords.size(), 50u);
  // The text published by this pass was built before the cut, so it still shows all 62 words
  // although the state holds only 50.
  EXPECT_EQ(receiver.confirmedText, joined(words(std::vector<std::string>(all.begin(), all.begin() + 62))));
  pass();  // the next recompute shows the cut and hands the cut words out
  EXPECT_EQ(loop->state().confirmedText, joined(words(std::vector<std::string>(all.begin() + 12, all.begin() + 62))));
  // The 12 carried-over words and the 50 kept ones give the 62 exactly once. Handing the words out
  // a pass too early would show them twice, and a pass too late would leave a gap.
  EXPECT_EQ(receiver.transcript(), joined(words(std::vector<std::string>(all.begin(), all.begin() + 62))));
}

TEST_F(EagerLoop, AResetDuringAPassLeavesTheFreshStateUntouched) {
  engine->script({words({"a", "b", "c"}), words({"a", "b", "c", "d"})});
  pass();
  // Resets in the middle of decoding, when the pass has already read the old state. Its result
  // must then be thrown away, not written over the fresh one.
  engine->onTranscribe = [this] { loop->reset(); };
  pass();
  const EagerLoopState state = loop->state();
  EXPECT_FALSE(state.hasPrevResult);
  EXPECT_EQ(state.confirmedText, "");
  EXPECT_EQ(state.lastBufferSize, 0);
  EXPECT_TRUE(state.lastAgreedWords.empty());
}

// The stream's time is the buffer's time plus the dropped audio. The engine knows only the buffer,
// so the loop subtracts the dropped seconds when asking and adds them back to the word times it
// gets.
TEST_F(EagerLoop, AgreedAudioIsDroppedAndTimesStayOnTheStreamsTimeLine) {
  // Ten seconds heard; the words sit at 0.5 s steps from 4 s on.
  engine->script({words({"a", "b", "c", "d"}, 4.0f), words({"a", "b", "c", "d", "e"}, 4.0f),
                  words({"c", "d", "e", "f"}, 1.0f)});
  engine->feed(160000);
  loop->transcribeCurrentBuffer();
  pass();
  EagerLoopState state = loop->state();
  // The words start at 4, 4.5, 5 and 5.5 s. All four are shared, so "c d" is agreed and the agreed
  // time is the start of "c".
  EXPECT_EQ(state.lastAgreedSeconds, 5.0f);
  EXPECT_EQ(state.droppedSamples, 4 * 16000);  // one second is kept before "c" at 5 s
  // 177600 samples were fed and 64000 dropped, which leaves 113600 in the buffer.
  EXPECT_EQ(engine->microphone->audioSamples().size(), 160000u + 17600u - 64000u);
  pass();
  // The engine was asked from 1 s into what it still holds; its words from
  // there are 5 s into the stream, and agree with the last hypothesis.
  EXPECT_EQ(engine->options().back().clipTimestamps, std::vector<float>{1.0f});
  state = loop->state();
  // Heard at 1 s in the buffer, plus the 4 s dropped, gives 5 s. Without the shift the words would
  // not line up with the earlier hypothesis.
  EXPECT_EQ(state.hypothesisWords.front().start, 5.0f);
  EXPECT_EQ(state.confirmedText, " a b c");
  EXPECT_EQ(joined(state.lastAgreedWords), " d e");
}

// Silent or constant audio, with capture landing just before every drop of
// agreed audio: each word keeps its place on the stream's time line, pass
// after pass.
class EagerLoopLevelAudio : public EagerLoop, public ::testing::WithParamInterface<float> {};

TEST_P(EagerLoopLevelAudio, DropsKeepWordTimesOnTheStreamsTimeLine) {
  auto racing = std::make_shared<enginestreams::RacingMicrophone>();
  engine->microphone = racing;
  engine->setAudioProcessor(racing);
  // Counts what was fed from every source, including the audio that lands during a drop, so it is
  // the stream's true length to check the loop against.
  std::int64_t fed = 0;
  const auto feed = [&](int count) {
    engine->feed(count, GetParam());
    fed += count;
  };
  // Adds 0.1 s of audio just before the drop. A loop that worked out the dropped amount from
  // buffer sizes read before and after would be off by these 1600 samples.
  racing->beforeDrop = [&] { feed(1600); };
  // A word every half second of the stream from 4 s on ("w0", "w1" ...), as
  // heard from the engine's start time in what the buffer holds.
  engine->answer = [&](const std::vector<float>& samples, const kestrun::DecodingOptions& options) {
    // Where the buffer begins on the stream, taken from the feed count and not from the loop's own
    // figure, so a wrong drop count cannot hide itself.
    const double bufferStart = double(fed - std::int64_t(samples.size())) / 16000;
    const double from = options.clipTimestamps.empty() ? 0.0 : options.clipTimestamps.front();
    const double end = double(samples.size()) / 16000;
    std::vector<WordTiming> heard;
    // A word lasts 0.4 s and is heard only if it fits whole. Ten seconds from the start of the
    // stream give "w0" to "w11": the last ends at 9.9 s, and "w12" would end at 10.4 s.
    for (int k = 0; 4.0 + 0.5 * k - bufferStart + 0.4 <= end; ++k) {
      const double at = 4.0 + 0.5 * k - bufferStart;
      if (at >= from) heard.push_back(enginestreams::word(" w" + std::to_string(k), float(at)));
    }
    return heard;
  };

  feed(160000);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE("pass " + std::to_string(i));
    loop->transcribeCurrentBuffer();
    const EagerLoopState state = loop->state();
    // What was dropped and what is still held must add up to what was fed, to the sample, also
    // when capture landed during the drop.
    EXPECT_EQ(state.droppedSamples + std::int64_t(racing->audioSamples().size()), fed);
    // The number in a word fixes its place: "w7" belongs at 7.5 s. The first two characters, the
    // space and the "w", are skipped to read it.
    for (const auto* list : {&state.confirmedWords, &state.hypothesisWords})
      for (const WordTiming& w : *list)
        EXPECT_NEAR(w.start, 4.0 + 0.5 * std::stoi(w.word.substr(2)), 1e-3) << w.word;
    feed(17600);
  }
  const EagerLoopState state = loop->state();
  // Without a drop the time checks above would pass without testing any shift.
  EXPECT_GT(state.droppedSamples, 0) << "agreed audio was dropped";
  EXPECT_GE(state.confirmedWords.size(), 6u);
}

INSTANTIATE_TEST_SUITE_P(Levels, EagerLoopLevelAudio, ::testing::Values(0.0f, 0.1f),
                         [](const auto& info) { return info.param == 0.0f ? "Silence" : "ConstantLevel"; });

TEST_F(EagerLoop, TheLoopRunsOnItsWorkerUntilStoppedThenAFinalPassRuns) {
  std::atomic<int> waits{0};
  std::stop_source released;
  loop = std::make_unique<EagerTranscriptionLoop>(
      [this] { return settings; }, [this](const EagerLoopUpdate& u) { receiver.receive(u); },
      [&waits](std::chrono::nanoseconds, const std::stop_token& stop) {
        // Reached once the worker has transcribed the first 17600 samples and finds nothing new,
        // so a count above zero tells the test that the first pass is over.
        ++waits;
        while (!stop.stop_requested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Reports the wait as cut short, which ends the loop.
        return false;
      },
      [this](const std::string& line) {
        // The print callback can be called from more than one worker, here the loop's and the
        // final pass's.
        static std::mutex mutex;
        std::lock_guard lock(mutex);
        printed.push_back(line);
      });
  loop->setEngine(engine);
  engine->script({words({"a", "b", "c"}), words({"a", "b", "c", "d"})});
  engine->feed(17600);
  loop->start();
  while (waits == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(loop->isRunning());
  loop->stop();
  // Fed after the stop, so only the final pass can transcribe it. It is also the new audio that
  // pass needs to get through the gate.
  engine->feed(17600);
  std::promise<void> finalPassDone;
  loop->runFinalPass([&finalPassDone](const auto&) { finalPassDone.set_value(); });
  ASSERT_EQ(finalPassDone.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
  // Waits for the workers to end, so that the state and the printed lines can be read without a
  // lock.
  loop->join();
  EXPECT_FALSE(loop->isRunning());
  // One pass by the loop and one final pass. The second hypothesis agreeing with the first shows
  // that the final pass carries on from the loop's state.
  EXPECT_EQ(engine->sampleCounts().size(), 2u);
  EXPECT_EQ(loop->state().confirmedText, " a");
  EXPECT_EQ(printed, std::vector<std::string>{"Error: The operation was cancelled"});
}

TEST_F(EagerLoop, AFinalPassForAStreamThatWasResetIsLeftOut) {
  engine->script({words({"a", "b", "c"})});
  engine->feed(17600);
  // Taken before the reset, so the final pass is asked for on behalf of a stream that is over. The
  // reset moves the generation on and the two no longer match.
  const auto ended = loop->state().generation;
  loop->reset();
  std::promise<void> done;
  loop->runFinalPass([&done](const auto&) { done.set_value(); }, ended);
  ASSERT_EQ(done.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
  loop->join();
  EXPECT_TRUE(engine->sampleCounts().empty()) << "the old stream's buffer is not transcribed";
  EXPECT_EQ(loop->state().lastBufferSize, 0) << "nor does it hold back the new stream's passes";

  std::promise<void> current;
  // The same 17600 samples with the current generation are transcribed, which shows that the
  // generation alone held the first request back.
  loop->runFinalPass([&current](const auto&) { current.set_value(); }, loop->state().generation);
  ASSERT_EQ(current.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
  loop->join();
  EXPECT_EQ(engine->sampleCounts().size(), 1u);
}

// Here the generation still matches when the pass is requested and goes stale only once the pass
// is under way, so a check made at the start alone would miss it.
TEST_F(EagerLoop, AResetWhileAFinalPassBeginsLeavesThatPassOut) {
  engine->script({words({"a", "b", "c"})});
  engine->feed(17600);
  // The final pass held at its first step; the reset comes then.
  std::promise<void> looking;
  std::promise<void> resetDone;
  // Runs on the final pass's worker when it asks the engine for its audio processor, and blocks it
  // there until the reset is done. This fixes an order that would otherwise depend on thread
  // timing.
  engine->onNextAudioProcessorCall([&] {
    looking.set_value();
    resetDone.get_future().wait();
  });
  std::promise<void> done;
  loop->runFinalPass([&done](const auto&) { done.set_value(); }, loop->state().generation);
  ASSERT_EQ(looking.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
  loop->reset();
  resetDone.set_value();
  ASSERT_EQ(done.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
  loop->join();
  EXPECT_TRUE(engine->sampleCounts().empty()) << "the old stream's buffer is not transcribed";
  EXPECT_EQ(loop->state().lastBufferSize, 0) << "nor does it hold back the new stream's passes";
  EXPECT_FALSE(loop->state().hasPrevResult);
}

// A worker that has done its part may still be letting go of what it held
// when the screen starts again (a worker kept off the cores on a loaded
// machine): the start, or the next final pass, goes ahead without it.
struct AfterAFinishedWorker {
  const char* name;
  // A plain function pointer, so the cases below can only be lambdas that capture nothing; the
  // loop is handed in.
  void (*next)(EagerTranscriptionLoop&);
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const AfterAFinishedWorker& c, std::ostream* os) { *os << c.name; }

class EagerLoopAfterAFinishedWorker : public EagerLoop, public ::testing::WithParamInterface<AfterAFinishedWorker> {};

TEST_P(EagerLoopAfterAFinishedWorker, GoesAheadWhileTheWorkerStillLetsGo) {
  loop = std::make_unique<EagerTranscriptionLoop>(
      [this] { return settings; }, EagerTranscriptionLoop::UpdateCallback(),
      [](std::chrono::nanoseconds, const std::stop_token& stop) {
        while (!stop.stop_requested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return false;
      },
      [](const std::string&) {});
  loop->setEngine(engine);
  engine->script({words({"a", "b", "c"})});
  engine->feed(17600);
  // The final pass's worker is held as it lets go of its callback, after
  // it has marked itself finished.
  struct HeldRelease {
    explicit HeldRelease(std::shared_ptr<Gate> gate) : gate(std::move(gate)) {}
    // Blocks the thread that drops the last reference until the gate is opened.
    ~HeldRelease() { gate->pass(); }
    std::shared_ptr<Gate> gate;
  };
  const auto release = std::make_shared<Gate>();
  auto done = std::make_shared<std::promise<void>>();
  auto doneFuture = done->get_future();
  // The callback owns the only reference to the held object, so the gate is reached when the
  // worker lets the callback go, after calling it.
  loop->runFinalPass([held = std::make_shared<HeldRelease>(release), done](const auto&) { done->set_value(); });
  ASSERT_EQ(doneFuture.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  ASSERT_TRUE(release->waitUntilReached(std::chrono::seconds(10)));

  // Made on another thread so that a call that wrongly waits for the held worker shows as a
  // timeout and does not hang the test.
  auto call = std::async(std::launch::async, [&] { GetParam().next(*loop); });
  // Held for good, the worker would keep the call forever.
  const bool wentAhead = call.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
  // The loop no longer waits for this worker, but it must stay counted as outliving work, or a
  // quit could go ahead while it still runs.
  EXPECT_FALSE(sayline::outlivingwork::waitUntilDone(std::chrono::milliseconds(0))) << "a quit waits for the worker";
  // Opened before the result is checked, so the call can return and the test can finish even when
  // the loop did wait.
  release->open();
  call.wait();
  EXPECT_TRUE(wentAhead) << "it waited for the worker";
  // Ends the worker begun by the "Start" case, whose wait lasts until a stop is requested. Only
  // then can all outliving work be done.
  loop.reset();
  EXPECT_TRUE(sayline::outlivingwork::waitUntilDone(std::chrono::seconds(10)));
}

INSTANTIATE_TEST_SUITE_P(
    Next, EagerLoopAfterAFinishedWorker,
    ::testing::Values(AfterAFinishedWorker{"Start", [](EagerTranscriptionLoop& loop) { loop.start(); }},
                      AfterAFinishedWorker{"FinalPass", [](EagerTranscriptionLoop& loop) { loop.runFinalPass(); }}),
    [](const auto& info) { return info.param.name; });

TEST_F(EagerLoop, DestroyingTheLoopCancelsTheEngineWorkOfARunningPass) {
  std::promise<void> entered;
  std::atomic<bool> sawCancellation{false};
  // Stands in for a long decode that looks for cancellation from inside the engine and leaves by
  // throwing, so the pass can end only if the loop's destruction reaches the engine's work.
  engine->onTranscribe = [&] {
    entered.set_value();
    while (!kestrun::TaskCancellation::isCancelled()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    sawCancellation = true;
    throw kestrun::CancellationError();
  };
  engine->script({words({"a"})});
  engine->feed(17600);
  auto future = entered.get_future();
  loop->start();
  ASSERT_EQ(future.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  loop.reset();
  // Read straight after the destruction, so the destructor must both cancel the pass and wait for
  // it. The hook also uses locals of this test, which must not go away while it runs.
  EXPECT_TRUE(sawCancellation);
}

}  // namespace
