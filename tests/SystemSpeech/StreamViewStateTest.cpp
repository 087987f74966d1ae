// The basic stream screen's logic on the real capture and recognizer: the
// recognition run's start, failures and stop, the one-second tick with its
// uploads and idle restart, the start/stop control, the local server panel's
// callbacks and the screen's texts. Recognizer answers are handed to the
// result handler as the task would; the recognizer itself runs for real on a
// silent virtual microphone.

#include <QElapsedTimer>
#include <QSignalSpy>

#include "Sayline/Cloud/CloudStreamSender.h"
#include "common/SanitizerTiming.h"
#include "support/EnglishSession.h"
#include "support/SpeechRecordings.h"
#include "support/StreamViewFixture.h"

using namespace streamview_test;
using sayline::StreamBanner;
using sayline::StreamViewState;
namespace sp = platform::speech;

namespace {

using StreamViewStateTest = StreamViewFixture;

// Checks the stream state from creation to stop: tests begin a run, put recognizer answers in with
// hear, move the beat on with tick, and then read the state, the stored history and the requests
// that reached the test's cloud service. Work that finishes later, such as uploads, restarts and
// the recognizer's last words, is awaited with waitFor before it is checked. The state has to be
// made before it is used, and altered services are handed over when it is made.
TEST_F(StreamViewStateTest, CreationStoresTheOutputLanguageAndAsksForTheMicrophone) {
  // The stored "de" has to give way: the fixture makes its state for French, so reading "fr" back
  // shows that creation overwrote the setting.
  settings.defaults.setValue("OutputLanguage", "de");
  makeState();
  EXPECT_EQ(settings.defaults.stringValue("OutputLanguage", ""), "fr");
  EXPECT_TRUE(waitFor([&] { return printed("YESSS"); }));
  EXPECT_FALSE(state->isRecording());
  EXPECT_TRUE(state->showsErrorMessage()) << "the permission text shows until authorization arrives";
  EXPECT_EQ(state->errorMessage(), StreamViewState::defaultErrorMessage);
}

TEST_F(StreamViewStateTest, AStartRecognizesOnTheDefaultInputAndHoldsTheIdleSleepAssertion) {
  makeState();
  start();
  EXPECT_TRUE(assertion.isHeld());
  EXPECT_TRUE(printed("myRecognition.isAvailable"));
  EXPECT_TRUE(printed("true"));
  hear("good morning");
  EXPECT_EQ(state->transcription(), "good morning");
  hear("");
  EXPECT_EQ(state->transcription(), "good morning") << "an empty result leaves the text";
  hear("good morning everyone");
  EXPECT_EQ(state->transcription(), "good morning everyone") << "each result replaces the run's text";

  state->stopRecording(false);
  EXPECT_FALSE(state->isRecording());
  EXPECT_FALSE(state->isBusy());
  EXPECT_FALSE(assertion.isHeld());
  // The flags and the assertion fall inside the stop call, but the phase reaches idle only with
  // the history entry. Code that needs the run's final words has to wait for that, not for
  // isRecording to turn false.
  EXPECT_EQ(state->phase(), sayline::StreamPhase::stopping) << "the recognizer's last words are still out";
  EXPECT_TRUE(waitFor([&] { return history() == QStringList{"good morning everyone"}; }))
      << "the stop's entry, once the recognizer's last words are in";
  EXPECT_EQ(state->phase(), sayline::StreamPhase::idle);
  EXPECT_TRUE(cloud.requests().empty()) << "a stop without upload sends nothing";
}

TEST_F(StreamViewStateTest, ALostInputEndsTheRunWithTheErrorAndAStartWorksOnceItIsBack) {
  makeState();
  start();
  hear("before the loss");
  QStringList banners;
  // An empty text means that the banner was cleared, not that one was shown. Leaving it out lets
  // the comparison below prove that the loss was announced exactly once.
  QObject::connect(state.get(), &StreamViewState::successMessageChanged, [&](const QString& text) {
    if (!text.isEmpty()) banners << text;
  });
  // The sound server goes away in the middle of the run. Nothing calls a stop on the state, so
  // everything checked next follows from the loss alone.
  daemon->kill();
  ASSERT_TRUE(waitFor([&] { return !state->isRecording(); })) << "the run goes on as if it heard";
  EXPECT_FALSE(state->isBusy());
  EXPECT_FALSE(assertion.isHeld());
  EXPECT_TRUE(state->errorMessage().startsWith("Recording from the default input ended: ")) << state->errorMessage().toStdString();
  EXPECT_EQ(banners, QStringList{state->errorMessage()});
  EXPECT_TRUE(printed(state->errorMessage().toStdString()));
  EXPECT_TRUE(waitFor([&] { return history() == QStringList{"before the loss"}; }));

  // The old daemon object is destroyed before a new one starts. The microphone path lies in the
  // daemon's runtime directory, so it is built anew and the pipe source is added again before the
  // next start.
  daemon.reset();
  std::string why;
  daemon = PulseAudioDaemon::start(why);
  ASSERT_TRUE(daemon) << why;
  microphone = daemon->runtimeDir() + "/mic";
  ASSERT_TRUE(daemon->addPipeSource("virtmic", microphone));
  start();
  state->stopRecording(false);
}

TEST_F(StreamViewStateTest, AnUnsupportedLocaleFailsEveryLaterStartOfTheSameScreen) {
  makeState();
  state->handleSpeechAuthorization(sp::SpeechAuthorizationStatus::authorized);
  EXPECT_FALSE(state->showsErrorMessage());
  language.setLocale(QLocale(QStringLiteral("fr")));
  state->startRecording();
  ASSERT_TRUE(waitFor([&] { return !state->isBusy(); }));
  EXPECT_FALSE(state->isRecording());
  EXPECT_FALSE(assertion.isHeld());
  EXPECT_EQ(state->errorMessage(), StreamViewState::localeErrorMessage);
  EXPECT_TRUE(state->showsErrorMessage()) << "the locale failure makes the message visible";

  // The locale is a supported one again, yet the failure stays with this state object. The second
  // start gives the same error without any wait, and the unchanged number of availability lines
  // shows that it ended before a recognizer was made.
  language.setLocale(QLocale(QStringLiteral("en")));
  const auto checks = output.count("myRecognition.isAvailable");
  state->startRecording();
  EXPECT_FALSE(state->isRecording());
  EXPECT_EQ(state->errorMessage(), StreamViewState::localeErrorMessage);
  EXPECT_EQ(output.count("myRecognition.isAvailable"), checks) << "no recognizer is made again";
}

TEST_F(StreamViewStateTest, AMissingSpeechModelLeavesTheScreenIdleWithTheBusyMessage) {
  auto withoutModel = services();
  // The model files are pointed at a folder of the test's own directory that holds no model, so
  // the start fails while loading and not for want of a microphone or a locale.
  withoutModel.speechModel = sp::SpeechModelFiles::inFolder(settings.dir.filePath("no-model").toStdString());
  makeState(std::move(withoutModel));
  state->startRecording();
  ASSERT_TRUE(waitFor([&] { return !state->isBusy(); }));
  EXPECT_FALSE(state->isRecording());
  EXPECT_FALSE(assertion.isHeld());
  EXPECT_EQ(state->errorMessage(), "Recognition is not free right now, Please try again after some time.");
}

TEST_F(StreamViewStateTest, ARecognizerEndingWithoutResultEndsTheRun) {
  struct Case {
    std::optional<sp::SpeechError> error;
    QString message;
  };
  // An error's own text becomes the message. With neither a result nor an error the handler falls
  // back to a fixed sentence, and both cases end the run in the same way.
  const Case cases[] = {
      {sp::SpeechError(sp::SpeechErrorCode::noSpeechRecognized, "No speech detected"), "No speech detected"},
      {std::nullopt, "Problem in giving the response"},
  };
  makeState();
  for (const auto& each : cases) {
    start();
    state->handleRecognitionResult(std::nullopt, each.error);
    EXPECT_EQ(state->errorMessage(), each.message);
    EXPECT_FALSE(state->isRecording());
    EXPECT_FALSE(assertion.isHeld());
    // The size is taken before the wait because the history grows over the loop: the first case
    // finds 0 entries and waits for 1, the second finds 1 and waits for 2. Reading it here also
    // relies on the stop not having written its entry inside the handler.
    const auto stops = history().size();
    ASSERT_TRUE(waitFor([&] { return history().size() == stops + 1; })) << "the stop follows in a task of its own";
  }
}

TEST_F(StreamViewStateTest, AChangeIsPublishedAtTheFirstTickAsTheActiveRecord) {
  makeState();
  start();
  hear("she said \"hello\" to us");
  tick();
  ASSERT_TRUE(waitForUploads(1));
  const auto request = cloud.requests().front();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, sayline::CloudStreamSender::uploadPath);
  EXPECT_EQ(request.header("Content-Type"), "application/json; charset=utf-8");
  EXPECT_EQ(request.header("Accept"), "application/json; charset=utf-8");
  const auto record = cloud.records().front();
  EXPECT_EQ(record.roomName, "main hall");
  EXPECT_EQ(record.description, "Keynote");
  // The quotes are replaced on the way into the record only; the state keeps the recognizer's
  // text, as the next check shows.
  EXPECT_EQ(record.transcript, "she said 'hello' to us");
  EXPECT_EQ(state->transcription(), "she said \"hello\" to us") << "the screen keeps the double quotes";
  EXPECT_EQ(record.inputLanguage, "en-US");
  EXPECT_EQ(record.outputLanguage, "fr");
  EXPECT_TRUE(record.isActivelyStreaming);
  EXPECT_EQ(record.uid, "");

  tick(3);
  EXPECT_EQ(cloud.requests().size(), 1u) << "an unchanged transcript publishes nothing";
  // The tick that publishes a change leaves the counter at 0, and each tick without new words adds
  // one. One tick followed by three therefore gives 3, not 4.
  EXPECT_EQ(state->speechIdleCounter(), 3);
}

TEST_F(StreamViewStateTest, TranslationsTravelWithTheirLanguagesOnlyWhenThereIsText) {
  settings.defaults.setValue("OutputLanguage2", "es");
  makeState();
  start();
  hear("hello");
  tick();
  ASSERT_TRUE(waitForUploads(1));
  // The setting already says "es" at this point, but the language is sent only beside a text. Once
  // target text 2 is set, the next record carries both.
  EXPECT_EQ(cloud.records().back().outputLanguage2, "") << "no second translation yet";
  state->setTargetText(1, "bonjour");
  state->setTargetText(2, "hola");
  // New words are spoken before the tick so that there is a changed transcript to publish; the
  // record that goes out then takes the translations along.
  hear("hello there");
  tick();
  ASSERT_TRUE(waitForUploads(2));
  const auto record = cloud.records().back();
  EXPECT_EQ(record.translation, "bonjour");
  EXPECT_EQ(record.translation2, "hola");
  EXPECT_EQ(record.outputLanguage2, "es");
}

TEST_F(StreamViewStateTest, AChangeDuringAnUploadIsSentAfterItInOrder) {
  makeState();
  start();
  // With answers held back for 600 ms, the first upload is still under way when two more changes
  // arrive. "one two" is waiting when "one two three" takes its place, so two requests go out for
  // three changes.
  cloud.delayMs = 600;
  hear("one");
  tick();
  ASSERT_TRUE(waitFor([&] { return state->isBusy(); }));
  hear("one two");
  tick();
  hear("one two three");
  tick();
  ASSERT_TRUE(waitForUploads(2));
  // This leaves time for a third request to turn up. Without it, the count could be read before a
  // surplus upload had arrived.
  QTest::qWait(200);
  const auto records = cloud.records();
  ASSERT_EQ(records.size(), 2u) << "the waiting record is replaced by the newer one";
  EXPECT_EQ(records[0].transcript, "one");
  EXPECT_EQ(records[1].transcript, "one two three") << "the latest text lands last";
}

TEST_F(StreamViewStateTest, AFailedUploadIsSentAgainAfterABackOff) {
  makeState();
  start();
  cloud.status = 500;
  hear("lost words");
  tick();
  ASSERT_TRUE(waitForUploads(1));
  // The service accepts uploads again from here on, so the one resend is enough and the transcript
  // must not be sent a third time.
  cloud.status = 200;
  tick();
  QTest::qWait(100);
  EXPECT_EQ(cloud.requests().size(), 1u) << "a tick does not resend; the back-off does";
  ASSERT_TRUE(waitForUploads(2));
  EXPECT_EQ(cloud.records().back().transcript, "lost words");
  EXPECT_TRUE(cloud.records().back().isActivelyStreaming);
  tick();
  QTest::qWait(200);
  EXPECT_EQ(cloud.requests().size(), 2u) << "once taken, nothing more is sent";
  // Of the three ticks the first carries the new words and leaves the counter at 0. The other two
  // hear nothing new and bring it to 2, with the resend falling between them.
  EXPECT_EQ(state->speechIdleCounter(), 2) << "a resend does not count as speech";
}

TEST_F(StreamViewStateTest, SixteenQuietTicksRestartRecognitionKeepingTheEarlierRun) {
  makeState();
  start();
  hear("first part");
  tick();
  ASSERT_TRUE(waitForUploads(1));
  // The tick above published the words and left the counter at 0, so these fifteen bring it to 15.
  // The single tick after them is the sixteenth quiet one and sets off the restart.
  tick(15);
  EXPECT_TRUE(state->isRecording()) << "fifteen quiet ticks restart nothing";
  tick();
  EXPECT_FALSE(state->isRecording()) << "the sixteenth stops the run";
  // A restart moves the run's text into lastRecordedTranscript and empties the current text. The
  // two are kept apart so that the next run's results can replace their own text without touching
  // the earlier words.
  EXPECT_EQ(state->lastRecordedTranscript(), "first part");
  EXPECT_EQ(state->transcription(), "");
  tick();  // the beat goes on during the pause
  // Ticks in the pause are not counted. If they were, the new run would begin with part of its
  // quiet time already used up.
  EXPECT_EQ(state->speechIdleCounter(), 0);
  ASSERT_TRUE(waitFor([&] { return state->isRecording() && !state->isBusy(); }, 4000)) << "and starts again 1.5 s later";

  tick();
  EXPECT_EQ(state->speechIdleCounter(), 1);
  hear("second part");
  // The earlier run and the current one are joined with a full stop and a space. The red colour
  // goes by the current run alone, so its length starts again from nothing.
  EXPECT_EQ(state->displayedTranscript(), "first part. second part");
  EXPECT_TRUE(state->isTranscriptionShort()) << "the new run is red again";
  tick();
  ASSERT_TRUE(waitForUploads(2));
  // The new run began with an empty text, and publishing that alone would have wiped what readers
  // already had. The loop therefore looks at each record sent since the start, not just the last.
  for (const auto& record : cloud.records()) EXPECT_FALSE(record.transcript.empty()) << "no blank over the attendees' text";
  EXPECT_EQ(cloud.records().back().transcript, "first part. second part");
  EXPECT_EQ(state->serverBindings().transcript, "first part. second part") << "the local pages keep the earlier run";
  // PocketSphinx finishes what the stopped run captured first.
  EXPECT_TRUE(waitFor([&] { return history() == QStringList{"first part"}; }, speech_test::hearingMilliseconds))
      << "the stopped run's entry, once its recognizer is done";
}

// On a slow machine the recognizer reads what it heard seconds after the
// speech. Ticks while captured audio still waits for it are no pause: a
// restart then would cut the words off the run they belong to, and off its
// translation. Here the speech reaches it far faster than it decodes.
TEST_F(StreamViewStateTest, TicksWhileTheRecognizerIsBehindTheSpeechAreNoPause) {
  makeState();
  start();
  std::vector<float> speech;
  // Five sentences go in as one write, so a long stretch of audio is still waiting when the first
  // words appear. After a single sentence the recognizer might have caught up already, and the
  // ticks below would then be a real pause.
  for (int i = 0; i < 5; ++i) {
    const std::vector<float> sentence = speech_test::goForwardThenSilence();
    speech.insert(speech.end(), sentence.begin(), sentence.end());
  }
  ASSERT_TRUE(writeToPipeSource(microphone, speech));
  ASSERT_TRUE(waitFor([&] { return !state->transcription().isEmpty(); }, 30000)) << "its first words";
  // In a run that had caught up, this many quiet ticks would be enough for a restart. Here they
  // must leave the run and its text alone.
  tick(StreamViewState::idleTicksBeforeRestart + 1);
  EXPECT_TRUE(state->isRecording()) << "seconds of speech still wait for the recognizer";
  EXPECT_EQ(state->lastRecordedTranscript().toStdString(), "");

  // Once it has caught up, sixteen quiet ticks restart it, every sentence kept.
  ASSERT_TRUE(waitFor(
      [&] {
        tick();
        return !state->isRecording();
      },
      60000));
  // The phrase has to be found once for each sentence written, five times in all. A lower count
  // would mean that the restart had cut words off.
  EXPECT_EQ(state->lastRecordedTranscript().count(QStringLiteral("forward ten meters")), 5)
      << state->lastRecordedTranscript().toStdString();
}

TEST_F(StreamViewStateTest, AStopDuringTheRestartPauseCallsTheRestartOff) {
  makeState();
  start();
  hear("words");
  // The restart is called directly to reach the pause without counting ticks. The run is already
  // stopped in the pause, so the stop that follows has no capture to end and matters only for the
  // restart still to come.
  state->idleRestart();
  EXPECT_FALSE(state->isRecording());
  state->stopRecording(false);
  // A restart still pending would fire within this wait, which is half a second longer than the
  // restart's delay.
  QTest::qWait(StreamViewState::restartDelayMilliseconds + 500);
  EXPECT_FALSE(state->isRecording()) << "the stop stays a stop";
  EXPECT_FALSE(assertion.isHeld());
}

// The stream is on from the press: the control, the toolbar and the panel
// stop or restart it; it records once capture and recognition run.
TEST_F(StreamViewStateTest, AStartIsOnAtOnceAndRecordsOnceCaptureRuns) {
  makeState();
  state->toggleRecording();
  EXPECT_TRUE(state->isStreamOn());
  EXPECT_TRUE(state->isBusy());
  EXPECT_FALSE(state->isRecording()) << "capture opens off the GUI thread";
  EXPECT_EQ(state->phase(), sayline::StreamPhase::starting);
  ASSERT_TRUE(waitFor([&] { return state->isRecording(); }));
  EXPECT_TRUE(state->isStreamOn());
  EXPECT_FALSE(state->isBusy());
  state->toggleRecording();
  EXPECT_FALSE(state->isStreamOn());
  EXPECT_FALSE(state->isRecording());
}

// The stop answers at once; its one inactive record, with the translations,
// goes once the recognizer has finished what it heard.
TEST_F(StreamViewStateTest, TheControlStopsAtOnceWithOneInactiveUploadCarryingTheTranslations) {
  makeState();
  state->toggleRecording();
  ASSERT_TRUE(state->isStreamOn());
  // The control writes its state to the widget's store on each press: "transcribing" at the start
  // and "stopped" at the end, both readable as soon as the call returns.
  EXPECT_EQ(widgetSuite.stringValue("state", ""), "transcribing");
  hear("closing remarks");
  state->setTargetText(1, "remarques finales");
  // A Stop that waited for the upload would take the service's whole delay,
  // four times what a loaded machine may take to answer.
  const int answersWithin = 500 * sayline_test::kSanitizerTimeScale;
  cloud.delayMs = 4 * answersWithin;
  QElapsedTimer stop;
  stop.start();
  // Only the call itself is timed. With a time scale of 1 it may take 500 ms while the service
  // holds its answer for 2000 ms, so a press that waited for the answer could not pass.
  state->toggleRecording();
  EXPECT_LT(stop.elapsed(), answersWithin);
  EXPECT_EQ(widgetSuite.stringValue("state", ""), "stopped");
  EXPECT_FALSE(state->isRecording());
  EXPECT_FALSE(assertion.isHeld());
  // Both conditions are needed: the request is counted at the service, while isBusy falls only
  // when the state is done with it. The short wait after this gives a second upload the time to
  // show itself.
  ASSERT_TRUE(waitFor([&] { return cloud.requests().size() == 1u && !state->isBusy(); }, 10000 + cloud.delayMs));
  QTest::qWait(200);
  ASSERT_EQ(cloud.requests().size(), 1u);
  const auto request = cloud.requests().front();
  EXPECT_EQ(request.header("Accept"), "application/json; charset=utf-8");
  const auto record = cloud.records().front();
  EXPECT_FALSE(record.isActivelyStreaming);
  EXPECT_EQ(record.transcript, "closing remarks");
  EXPECT_EQ(record.translation, "remarques finales");
  EXPECT_EQ(settings.defaults.intValue("RatingTapCounter", 0), 2) << "every press counts";
}

TEST_F(StreamViewStateTest, WithoutACloudServiceNothingIsUploadedAndTheStopEndsAtOnce) {
  // Removing the stored address is what turns the cloud service off. The ticks and the stop below
  // would otherwise both upload, as there are new words to send.
  settings.defaults.remove(QString::fromLatin1(sayline::CloudServiceAddress::settingsKey));
  makeState();
  QSignalSpy uploads(state.get(), &StreamViewState::uploadFinished);
  state->toggleRecording();
  ASSERT_TRUE(state->isStreamOn());
  hear("local words");
  tick(2);
  state->toggleRecording();
  ASSERT_TRUE(waitFor([&] { return !state->isRecording(); }, 5000)) << "the stop waits for no upload";
  QTest::qWait(200);
  EXPECT_EQ(uploads.count(), 0);
  // The message is still the one from creation, so going without a cloud service is not reported
  // as an error.
  EXPECT_EQ(state->errorMessage(), StreamViewState::defaultErrorMessage);
  EXPECT_TRUE(waitFor([&] { return history() == QStringList{"local words"}; }));
}

TEST_F(StreamViewStateTest, AStopWaitingForASlowUploadIsNotTurnedIntoARestart) {
  makeState();
  state->toggleRecording();
  ASSERT_TRUE(state->isStreamOn());
  hear("last words");
  cloud.delayMs = 2500;
  state->toggleRecording();
  // These ticks come after the stop and are more than a quiet run needs for a restart. They must
  // find nothing to restart, even while the stop's upload is held up for 2.5 seconds.
  tick(StreamViewState::idleTicksBeforeRestart + 4);
  ASSERT_TRUE(waitFor([&] { return !state->isRecording(); }));
  QTest::qWait(StreamViewState::restartDelayMilliseconds + 500);
  EXPECT_FALSE(state->isRecording()) << "the stop stays a stop";
  EXPECT_TRUE(waitFor([&] { return cloud.requests().size() == 1u; }));
  EXPECT_TRUE(waitFor([&] { return history() == QStringList{"last words"}; }));
}

TEST_F(StreamViewStateTest, LeavingTheScreenWhileRecordingEndsCaptureAndTheAssertion) {
  makeState();
  start();
  hear("unfinished");
  // The state is destroyed in mid-run with no stop before it, so its destruction has to end
  // capture and release the assertion, which belongs to the fixture and is still there to be
  // asked.
  state.reset();
  EXPECT_FALSE(assertion.isHeld());
}

TEST_F(StreamViewStateTest, TheTranscriptionHistoryKeepsOneEntryPerStopAndIsNeverTrimmed) {
  makeState();
  start();
  hear("same text");
  state->stopRecording(false);
  ASSERT_TRUE(waitFor([&] { return history().size() == 1; })) << "once the recognizer's last words are in";
  // No run is going, so there are no last words to wait for and the entry is there when the call
  // returns. It repeats the text that the last run left, and equal entries are not merged.
  state->stopRecording(false);
  EXPECT_EQ(history(), (QStringList{"same text", "same text"})) << "the start, not the stop, clears the text";

  QStringList full;
  for (int i = 0; i < 1000; ++i) full << QStringLiteral("old %1").arg(i);
  // The list is stored in the settings' array form, the form in which history reads it. One more
  // stop makes 1001 entries, with the oldest still in front and the new one at the end.
  settings.defaults.setValue("TranscriptionHistory", sayline::SettingsArray::rawValue(full));
  state->stopRecording(false);
  const QStringList kept = history();
  ASSERT_EQ(kept.size(), 1001);
  EXPECT_EQ(kept.front(), "old 0");
  EXPECT_EQ(kept.back(), "same text");
}

TEST_F(StreamViewStateTest, PanelCallbacksStartStopAndRestartWithoutTouchingTheControlsState) {
  makeState();
  auto callbacks = sayline::localServerCallbacks(*state);
  int completed = 0;
  // Each callback has to call its completion once, also where it does nothing in this mode.
  // Restart, start, start, swap, translate and stop give the six counted at the end.
  const auto done = [&] { ++completed; };

  callbacks.onRestart(done);
  EXPECT_FALSE(state->isStreamOn()) << "restart while idle does nothing";
  callbacks.onStart(done);
  EXPECT_TRUE(state->isStreamOn());
  hear("panel words");
  callbacks.onStart(done);
  EXPECT_FALSE(state->isStreamOn()) << "start while recording restarts";
  EXPECT_EQ(state->lastRecordedTranscript(), "panel words");
  // The second start went through the restart and its pause. Waiting here makes sure that the stop
  // further down ends a running recording and not just a pending restart.
  ASSERT_TRUE(waitFor([&] { return state->isRecording(); }, 4000));
  callbacks.onSwap(done);
  callbacks.onTranslate(sayline::LocalTranslationModel{}, done);
  EXPECT_TRUE(printed("Feature only available in multilingual mode"));
  EXPECT_TRUE(printed("Feature only available in Chrome mode"));
  callbacks.onStop(done);
  EXPECT_FALSE(state->isRecording());
  EXPECT_EQ(completed, 6);
  EXPECT_TRUE(cloud.requests().empty()) << "the panel's stop sends nothing";
  // "untouched" is the fallback that comes back when nothing is stored, so this shows that the
  // panel's calls wrote no widget state. The 0 below does the same for the press counter.
  EXPECT_EQ(widgetSuite.stringValue("state", "untouched"), "untouched");
  EXPECT_EQ(settings.defaults.intValue("RatingTapCounter", 0), 0);
}

TEST_F(StreamViewStateTest, ThePanelServesTheStreamsValues) {
  // Another screen's speaker language: this screen's speaker is the session's.
  settings.defaults.setValue("InputLanguage", "de");
  settings.defaults.setValue("OutputLanguage2", "es");
  makeState();
  state->setMoreSpeedLessAccuracy(false);
  const auto values = state->serverSettings({});
  EXPECT_EQ(values.roomName, "main hall");
  EXPECT_TRUE(values.isActivelyStreaming);
  EXPECT_FALSE(values.speedPlus);
  EXPECT_EQ(values.cloudWebRoot, "https://web.example/");
  // A language is served while a pane translates into it, or has its text.
  EXPECT_EQ(state->serverBindings().outputLanguage, "") << "no pane translates into French";
  // The two ways of being served are set apart: language 1 has the flag but no text, language 2
  // has a text but no flag, and language 3 has neither and stays empty.
  state->setTranslationServed(1, true);
  state->setTargetText(2, "hola");
  const auto bindings = state->serverBindings();
  EXPECT_EQ(bindings.inputLanguage, "en-US") << "the speaker's language, as the uploads send it";
  EXPECT_EQ(bindings.outputLanguage, "fr");
  EXPECT_EQ(bindings.outputLanguage2, "es");
  EXPECT_EQ(bindings.translation2, "hola");
  EXPECT_EQ(bindings.outputLanguage3, "");
  EXPECT_EQ(bindings.maxRetriesBeforeFailover, 4);
}

// The invitation reads in the session's language: CTest runs this test in an
// English session of its own (StreamScreens.EncodedAddresses.EnglishSession).
TEST_F(StreamViewStateTest, ThePublicPageIsUnderTheStoredWebRootAndEncodesTheStreamName) {
  if (!inAnEnglishSession()) GTEST_SKIP() << "needs an English session (LANGUAGE=en_US:en)";
  struct Case {
    QString name;
    QString page;
  };
  // The name is put in lower case and then percent-encoded as a single path segment. The slash
  // becomes %2F and the question mark %3F, so a name cannot add a folder or a query to the
  // address. "É" turns into "é" first, whose UTF-8 bytes give %C3%A9.
  const Case cases[] = {
      {"Main Hall", "https://web.example/main%20hall"},
      {"Q&A/Room?x=1#top", "https://web.example/q%26a%2Froom%3Fx%3D1%23top"},
      {QString::fromUtf8("Salle Été"), "https://web.example/salle%20%C3%A9t%C3%A9"},
  };
  for (const auto& each : cases) {
    makeState(services(), each.name);
    EXPECT_EQ(state->publicStreamPage(), each.page);
    // The share text is a list in the settings' array form, not a bare sentence, so it is parsed
    // back before its one entry is compared.
    const auto invitation = sayline::SettingsArray::fromRawValue(state->shareText());
    ASSERT_TRUE(invitation && invitation->size() == 1) << state->shareText().toStdString();
    EXPECT_EQ(invitation->front(), "Hi! Follow along my stream in real-time at: " + each.page);
    state->copyStreamURL();
    EXPECT_EQ(clipboard, each.page);
    EXPECT_EQ(state->successMessage(), "URL Copied Successfully");
  }
  // The root is read at every use, so a changed setting is followed at once.
  settings.defaults.setValue(QStringLiteral("CloudWebRoot"), QStringLiteral("https://other.example/streams"));
  // This root has no slash at its end while the one used before has, and the page gets exactly one
  // slash before the name in both cases. The name is still that of the loop's last state.
  EXPECT_EQ(state->publicStreamPage(), "https://other.example/streams/salle%20%C3%A9t%C3%A9");
}

TEST_F(StreamViewStateTest, TheTipsNameTheLocalPageOnceTheServerHasAnAddress) {
  makeState();
  EXPECT_TRUE(state->localPageInfo().endsWith("To enable offline captions using a local url, connect to a router"));
  EXPECT_TRUE(state->localPageInfo().startsWith(
      "Tap on the QR code to expand it. \n\nTap on the transcript to copy it to your clipboard at any time. \n\n"));
  // The state is given the bare address; the port and the page name are added when the tips are
  // put together.
  state->setLocalUrl("192.168.1.20");
  EXPECT_TRUE(state->localPageInfo().endsWith("Local webpage url: 192.168.1.20:8080/index.html"));
}

TEST_F(StreamViewStateTest, BannersClearAfterTheirTimeAndTheOfflineNoticeIsNotRepeated) {
  makeState();
  QSignalSpy shown(state.get(), &StreamViewState::successMessageChanged);
  state->showToast(QString::fromLatin1(StreamBanner::offlineMessage));
  EXPECT_EQ(state->successMessage(), QString::fromLatin1(StreamBanner::offlineMessage));
  ASSERT_TRUE(waitFor([&] { return state->successMessage().isEmpty(); }, 3000));
  // Signals are counted because the text alone would not do: a notice shown and cleared again
  // would leave the same empty message behind.
  const auto before = shown.size();
  state->showToast(QString::fromLatin1(StreamBanner::offlineMessage));
  EXPECT_EQ(shown.size(), before) << "not shown again while it is the last banner";
  state->showToast("URL Copied Successfully");
  state->showToast("URL Copied Successfully");
  EXPECT_EQ(state->successMessage(), "URL Copied Successfully") << "other texts show again";
  // The other banner came in between, so the offline notice is no longer the last one shown and
  // may appear again.
  state->showToast(QString::fromLatin1(StreamBanner::offlineMessage));
  EXPECT_EQ(state->successMessage(), QString::fromLatin1(StreamBanner::offlineMessage));
}

TEST_F(StreamViewStateTest, CopyingTheTranscriptTakesTheTextAsShown) {
  makeState();
  start();
  hear("first");
  // A restart is needed to have text in both places, the earlier run and the current one; the
  // clipboard must get them joined, as the card shows them.
  state->idleRestart();
  ASSERT_TRUE(waitFor([&] { return state->isRecording(); }, 4000));
  hear("second");
  state->copyTranscript();
  EXPECT_EQ(clipboard, "first. second");
  EXPECT_EQ(state->copySuccessful(), "Transcript Copied Successfully");
  EXPECT_TRUE(waitFor([&] { return state->copySuccessful().isEmpty(); }, 3000));
}

// The training data that ships, found from the build tree as the app finds it.
TEST_F(StreamViewStateTest, AuthorizationPreparesTheCustomLanguageModelFromTheShippedData) {
  auto withData = services();
  // Only the training data is taken from the system's services. The rest stays the fixture's, so
  // the recognizer and the cloud are still the test's own.
  withData.customLanguageModelData = sayline::StreamViewServices::system().customLanguageModelData;
  ASSERT_TRUE(std::filesystem::is_regular_file(withData.customLanguageModelData))
      << withData.customLanguageModelData;
  makeState(std::move(withData));
  QSignalSpy prepared(state.get(), &StreamViewState::languageModelPrepared);
  // This asks for authorization, and its arrival starts the preparation. The spy was set up
  // beforehand so that the signal cannot be missed.
  state->onAppearSetup();
  ASSERT_TRUE(prepared.wait(20000));
  EXPECT_TRUE(prepared.front().front().toBool());
  EXPECT_FALSE(state->showsErrorMessage());
  EXPECT_TRUE(printed("PERMISSION STATUS:"));
  EXPECT_TRUE(printed("3"));
  const auto configuration = state->languageModelConfiguration();
  EXPECT_TRUE(std::filesystem::exists(configuration.languageModel));
  EXPECT_TRUE(std::filesystem::exists(configuration.vocabulary));
}

TEST_F(StreamViewStateTest, AFailedModelPreparationIsOnlyLogged) {
  makeState();
  QSignalSpy prepared(state.get(), &StreamViewState::languageModelPrepared);
  state->handleSpeechAuthorization(sp::SpeechAuthorizationStatus::authorized);
  ASSERT_TRUE(prepared.wait(20000));
  EXPECT_FALSE(prepared.front().front().toBool());
  // The fixture's own services give the preparation nothing it can finish with, so the signal
  // carries false. One line in the log is the whole effect, and the start below still has to work.
  EXPECT_EQ(output.count("Failed to prepare custom LM: "), 1);
  start();  // recognition goes on without it
}

}  // namespace
