// A recording let go while its recognizer is inside a decoding step (which,
// like PocketSphinx's, does not look at cancellation until it is done): its
// results have already ended, and nothing on the caller's thread waits for
// the step.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QObject>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include "Platform/Speech/DictationTranscriber.h"
#include "Sayline/SystemSpeech/SpeechCaptureSteps.h"
#include "Sayline/SystemSpeech/SpeechRecording.h"
#include "common/Gate.h"

namespace sp = platform::speech;
using sayline::SpeechRecording;

namespace {

using namespace std::chrono_literals;

enum class ResultsEnd { cancelled, ontheirown };
enum class LetGo { destroyed, released };

struct LettingGoCase {
  const char* name;
  ResultsEnd end;
  LetGo how;
};

class ARecordingInADecodingStep : public ::testing::TestWithParam<LettingGoCase> {};

TEST_P(ARecordingInADecodingStep, IsLetGoWithoutWaitingForTheStep) {
  const LettingGoCase& row = GetParam();
  auto module = std::make_shared<sp::DictationTranscriber>(sp::SpeechLocale("en_US"),
                                                          std::set<sp::DictationTranscriber::ContentHint>{},
                                                          std::set<sp::DictationTranscriber::TranscriptionOption>{},
                                                          std::set<sp::DictationTranscriber::ReportingOption>{},
                                                          std::set<sp::DictationTranscriber::AttributeOption>{});
  auto analyzer = std::make_shared<sp::SpeechAnalyzer>(std::vector<std::shared_ptr<sp::SpeechModule>>{module});
  QObject owner;
  const sayline::SpeechWorkerLink link = std::make_shared<sayline::WorkerLink<QObject>>(&owner);
  // The analysis thread is held inside one step until the test opens it; it
  // then ends as an analyzer does.
  auto step = std::make_shared<Gate>();

  auto recording = std::make_shared<SpeechRecording>(1, true, "en_US", nullptr);
  recording->setResultsThread(sayline::startResultsThread(
      link, module->results(), [](sp::SpeechTranscriptionResult) {}, [](const sp::SpeechError&) {},
      [recording = std::weak_ptr(recording)] {
        if (auto held = recording.lock()) held->markEnded();
      }));
  recording->setAnalysis(analyzer, std::jthread([step, analyzer] {
                           step->pass();
                           analyzer->cancelAndFinishNow();
                         }));
  ASSERT_TRUE(step->waitUntilReached(5s));

  // The results end while the step goes on.
  if (row.end == ResultsEnd::cancelled) {
    recording->cancel();
  } else {
    module->results()->finish();
  }
  QElapsedTimer waited;
  waited.start();
  while (!recording->hasEnded() && waited.elapsed() < 5000) std::this_thread::sleep_for(1ms);
  ASSERT_TRUE(recording->hasEnded());

  // Released late, so a caller that waits for the step is seen to wait.
  auto releaser = std::async(std::launch::async, [step] {
    std::this_thread::sleep_for(3s);
    step->open();
  });
  QElapsedTimer letGo;
  letGo.start();
  if (row.how == LetGo::destroyed) {
    recording.reset();
  } else {
    EXPECT_TRUE(recording->releaseIfEnded());
  }
  EXPECT_LT(letGo.elapsed(), 1000);
  releaser.get();
  link->cut();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ARecordingInADecodingStep,
    ::testing::Values(LettingGoCase{"CancelledThenDestroyed", ResultsEnd::cancelled, LetGo::destroyed},
                      LettingGoCase{"ResultsEndedThenReleased", ResultsEnd::ontheirown, LetGo::released}),
    [](const ::testing::TestParamInfo<LettingGoCase>& info) { return std::string(info.param.name); });

}  // namespace
