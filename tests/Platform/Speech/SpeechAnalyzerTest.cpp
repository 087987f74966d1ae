/*
 * Runs recorded speech through the analyzer and checks transcripts, word times, failures and
 * cancelling. Samples are queued as tap-sized inputs in an AnalyzerInputStream, SpeechAnalyzer
 * reads that stream, and the transcriber module handed to it gives out the results, which readAll
 * drains. A stream has to be finished for analyzeSequence to reach its end; the cancelling test
 * leaves it open on purpose, to meet an analysis that is still running. The tests on recordings
 * need the pocketsphinx model and its test data installed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "Platform/Speech/AnalyzerInputStream.h"
#include "Platform/Speech/AssetInventory.h"
#include "Platform/Speech/DictationTranscriber.h"
#include "Platform/Speech/SpeechAnalyzer.h"
#include "Platform/Speech/SpeechError.h"
#include "Platform/Speech/SpeechTranscriber.h"
#include "common/TemporaryFolder.h"
#include "common/TestPaths.h"
#include "support/Recordings.h"

namespace sp = platform::speech;

namespace {

constexpr std::size_t tapFrames = 4096;
// One second on the input time line, counted in samples; also used as the length of one second of
// silence.
constexpr std::int64_t second = sp::MediaTime::sampleTimescale;

// Queues `samples` as tap-sized inputs from `start` on; a gap of
// `gapSamples` is left on the time line before the input at `gapBefore`.
void queueAsTapBuffers(sp::AnalyzerInputStream& stream, const std::vector<std::int16_t>& samples, std::int64_t start,
                       std::size_t gapBefore = 0, std::int64_t gapSamples = 0) {
  // Kept apart from offset, because a gap moves the time of later inputs without skipping or
  // adding any samples.
  std::int64_t time = start;
  std::size_t index = 0;
  for (std::size_t offset = 0; offset < samples.size(); offset += tapFrames, ++index) {
    // With start 0, gapBefore 2 and gapSamples 48000, the inputs start at 0, 4096 and 56192 (8192
    // + 48000).
    if (gapSamples > 0 && index == gapBefore) time += gapSamples;
    // The last input may be shorter: 10000 samples are queued as 4096, 4096 and 1808.
    const std::size_t count = std::min(tapFrames, samples.size() - offset);
    sp::AnalyzerInput input;
    input.buffer.assign(samples.begin() + static_cast<std::ptrdiff_t>(offset),
                        samples.begin() + static_cast<std::ptrdiff_t>(offset + count));
    input.bufferStartTime = sp::MediaTime(time, sp::MediaTime::sampleTimescale);
    stream.yield(std::move(input));
    time += static_cast<std::int64_t>(count);
  }
}

// Loops until next() has no more to give, so the analysis must have been finished or cancelled
// before this is called.
std::vector<sp::SpeechTranscriptionResult> readAll(sp::SpeechModule& module) {
  std::vector<sp::SpeechTranscriptionResult> results;
  while (auto result = module.results()->next()) results.push_back(std::move(*result));
  return results;
}

// Analyzes the whole of `stream` (already finished) with one module.
std::vector<sp::SpeechTranscriptionResult> analyze(const std::shared_ptr<sp::SpeechModule>& module,
                                                   sp::AnalyzerInputStream& stream) {
  sp::SpeechAnalyzer analyzer({module});
  const auto last = analyzer.analyzeSequence(stream);
  EXPECT_TRUE(last.has_value());
  // Finishing comes before readAll, whose loop needs the results to end. If no time came back, the
  // check above has already failed and zero merely lets the helper go on.
  analyzer.finalizeAndFinish(last.value_or(sp::MediaTime::zero()));
  return readAll(*module);
}

std::vector<sp::SpeechTranscriptionResult> finals(const std::vector<sp::SpeechTranscriptionResult>& results) {
  std::vector<sp::SpeechTranscriptionResult> kept;
  for (const auto& result : results) {
    if (result.isFinal) kept.push_back(result);
  }
  return kept;
}

std::vector<std::string> wordTexts(const sp::SpeechTranscriptionResult& result) {
  std::vector<std::string> texts;
  for (const auto& word : result.words) texts.push_back(word.text);
  return texts;
}

std::shared_ptr<sp::SpeechTranscriber> progressiveTranscriber() {
  return std::make_shared<sp::SpeechTranscriber>(sp::SpeechLocale("en_US"),
                                                 sp::SpeechTranscriber::Preset::progressiveTranscription);
}

class SpeechAnalyzerOnRecordings : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so a missing package is reported by
  // name and not as a wrong transcript.
  void SetUp() override {
    goForward = speech_test::readRawRecording("goforward.raw");
    ASSERT_FALSE(goForward.empty()) << "install pocketsphinx-testdata";
    ASSERT_TRUE(sp::SpeechModelFiles::standard().isInstalled()) << "install pocketsphinx-en-us";
  }
  std::vector<std::int16_t> goForward;
};

TEST_F(SpeechAnalyzerOnRecordings, GivesVolatileResultsThenAFinalWithTheWords) {
  auto stream = sp::AnalyzerInputStream::make();
  queueAsTapBuffers(*stream, goForward, 0);
  stream->finish();
  const auto results = analyze(progressiveTranscriber(), *stream);

  ASSERT_FALSE(results.empty());
  EXPECT_FALSE(results.front().isFinal);
  EXPECT_FALSE(results.front().text.empty());
  EXPECT_TRUE(results.back().isFinal);
  // Only the text is written as a sentence; the words below stay lower-cased and without marks.
  EXPECT_EQ(results.back().text, "Go forward ten meters.") << "a written sentence";
  EXPECT_EQ(wordTexts(results.back()), (std::vector<std::string>{"go", "forward", "ten", "meters"}));
  // Together with the check on the last result, this means that all volatile results come before
  // the one final.
  EXPECT_EQ(finals(results).size(), 1u);
  for (std::size_t i = 1; i < results.back().words.size(); ++i) {
    // Words may touch but not overlap: each starts at or after the end of the one before it.
    EXPECT_GE(results.back().words[i].audioTimeRange.start, results.back().words[i - 1].audioTimeRange.end());
  }
}

TEST_F(SpeechAnalyzerOnRecordings, PlacesWordTimesOnTheInputTimeLineWithItsGaps) {
  auto plainStream = sp::AnalyzerInputStream::make();
  queueAsTapBuffers(*plainStream, goForward, 0);
  plainStream->finish();
  const auto plain = finals(analyze(progressiveTranscriber(), *plainStream));
  ASSERT_EQ(plain.size(), 1u);
  // The indexes used below, up to words[3], rely on this count.
  ASSERT_EQ(plain[0].words.size(), 4u);
  // "go" begins about half a second into the recording.
  EXPECT_NEAR(plain[0].words[0].audioTimeRange.start.seconds(), 0.47, 0.15);

  // The same audio starting at 10 s, with 3 s of nothing on the time line
  // before the input that holds the start of "ten".
  const std::int64_t tenStart = plain[0].words[2].audioTimeRange.start.value();
  // The division rounds down to the input that holds the sample: a start at 20000 lies in input 4,
  // which begins at 16384.
  const std::size_t gapBefore = static_cast<std::size_t>(tenStart / static_cast<std::int64_t>(tapFrames));
  const std::int64_t gapStart = static_cast<std::int64_t>(gapBefore * tapFrames);
  auto shiftedStream = sp::AnalyzerInputStream::make();
  // The plain run is the reference: the samples and their split into inputs are the same, and only
  // the start times differ.
  queueAsTapBuffers(*shiftedStream, goForward, 10 * second, gapBefore, 3 * second);
  shiftedStream->finish();
  const auto shifted = finals(analyze(progressiveTranscriber(), *shiftedStream));
  ASSERT_EQ(shifted.size(), 1u);
  ASSERT_EQ(shifted[0].words.size(), 4u);

  for (std::size_t i = 0; i < 4; ++i) {
    const auto& before = plain[0].words[i].audioTimeRange;
    const auto& after = shifted[0].words[i].audioTimeRange;
    EXPECT_EQ(after.start.timescale(), sp::MediaTime::sampleTimescale);
    // Words that start at or after the gap move by 10 + 3 = 13 s, earlier ones by 10 s.
    const std::int64_t startShift = 10 * second + (before.start.value() >= gapStart ? 3 * second : 0);
    // Strictly greater, unlike the start: a word that ends exactly where the gap begins belongs to
    // the audio before it and moves by 10 s. A word that runs across the gap has its end moved by
    // 13 s and so grows by 3 s.
    const std::int64_t endShift = 10 * second + (before.end().value() > gapStart ? 3 * second : 0);
    EXPECT_EQ(after.start.value(), before.start.value() + startShift) << plain[0].words[i].text;
    EXPECT_EQ(after.end().value(), before.end().value() + endShift) << plain[0].words[i].text;
  }
}

TEST_F(SpeechAnalyzerOnRecordings, StartsLaterFinalsWithASpace) {
  std::vector<std::int16_t> twice = goForward;
  // The silence between the two copies separates them, so that each comes out as a final of its
  // own.
  twice.insert(twice.end(), second, 0);
  twice.insert(twice.end(), goForward.begin(), goForward.end());
  twice.insert(twice.end(), second, 0);
  auto stream = sp::AnalyzerInputStream::make();
  queueAsTapBuffers(*stream, twice, 0);
  stream->finish();
  const auto results = finals(analyze(progressiveTranscriber(), *stream));

  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].text, "Go forward ten meters.");
  // The space leads the later final, so the texts can be joined as they are: "Go forward ten
  // meters. Go forward ten meters."
  EXPECT_EQ(results[1].text, " Go forward ten meters.");
  // Times count from the start of the stream, not from the start of the second utterance.
  EXPECT_GT(results[1].words.front().audioTimeRange.start.seconds(), 3.0);
}

// The words of a result's text, lower-cased, without marks.
std::vector<std::string> plainWords(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  // The added blank ends the last word, which would otherwise never be pushed: "Go ten." gives
  // "go" and "ten".
  for (const char c : text + " ") {
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // hold for bytes outside ASCII.
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '\'') {
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  return words;
}

TEST(SpeechAnalyzerOnSpeech, AFinalKeepsTheWordsItsLastVolatileResultShowed) {
  std::vector<std::int16_t> samples = speech_test::readRecording(std::filesystem::path(SAYLINE_SHARED_DIR) / "data/jfk.wav");
  ASSERT_FALSE(samples.empty());
  samples.insert(samples.end(), second, 0);
  auto stream = sp::AnalyzerInputStream::make();
  queueAsTapBuffers(*stream, samples, 0);
  stream->finish();

  // The text of the latest volatile result since the last final.
  std::string shown;
  for (const sp::SpeechTranscriptionResult& result : analyze(progressiveTranscriber(), *stream)) {
    if (!result.isFinal) {
      shown = result.text;
      continue;
    }
    // The shown words, in their order, are among the final's; only the last
    // one may still have changed with the audio after it.
    std::vector<std::string> words = plainWords(shown);
    // Stays empty when no volatile result came before this final, and pop_back on an empty vector
    // is undefined.
    if (!words.empty()) words.pop_back();
    const std::vector<std::string> kept = plainWords(result.text);
    auto next = kept.begin();
    for (const std::string& word : words) {
      // Searching on from the last match checks the order as well, while extra words in the final
      // are allowed. If "go ten meters" was shown, "go" and "ten" are looked for; "go forward ten
      // meters" passes and "ten go" fails.
      next = std::find(next, kept.end(), word);
      ASSERT_NE(next, kept.end()) << "\"" << shown << "\" became \"" << result.text << "\"";
      // Steps past the match, so a word shown twice must also be in the final twice.
      ++next;
    }
    // The next final is compared only with volatile results that come after this one.
    shown.clear();
  }
}

TEST_F(SpeechAnalyzerOnRecordings, DictationServesTheWantedEnglishLocaleWithoutVolatileResultsUnlessAsked) {
  using Dictation = sp::DictationTranscriber;
  // All four option sets are empty, so neither volatile results nor punctuation is asked for. The
  // locale is en_GB although only en_US is listed as supported, and dictation must still serve it.
  auto dictation = std::make_shared<Dictation>(sp::SpeechLocale("en_GB"), std::set<Dictation::ContentHint>{},
                                               std::set<Dictation::TranscriptionOption>{},
                                               std::set<Dictation::ReportingOption>{},
                                               std::set<Dictation::AttributeOption>{});
  auto stream = sp::AnalyzerInputStream::make();
  queueAsTapBuffers(*stream, goForward, 0);
  stream->finish();
  const auto results = analyze(dictation, *stream);

  // A single result is the proof that no volatile one was given.
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].isFinal);
  // Lower-cased and without a full stop, unlike the transcriber's "Go forward ten meters." for the
  // same recording.
  EXPECT_EQ(results[0].text, "go forward ten meters");
}

TEST_F(SpeechAnalyzerOnRecordings, LoadsACustomLanguageModelAndVocabularyWhenPresent) {
  TemporaryFolder folder;
  // A small ARPA language model. Its numbers are base-10 logarithms of probabilities: -0.7782 is
  // about one in six and 0.0 is certainty. The word pairs therefore lead through one sentence, "go
  // zorbit ten meters".
  std::ofstream(folder.path / "LM") << "\\data\\\nngram 1=6\nngram 2=5\n\n\\1-grams:\n"
                                       "-0.7782 </s> 0.0\n-99 <s> -0.3010\n-0.7782 go -0.3010\n"
                                       "-0.7782 meters -0.3010\n-0.7782 ten -0.3010\n-0.7782 zorbit -0.3010\n\n"
                                       "\\2-grams:\n0.0 <s> go\n0.0 go zorbit\n0.0 zorbit ten\n0.0 ten meters\n"
                                       "0.0 meters </s>\n\n\\end\\\n";
  // "zorbit" is given the sounds of "forward", so the recording matches it. The made-up word can
  // reach the transcript only if both custom files were loaded.
  std::ofstream(folder.path / "Vocab") << "zorbit F AO R W ER D\n";
  sp::SpeechModelFiles files = sp::SpeechModelFiles::standard();
  files.custom = sp::LanguageModelConfiguration{folder.path / "LM", folder.path / "Vocab"};
  auto transcriber = std::make_shared<sp::SpeechTranscriber>(
      sp::SpeechLocale("en_US"), sp::SpeechTranscriber::Preset::transcription, files);

  auto stream = sp::AnalyzerInputStream::make();
  queueAsTapBuffers(*stream, goForward, 0);
  stream->finish();
  const auto results = analyze(transcriber, *stream);

  // The transcription preset gives the final alone, without volatile results before it.
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].text, "Go zorbit ten meters.");
}

TEST_F(SpeechAnalyzerOnRecordings, IgnoresCustomModelFilesThatAreAbsent) {
  TemporaryFolder folder;
  sp::SpeechModelFiles files = sp::SpeechModelFiles::standard();
  // Both paths lie in the new, empty folder, so neither file exists and the standard model has to
  // be used.
  files.custom = sp::LanguageModelConfiguration{folder.path / "LM", folder.path / "Vocab"};
  auto transcriber = std::make_shared<sp::SpeechTranscriber>(
      sp::SpeechLocale("en_US"), sp::SpeechTranscriber::Preset::transcription, files);
  auto stream = sp::AnalyzerInputStream::make();
  queueAsTapBuffers(*stream, goForward, 0);
  stream->finish();
  const auto results = analyze(transcriber, *stream);

  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].text, "Go forward ten meters.");
}

TEST_F(SpeechAnalyzerOnRecordings, FailsWithMalformedSupplementalModelForAnUnreadableCustomModel) {
  TemporaryFolder folder;
  // Unlike an absent file, one that exists but cannot be read as a model must be an error and not
  // a silent return to the standard model.
  std::ofstream(folder.path / "LM") << "this is no language model\n";
  sp::SpeechModelFiles files = sp::SpeechModelFiles::standard();
  files.custom = sp::LanguageModelConfiguration{folder.path / "LM", folder.path / "Vocab"};
  auto transcriber = std::make_shared<sp::SpeechTranscriber>(
      sp::SpeechLocale("en_US"), sp::SpeechTranscriber::Preset::transcription, files);
  auto stream = sp::AnalyzerInputStream::make();
  // No audio is queued, so the error has to come from loading the model. The finished stream also
  // keeps the call from waiting for input.
  stream->finish();
  sp::SpeechAnalyzer analyzer({transcriber});
  try {
    analyzer.analyzeSequence(*stream);
    FAIL() << "a broken custom model was accepted";
  } catch (const sp::SpeechError& error) {
    EXPECT_EQ(error.code(), sp::SpeechErrorCode::malformedSupplementalModel);
  }
}

TEST(SpeechLocales, OnlyUsEnglishIsSupportedAndInstalled) {
  EXPECT_EQ(sp::SpeechTranscriber::supportedLocales(), std::vector<sp::SpeechLocale>{sp::SpeechLocale("en_US")});
  EXPECT_EQ(sp::SpeechTranscriber::installedLocales(), std::vector<sp::SpeechLocale>{sp::SpeechLocale("en_US")});
  EXPECT_EQ(sp::DictationTranscriber::supportedLocales(), std::vector<sp::SpeechLocale>{sp::SpeechLocale("en_US")});
  // The hyphen spelling is matched to the same locale, and the answer comes back in the underscore
  // form.
  EXPECT_EQ(sp::SpeechTranscriber::supportedLocale(sp::SpeechLocale("en-US")), sp::SpeechLocale("en_US"));
  // Another English region is not replaced by en_US here, although the dictation module accepts
  // en_GB.
  EXPECT_EQ(sp::SpeechTranscriber::supportedLocale(sp::SpeechLocale("en_GB")), std::nullopt);
  EXPECT_EQ(sp::SpeechTranscriber::supportedLocale(sp::SpeechLocale("fr_FR")), std::nullopt);
}

TEST(SpeechLocales, AnalyzingAnUnsupportedLocaleFailsAndEndsTheResults) {
  auto transcriber = std::make_shared<sp::SpeechTranscriber>(
      sp::SpeechLocale("fr_FR"), sp::SpeechTranscriber::Preset::progressiveTranscription);
  auto stream = sp::AnalyzerInputStream::make();
  stream->finish();
  sp::SpeechAnalyzer analyzer({transcriber});
  try {
    analyzer.analyzeSequence(*stream);
    FAIL() << "French was analyzed";
  } catch (const sp::SpeechError& error) {
    EXPECT_EQ(error.code(), sp::SpeechErrorCode::unsupportedLocale);
  }
  // The results must end after a failure too, or a reader waiting in next() would never get away.
  EXPECT_EQ(transcriber->results()->next(), std::nullopt);
}

TEST(SpeechAssets, MissingModelFilesGiveARequestWhoseDownloadFails) {
  TemporaryFolder folder;
  // The folder is empty, so this names model files that do not exist.
  const sp::SpeechModelFiles missing = sp::SpeechModelFiles::inFolder(folder.path);
  auto transcriber = std::make_shared<sp::SpeechTranscriber>(
      sp::SpeechLocale("en_US"), sp::SpeechTranscriber::Preset::progressiveTranscription, missing);
  sp::AssetInventory inventory(folder.path / "reserved");

  EXPECT_TRUE(sp::SpeechTranscriber::installedLocales(missing).empty());
  // A request is made only when a module lacks its files. The check further down, with the
  // standard model, expects none and so needs that model installed.
  const auto request = inventory.assetInstallationRequest({transcriber});
  ASSERT_TRUE(request.has_value());
  EXPECT_THROW(request->downloadAndInstall(), sp::SpeechError);
  EXPECT_FALSE(inventory.assetInstallationRequest({progressiveTranscriber()}).has_value());

  auto stream = sp::AnalyzerInputStream::make();
  stream->finish();
  sp::SpeechAnalyzer analyzer({transcriber});
  try {
    analyzer.analyzeSequence(*stream);
    FAIL() << "analyzed without a model";
  } catch (const sp::SpeechError& error) {
    // The failed download leaves the files missing, so analyzing reports that and not an
    // unsupported locale.
    EXPECT_EQ(error.code(), sp::SpeechErrorCode::assetsNotInstalled);
  }
}

TEST_F(SpeechAnalyzerOnRecordings, CancellingFromAnotherThreadEndsARunningAnalysisWithoutAFinal) {
  auto transcriber = progressiveTranscriber();
  auto stream = sp::AnalyzerInputStream::make();
  queueAsTapBuffers(*stream, goForward, 0);  // not finished: more input could come
  sp::SpeechAnalyzer analyzer({transcriber});
  // Starts with a value, so the empty result checked below can only have been assigned by the
  // analysis thread.
  std::optional<sp::MediaTime> returned = sp::MediaTime::zero();
  std::thread analysis([&] { returned = analyzer.analyzeSequence(*stream); });

  // Waits for a first volatile result, so the cancel meets an analysis that is already under way.
  const auto first = transcriber->results()->next();
  ASSERT_TRUE(first.has_value());
  EXPECT_FALSE(first->isFinal);
  analyzer.cancelAndFinishNow();
  // The thread writes returned and uses the stream and the analyzer by reference, so it must have
  // ended before they are touched again.
  analysis.join();
  // Finishing after a cancel must not turn the pending words into a final.
  analyzer.finalizeAndFinish(sp::MediaTime::zero());

  EXPECT_EQ(returned, std::nullopt);
  for (const auto& result : readAll(*transcriber)) EXPECT_FALSE(result.isFinal) << result.text;
}

TEST(SpeechAnalyzerLifecycle, AnInputStreamThatEndsEmptyGivesNoTime) {
  auto transcriber = progressiveTranscriber();
  auto stream = sp::AnalyzerInputStream::make();
  stream->finish();
  sp::SpeechAnalyzer analyzer({transcriber});
  // Having no time is different from time zero, which would be a valid position on the time line.
  EXPECT_EQ(analyzer.analyzeSequence(*stream), std::nullopt);
}

}  // namespace
