/*
 * Drives a transcriber through set-up, streaming and finishing, and checks the interim and final
 * text it keeps and the text that reaches the bound story. Some tests run a real recognizer over a
 * recording; others put in an analyzer that recognizes nothing, and deliver results by hand
 * through the speech module. The services must be filled in before the transcriber is made, and
 * the module is known only once set-up has asked for an analyzer. The story may lag behind the
 * transcriber, so tests wait for it while events are processed.
 */
#include <gtest/gtest.h>

#include <QTest>

#include <chrono>
#include <fstream>
#include <thread>

#include "Platform/Speech/SpeechError.h"
#include "Sayline/SystemSpeech/SpokenWordTranscriber.h"
#include "Sayline/SystemSpeech/Story.h"
#include "Sayline/SystemSpeech/TranscriptionError.h"
#include "common/TemporaryFolder.h"
#include "common/qt/LineCapture.h"
#include "support/SpeechRecordings.h"

namespace sp = platform::speech;
namespace audio = platform::audio;
using sayline::AttributedText;
using sayline::SpokenWordTranscriber;
using sayline::Story;
using sayline::StoryBinding;
using sayline::TranscriptionError;

namespace {

// An analyzer that only reads its input to the end; results come from the test.
class QuietAnalyzer : public sp::SpeechAnalyzer {
 public:
  explicit QuietAnalyzer(std::shared_ptr<sp::SpeechModule> module, bool failFinalizing = false)
      : SpeechAnalyzer({std::move(module)}), failFinalizing_(failFinalizing) {}
  // Reading blocks of audio until the input ends keeps the streaming side working as usual. The
  // returned time is where the audio ended, or zero when no buffer came.
  std::optional<sp::MediaTime> analyzeSequence(sp::AnalyzerInputStream& input) override {
    std::int64_t frames = 0;
    while (auto next = input.next()) frames += static_cast<std::int64_t>(next->buffer.size());
    return sp::MediaTime(frames, sp::MediaTime::sampleTimescale);
  }
  void finalizeAndFinish(sp::MediaTime through) override {
    // Thrown before anything is delivered and before the base class finishes, so the module's
    // results stay open and can still carry text.
    if (failFinalizing_) throw sp::SpeechError(sp::SpeechErrorCode::internalServiceError, "finalizing broke");
    for (const std::string& text : finalsAtTheEnd) {
      sp::SpeechTranscriptionResult result;
      result.text = text;
      result.isFinal = true;
      modules().front()->results()->deliver(std::move(result));
    }
    // Comes after the deliveries, so the late finals are already in the results when the base
    // class finishes.
    SpeechAnalyzer::finalizeAndFinish(through);
  }

  // Final results that only finalizing gives, as for speech cut off at the end.
  std::vector<std::string> finalsAtTheEnd;

 private:
  bool failFinalizing_;
};

class SpokenWordTranscriberTest : public ::testing::Test {
 protected:
  // Copies the fixture's locale and console into the services, so a test that wants another
  // locale, model or analyzer must set it before calling this. A locale written straight into the
  // services would be overwritten here.
  SpokenWordTranscriber& makeTranscriber() {
    services.console = lines.printer();
    services.locale = locale;
    transcriber = std::make_unique<SpokenWordTranscriber>(StoryBinding(&story), services);
    return *transcriber;
  }

  // The factory keeps a second reference to the module before passing it on, which is what lets
  // deliver() play the recognizer. It runs during set-up, so call this before makeTranscriber().
  void useQuietAnalyzer(bool failFinalizing = false) {
    services.makeAnalyzer = [this, failFinalizing](std::shared_ptr<sp::SpeechModule> module) {
      this->module = module;
      return std::make_shared<QuietAnalyzer>(std::move(module), failFinalizing);
    };
  }

  // Needs useQuietAnalyzer() and a completed setUpTranscriber() first; until then the module
  // pointer is null.
  void deliver(const std::string& text, bool isFinal) {
    sp::SpeechTranscriptionResult result;
    result.text = text;
    result.isFinal = isFinal;
    module->results()->deliver(std::move(result));
  }

  TemporaryFolder folder;
  LineCapture lines;
  // The transcriber holds a pointer to this story, so the story is declared earlier and thus
  // destroyed later.
  Story story;
  std::string locale = "en_US";
  SpokenWordTranscriber::Services services;
  std::shared_ptr<sp::SpeechModule> module;
  std::unique_ptr<SpokenWordTranscriber> transcriber;
};

TEST_F(SpokenWordTranscriberTest, WritesWhatIsSaidInto44kHzStereoBuffersIntoTheStoryWithWordTimes) {
  const auto file = speech_test::goForwardFile(folder.path, 44100, 2);
  ASSERT_FALSE(file.empty());
  SpokenWordTranscriber& subject = makeTranscriber();
  subject.setUpTranscriber();
  EXPECT_EQ(lines.lines(), (std::vector<std::string>{"setUpTranscriber", "ensureModel", "supported", "[en_US]"}));
  EXPECT_EQ(subject.downloadProgress(), nullptr);  // installed: nothing to download
  // The recording is 44.1 kHz stereo, so its buffers have to be converted on the way to the
  // recognizer.
  EXPECT_EQ(subject.analyzerFormat(), (audio::AudioFormat{16000.0, 1}));

  for (const auto& buffer : speech_test::tapBuffers(file)) subject.streamAudioToTranscriber(buffer);
  subject.finishTranscribing();
  EXPECT_FALSE(subject.hasRecognizerTask());

  const AttributedText finalized = subject.finalizedTranscript();
  EXPECT_EQ(finalized.characters, QStringLiteral("Go forward ten meters."));
  EXPECT_TRUE(subject.volatileTranscript().characters.isEmpty());
  ASSERT_EQ(finalized.formats.size(), 4);  // one time range a word, in order
  // Below zero, so that a first word starting at exactly 0 s still passes the strict comparison.
  double previousStart = -1.0;
  for (const auto& range : finalized.formats) {
    const double start = range.format.property(SpokenWordTranscriber::audioTimeRangeStartProperty).toDouble();
    const double duration = range.format.property(SpokenWordTranscriber::audioTimeRangeDurationProperty).toDouble();
    EXPECT_GT(start, previousStart);
    EXPECT_GT(duration, 0.0);
    EXPECT_LT(start + duration, 4.0);
    previousStart = start;
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return story.text().characters == finalized.characters; }, 5000))
      << story.text().characters.toStdString();
  // The wait above compares characters only; this also holds the story to the rest of the
  // attributed text.
  EXPECT_EQ(story.text(), finalized);
}

TEST_F(SpokenWordTranscriberTest, SpeechCutOffAtTheEndStillReachesTheStoryWhenFinished) {
  const auto file = speech_test::goForwardFile(folder.path, 48000, 1, 0);
  ASSERT_FALSE(file.empty());
  SpokenWordTranscriber& subject = makeTranscriber();
  subject.setUpTranscriber();
  for (const auto& buffer : speech_test::tapBuffers(file)) subject.streamAudioToTranscriber(buffer);
  // Nothing ended the utterance but the end of the input: its final result
  // comes only with finishing, and must not be dropped.
  subject.finishTranscribing();
  EXPECT_FALSE(subject.finalizedTranscript().characters.isEmpty());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !story.text().characters.isEmpty(); }, 5000));
  EXPECT_EQ(story.text().characters, subject.finalizedTranscript().characters);
}

TEST_F(SpokenWordTranscriberTest, FinishingHandsEveryLastFinalResultToTheStory) {
  std::shared_ptr<QuietAnalyzer> analyzer;
  services.makeAnalyzer = [&](std::shared_ptr<sp::SpeechModule> given) {
    analyzer = std::make_shared<QuietAnalyzer>(std::move(given));
    // With a pause of 500 µs for each change, 400 finals take at least 0.2 s to work through if
    // each is announced, so finishing too early would leave some out.
    analyzer->finalsAtTheEnd.assign(400, "w");
    return analyzer;
  };
  SpokenWordTranscriber& subject = makeTranscriber();
  // A slow observer keeps the results task behind the analyzer.
  QObject::connect(&subject, &SpokenWordTranscriber::finalizedTranscriptChanged, &subject,
                   [] { std::this_thread::sleep_for(std::chrono::microseconds(500)); }, Qt::DirectConnection);
  subject.setUpTranscriber();
  subject.streamAudioToTranscriber(std::make_shared<const audio::PCMBuffer>(*audio::PCMBuffer::make({16000.0, 1}, 160)));
  subject.finishTranscribing();
  // Checked without waiting: finishTranscribing() must not return before the results already
  // delivered have been taken in.
  EXPECT_EQ(subject.finalizedTranscript().characters, QString(400, QLatin1Char('w')));
  ASSERT_TRUE(QTest::qWaitFor([&] { return story.text().characters.size() == 400; }, 5000))
      << story.text().characters.size();
}

// An unsupported locale is reported in the console and does not throw, unlike a missing model.
// Set-up stops before the results task starts, so the failure shows only when a buffer is
// streamed.
TEST_F(SpokenWordTranscriberTest, AnUnsupportedLocaleSaysSoEndsTheSetUpAndRefusesEveryBufferAfterIt) {
  locale = "fr_FR";
  SpokenWordTranscriber& subject = makeTranscriber();
  EXPECT_NO_THROW(subject.setUpTranscriber());
  EXPECT_EQ(lines.lines(), (std::vector<std::string>{"setUpTranscriber", "ensureModel", "supported", "[en_US]",
                                                     "localeNotSupported"}));
  EXPECT_FALSE(subject.hasRecognizerTask());
  try {
    // The buffer is already 16 kHz mono, the analyzer's own format, so the refusal comes from the
    // missing input and not from the audio.
    subject.streamAudioToTranscriber(std::make_shared<const audio::PCMBuffer>(*audio::PCMBuffer::make({16000.0, 1}, 16)));
    FAIL() << "a buffer was accepted without an input";
  } catch (const TranscriptionError& error) {
    EXPECT_EQ(error, TranscriptionError(TranscriptionError::Case::invalidAudioDataType));
  }
}

TEST_F(SpokenWordTranscriberTest, AMissingModelShowsItsDownloadAndFailsTheSetUp) {
  // The folder is never created, so no model file can be found in it.
  services.modelFiles = sp::SpeechModelFiles::inFolder(folder.path / "no-model");
  SpokenWordTranscriber& subject = makeTranscriber();
  try {
    subject.setUpTranscriber();
    FAIL() << "set up without a model";
  } catch (const sp::SpeechError& error) {
    EXPECT_EQ(error.code(), sp::SpeechErrorCode::assetsNotInstalled);
  }
  // The progress outlives the exception, standing at 0 of 1, so a caller can still show what is
  // missing.
  ASSERT_NE(subject.downloadProgress(), nullptr);
  EXPECT_EQ(subject.downloadProgress()->totalUnitCount(), 1);
  EXPECT_EQ(subject.downloadProgress()->completedUnitCount(), 0);
}

TEST_F(SpokenWordTranscriberTest, AModelThatCannotBeLoadedFailsTheSetUpWithResultsAlreadyRead) {
  std::ofstream(folder.path / "LM") << "this is no language model\n";
  services.modelFiles.custom = sp::LanguageModelConfiguration{folder.path / "LM", folder.path / "Vocab"};
  SpokenWordTranscriber& subject = makeTranscriber();
  try {
    subject.setUpTranscriber();
    FAIL() << "a broken custom model was accepted";
  } catch (const sp::SpeechError& error) {
    EXPECT_EQ(error.code(), sp::SpeechErrorCode::malformedSupplementalModel);
  }
  // The results task starts before the model is loaded, so it exists even though set-up threw.
  // With an unsupported locale it does not.
  EXPECT_TRUE(subject.hasRecognizerTask());
}

TEST_F(SpokenWordTranscriberTest, AFinalResultClearsTheInterimTextAndJoinsTheFinalsAsTheyCame) {
  useQuietAnalyzer();
  SpokenWordTranscriber& subject = makeTranscriber();
  subject.setUpTranscriber();

  deliver("go", false);
  deliver("go for", false);
  // Each interim result replaces the one before it: "go" then "go for" leaves "go for", not "gogo
  // for".
  ASSERT_TRUE(QTest::qWaitFor([&] { return subject.volatileTranscript().characters == "go for"; }, 5000));
  const AttributedText interim = subject.volatileTranscript();
  ASSERT_FALSE(interim.formats.isEmpty());
  // The colour range must span the whole interim text, here from 0 for the 6 characters of "go
  // for".
  const auto& colour = interim.formats.back();
  EXPECT_EQ(colour.start, 0);
  EXPECT_EQ(colour.length, 6);
  EXPECT_EQ(colour.format.foreground().color(), SpokenWordTranscriber::volatileColor());
  // QColor stores alpha as an integer, so 0.4 comes back only approximately.
  EXPECT_NEAR(SpokenWordTranscriber::volatileColor().alphaF(), 0.4, 0.01);

  deliver("go forward", true);
  deliver(" ten", false);
  deliver(" ten meters", true);
  subject.finishTranscribing();
  // Finals are joined with no separator added: the space comes from the result " ten meters"
  // itself. The interim " ten" leaves no trace.
  EXPECT_EQ(subject.finalizedTranscript().characters, QStringLiteral("go forward ten meters"));
  EXPECT_TRUE(subject.volatileTranscript().characters.isEmpty());
  ASSERT_TRUE(QTest::qWaitFor([&] { return story.text().characters == "go forward ten meters"; }, 5000))
      << story.text().characters.toStdString();
}

TEST_F(SpokenWordTranscriberTest, AFailingResultSequenceIsLoggedAndEndsOnlyTheResults) {
  useQuietAnalyzer();
  SpokenWordTranscriber& subject = makeTranscriber();
  subject.setUpTranscriber();
  module->results()->fail(sp::SpeechError(sp::SpeechErrorCode::internalServiceError, "gone"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return lines.count("speech recognition failed") == 1; }, 5000));
  // With the results gone, streaming and finishing must still work; an exception from either would
  // fail the test.
  subject.streamAudioToTranscriber(std::make_shared<const audio::PCMBuffer>(*audio::PCMBuffer::make({48000.0, 1}, 4096)));
  subject.finishTranscribing();
}

// When finalizing throws, the error reaches the caller, but the results task is neither stopped
// nor dropped, and a final delivered afterwards still joins the transcript.
TEST_F(SpokenWordTranscriberTest, AFailedFinalizationLeavesTheResultsTaskRunning) {
  useQuietAnalyzer(true);
  SpokenWordTranscriber& subject = makeTranscriber();
  subject.setUpTranscriber();
  subject.streamAudioToTranscriber(std::make_shared<const audio::PCMBuffer>(*audio::PCMBuffer::make({48000.0, 1}, 4096)));
  EXPECT_THROW(subject.finishTranscribing(), sp::SpeechError);
  EXPECT_TRUE(subject.hasRecognizerTask());
  deliver("still heard", true);
  // No finishing call drains the results here, so the test has to wait for the task to pick the
  // text up.
  ASSERT_TRUE(QTest::qWaitFor([&] { return subject.finalizedTranscript().characters == "still heard"; }, 5000));
}

}  // namespace
