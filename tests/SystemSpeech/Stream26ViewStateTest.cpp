/*
 * Drives Stream26ViewState through Stream26Fixture and checks what it publishes, stores, shows and
 * opens. A typical test writes settings first, builds the subject with makeState(), starts a
 * recording, feeds speech and calls translationTick() by hand to trigger an upload. Results are
 * read back from the requests gathered in cloud, from settings.defaults, from the fixture's
 * clipboard and opened addresses, or from the subject's getters. Uploads and recognition finish
 * asynchronously, so expected events are polled with waitFor or uploadsSettle, while expected
 * silence is checked by a fixed wait followed by a count. Suites are aliases of the one fixture,
 * or parameterized subclasses where a table of cases shares one body.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QElapsedTimer>
#include <QUrlQuery>

#include "Sayline/Common/StreamToast.h"
#include "Sayline/Server/ControlKey.h"
#include "Sayline/Server/LocalTranslationModel.h"
#include "support/EnglishSession.h"
#include "support/Stream26Fixture.h"

using sayline::LiteAddRequestModel;
using sayline::LocalTranslationModel;
using sayline::Stream26ViewState;
using sayline::StreamBanner;
namespace StreamToast = sayline::StreamToast;
using stream26_test::Stream26Fixture;

namespace {

// Fills just three fields; a test that needs others, such as outputLanguage or translation5,
// assigns them on the result. A second text needs language2 as well, or the upload record leaves
// it out.
LocalTranslationModel translations(std::string first, std::string second = "", std::string language2 = "") {
  LocalTranslationModel model;
  model.translation = std::move(first);
  model.translation2 = std::move(second);
  model.outputLanguage2 = std::move(language2);
  return model;
}

// --- Publishing --------------------------------------------------------------

using PublishingTest = Stream26Fixture;

// Four ticks cover the cases in turn: idle, a translation that was waiting at the start, a
// transcript change alone, and no change at all. The request count goes 0, 1, 2 and stays at 2.
TEST_F(PublishingTest, ATickPublishesWhatChangedOnceAndNothingWhileIdle) {
  Stream26ViewState& subject = makeState();
  subject.applyLocalTranslations(translations("hola"));
  subject.translationTick();
  // Gives an unwanted upload time to arrive. Without the pause the check for no requests would
  // pass before one could land.
  QTest::qWait(200);
  EXPECT_TRUE(cloud.requests().empty()) << "idle: nothing is copied or sent";
  EXPECT_EQ(subject.submittedTranslation(1), "");

  startRecording();
  subject.translationTick();  // the translation waiting since before the start
  ASSERT_TRUE(uploadsSettle(1));
  EXPECT_EQ(cloud.records().back().translation, "hola");

  speak();  // the transcript alone changes
  // Created after speak(), so that the count of one covers the tick below and not signals sent
  // while the speech was being recognized.
  QSignalSpy scrolls(&subject, &Stream26ViewState::scrollToBottomRequested);
  subject.translationTick();
  ASSERT_TRUE(uploadsSettle(2)) << "a transcript change alone is published";
  EXPECT_EQ(scrolls.size(), 1);
  const LiteAddRequestModel record = cloud.records().back();
  EXPECT_EQ(record.transcript, "Go forward ten meters.");
  EXPECT_TRUE(record.isActivelyStreaming);
  EXPECT_EQ(record.roomName, "main hall");
  EXPECT_EQ(record.description, "Keynote");

  // The record now equals the one sent last, so this tick must add no third request.
  subject.translationTick();
  QTest::qWait(300);
  EXPECT_EQ(cloud.requests().size(), 2u) << "nothing changed, nothing sent";
  const auto request = cloud.requests().back();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/stream/LiteSmartTranslationAdd");
  EXPECT_EQ(request.header("Content-Type"), "application/json; charset=utf-8");
  EXPECT_EQ(request.header("Accept"), "application/json; charset=utf-8");
}

// A refused record is not lost: the error text goes to the banner, and the same record is sent
// again later by a timed retry, not by the next tick.
TEST_F(PublishingTest, AnHttpErrorIsShownAndTheRecordGoesAgainAfterABackOff) {
  Stream26ViewState& subject = makeState();
  startRecording();
  // Set before the tick, so that the very first upload meets the error.
  cloud.status = 500;
  subject.applyLocalTranslations(translations("uno"));
  subject.translationTick();
  ASSERT_TRUE(uploadsSettle(1));
  ASSERT_TRUE(waitFor([&] { return !subject.successMessage().isEmpty(); })) << "the failure reaches the banner";
  // Compares the two getters with each other, which keeps the test independent of the wording of
  // the error.
  EXPECT_EQ(subject.lastErrorMessage(), subject.successMessage());

  // The service answers normally again before the retry is due, so the second attempt is the one
  // that succeeds.
  cloud.status = 200;
  subject.translationTick();
  // This pause has to stay shorter than the back-off. A longer one would let the retry arrive and
  // raise the count to 2 before the check.
  QTest::qWait(100);
  EXPECT_EQ(cloud.requests().size(), 1u) << "a tick does not resend; the back-off does";
  ASSERT_TRUE(uploadsSettle(2)) << "the record the service refused is offered again";
  EXPECT_EQ(cloud.records().back().translation, "uno");
  // The retried record now counts as sent, so a further tick with the same content must leave the
  // total at 2.
  subject.translationTick();
  QTest::qWait(300);
  EXPECT_EQ(cloud.requests().size(), 2u);
}

// At most one record waits behind a running upload. While "one" is in flight, "two" becomes the
// waiting record and "three" takes its place, so the service receives "one" and then "three".
TEST_F(PublishingTest, ChangesDuringAnUploadFollowItInOrderAndTheNewestLandsLast) {
  Stream26ViewState& subject = makeState();
  startRecording();
  // Holds the first answer back long enough for both later ticks to fall within that upload.
  cloud.delayMs = 600;
  subject.applyLocalTranslations(translations("one"));
  subject.translationTick();
  // Makes sure "one" is really on its way before the text changes; otherwise all three ticks might
  // come before the first upload begins.
  ASSERT_TRUE(waitFor([&] { return subject.isBusy(); }));
  subject.applyLocalTranslations(translations("two"));
  subject.translationTick();
  subject.applyLocalTranslations(translations("three"));
  subject.translationTick();
  // The request count is part of the condition so that an idle moment after the first upload
  // cannot end the wait early. The longer limit leaves room for two delayed answers.
  ASSERT_TRUE(waitFor([&] { return !subject.isBusy() && cloud.requests().size() >= 2; }, 10000));
  // Leaves time for a stray third record, which the exact count below would then catch.
  QTest::qWait(300);
  const auto records = cloud.records();
  ASSERT_EQ(records.size(), 2u) << "the waiting record is replaced by the newer one";
  EXPECT_EQ(records.front().translation, "one");
  EXPECT_EQ(records.back().translation, "three");
}

// Copying the texts and sending them are separate steps: with the backup role the tick still
// updates submittedTranslation, but neither the tick nor the stop produces a request.
TEST_F(PublishingTest, ABackupDevicePublishesNeitherAtTheTickNorAtAStop) {
  settings.defaults.setValue("DeviceRole", "Backup Device");
  Stream26ViewState& subject = makeState();
  startRecording();
  subject.applyLocalTranslations(translations("hola"));
  subject.translationTick();
  EXPECT_EQ(subject.submittedTranslation(1), "hola") << "the copies still follow";
  subject.localServerStop();
  EXPECT_FALSE(subject.isRecording());
  QTest::qWait(400);
  EXPECT_TRUE(cloud.requests().empty());
}

// The stop repeats the last record with isActivelyStreaming turned off, and also clears the
// interrupted flag in the settings.
TEST_F(PublishingTest, TheLocalServersStopPublishesTheSameRecordMarkedInactive) {
  settings.defaults.setValue("SelectedStream26OutputLanguage", "es_ES");
  Stream26ViewState& subject = makeState();
  subject.localServerStart();
  ASSERT_TRUE(waitFor([&] { return subject.isRecording(); }));
  // Written once the recording runs, so that the false value read after the stop must come from
  // the stop itself.
  settings.defaults.setValue("DidAppQuitWhileStreaming", true);
  subject.applyLocalTranslations(translations("hola", "bonjour", "fr"));
  subject.translationTick();
  ASSERT_TRUE(uploadsSettle(1));
  subject.localServerStop();
  EXPECT_FALSE(subject.isRecording());
  // The fallback is true, so a removed key would fail here as well; the stop has to store an
  // explicit false.
  EXPECT_FALSE(settings.defaults.boolValue("DidAppQuitWhileStreaming", true));
  ASSERT_TRUE(uploadsSettle(2));
  // A modifiable copy: its active flag is switched off below, and comparing the whole records then
  // proves that no other field differs.
  LiteAddRequestModel active = cloud.records().front();
  const LiteAddRequestModel inactive = cloud.records().back();
  EXPECT_FALSE(inactive.isActivelyStreaming);
  EXPECT_EQ(inactive.translation2, "bonjour");
  EXPECT_EQ(inactive.outputLanguage, "es-ES");
  active.isActivelyStreaming = false;
  EXPECT_EQ(inactive, active);
  EXPECT_EQ(cloud.requests().back().header("Content-Type"), cloud.requests().front().header("Content-Type"));

  subject.localServerStop();  // idle: nothing
  // Restarting needs a running recording. After the stop it must neither start one nor send
  // anything.
  subject.restartIfRecording();
  QTest::qWait(300);
  EXPECT_EQ(cloud.requests().size(), 2u);
  EXPECT_FALSE(subject.isRecording());
}

// The record's fields from the stored settings and the translations.
struct RecordCase {
  // Becomes the last part of the test's name through the generator lambda, so it must be unique in
  // the table and made of characters that googletest accepts in names.
  const char* name;
  // Settings written before the view state is built. QVariant lets one list hold both strings and
  // booleans.
  std::vector<std::pair<const char*, QVariant>> stored;
  LocalTranslationModel received;
  // Holds the expectations of the case, so each row can look at different fields of the record.
  std::function<void(const LiteAddRequestModel&)> check;
};

// WithParamInterface adds GetParam() to the existing fixture, so the table-driven tests keep the
// same cloud, settings and services as the plain ones.
class UploadRecordTest : public Stream26Fixture, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(UploadRecordTest, FillsTheRecord) {
  for (const auto& [key, value] : GetParam().stored) settings.defaults.setValue(QString::fromLatin1(key), value);
  Stream26ViewState& subject = makeState();
  subject.applyLocalTranslations(GetParam().received);
  // Asks for the record directly, so these cases need neither a recording nor an upload.
  GetParam().check(subject.makeUploadRecord(true));
}

// The rows cover the language codes, the second translation and the question prompt. An empty pair
// of braces stands for no stored settings or for a default translation model.
INSTANTIATE_TEST_SUITE_P(
    Cases, UploadRecordTest,
    ::testing::Values(
        RecordCase{"LanguagesGetHyphensButTheOthersAreSentAsStored",
                   {{"SelectedInputLanguage", "en_US"}, {"SelectedStream26OutputLanguage", "pt_BR"}},
                   translations("ola", "hi", "zh_Hans"),
                   [](const LiteAddRequestModel& r) {
                     // The two languages taken from the settings change their underscore to a
                     // hyphen: en_US is sent as en-US and pt_BR as pt-BR.
                     EXPECT_EQ(r.inputLanguage, "en-US");
                     EXPECT_EQ(r.outputLanguage, "pt-BR");
                     // The second language comes with the received translations and is passed on
                     // unchanged, underscore included.
                     EXPECT_EQ(r.outputLanguage2, "zh_Hans");
                     EXPECT_EQ(r.translation2, "hi");
                   }},
        RecordCase{"ATranslationWithoutItsLanguageIsLeftOut",
                   {},
                   translations("ola", "hi", ""),
                   [](const LiteAddRequestModel& r) {
                     // "hi" came without a language, so both halves of the second pair stay empty.
                     // The first translation is not affected, as its language is not taken from
                     // the model.
                     EXPECT_EQ(r.translation2, "");
                     EXPECT_EQ(r.outputLanguage2, "");
                     EXPECT_EQ(r.translation, "ola");
                   }},
        RecordCase{"QuestionsOnWithoutAPromptAskTheDefaultQuestion",
                   {{"IsQuestionsEnabled", true}, {"Uid", "u-1"}, {"IsProximityEnabled", true}},
                   {},
                   [](const LiteAddRequestModel& r) {
                     // No CustomQuestionPrompt is stored in this case, so the default text fills
                     // the field.
                     EXPECT_EQ(r.customQuestionPrompt, "Ask a question");
                     EXPECT_EQ(r.uid, "u-1");
                     EXPECT_TRUE(r.isProximityEnabled);
                   }},
        RecordCase{"QuestionsOffSendNoPromptWhateverIsStored",
                   {{"IsQuestionsEnabled", false}, {"CustomQuestionPrompt", "Prayer requests"}},
                   {},
                   [](const LiteAddRequestModel& r) {
                     // A prompt is stored here, but the switch is off, and the switch decides.
                     EXPECT_EQ(r.customQuestionPrompt, "");
                     EXPECT_EQ(r.outputLanguage5, "");
                     EXPECT_EQ(r.translation5, "");
                   }}),
    [](const ::testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.name); });

// --- Runs, restarts and the local server panel ---------------------------------

using RunsTest = Stream26Fixture;

// Stopping and starting by hand begins a new text, unlike restartIfRecording() and the language
// swap, which continue the old one.
TEST_F(RunsTest, AStopAndStartBeginsAnEmptyTranscript) {
  Stream26ViewState& subject = makeState();
  startRecording();
  speak();
  subject.translationTick();
  ASSERT_TRUE(uploadsSettle(1));

  subject.toggleRecording();
  EXPECT_FALSE(subject.isRecording());
  startRecording();
  // Has to be read before the next speak(), since the same sentence is fed again and an old text
  // would look much like a new one.
  EXPECT_EQ(subject.transcript(), "") << "the new recording starts empty";

  speak();
  EXPECT_EQ(subject.transcript().toStdString(), "Go forward ten meters.");
  // The bindings for the local server's pages must carry the same transcript as the screen.
  EXPECT_EQ(subject.serverBindings().transcript, subject.transcript().toStdString());
  subject.translationTick();
  // Waits for the expected text and not for a number of requests, so a record sent by the stop in
  // between cannot upset the check.
  ASSERT_TRUE(waitFor([&] { return cloud.records().back().transcript == subject.transcript().toStdString(); }));
}

// The stand-in holds a sentence until it has heard 0.95 s of silence: a Stop
// 0.2 s after the words finalizes it into the text and the ended record,
// which goes once the recognizer has finished.
TEST_F(RunsTest, AStopRightAfterASentenceKeepsItInTheTextAndTheEndedRecord) {
  Stream26ViewState& subject = makeState();
  startRecording();
  std::vector<float> sentence = speech_test::goForwardWords();
  // Adds the 0.2 s of silence: 3200 samples at 16,000 per second. That is below the 0.95 s which
  // would finish the sentence, so it is still pending when the stop comes.
  sentence.insert(sentence.end(), 3200, 0.0f);
  ASSERT_NO_FATAL_FAILURE(feed(sentence));

  subject.startStopPressed();
  // The recording ends at once, although the last words have not reached the transcript yet.
  EXPECT_FALSE(subject.isRecording());
  ASSERT_TRUE(waitFor([&] { return !cloud.records().empty(); })) << "the stop sends the ended record";
  // The ended record goes out after the recognizer has finished, so once it has arrived the text
  // on the screen must be complete too.
  EXPECT_EQ(subject.transcript().toStdString(), "Go forward ten meters.");
  EXPECT_FALSE(cloud.records().back().isActivelyStreaming);
  EXPECT_EQ(cloud.records().back().transcript, "Go forward ten meters.");
}

TEST_F(RunsTest, RestartAndSwapContinueTheTextAndSwapRestartsInTheNewLanguage) {
  // An English output language, so that after the swap the recognizer runs in en_GB and can still
  // make out the same spoken sentence.
  settings.defaults.setValue("SelectedStream26OutputLanguage", "en_GB");
  Stream26ViewState& subject = makeState();
  startRecording();
  speak();
  subject.translationTick();
  ASSERT_TRUE(uploadsSettle(1));
  subject.restartIfRecording();
  ASSERT_TRUE(waitFor([&] { return subject.isRecording(); }));
  // The text from before the restart is kept; a stop followed by a start would have emptied it.
  EXPECT_EQ(subject.transcript(), "Go forward ten meters.");
  subject.translationTick();
  QTest::qWait(300);
  EXPECT_EQ(cloud.requests().size(), 1u) << "the restart's first tick sends no empty transcript";

  subject.swapLanguagesAndRestart();
  ASSERT_TRUE(waitFor([&] { return subject.isRecording(); }));
  // The stored pair has changed places: en_GB is now the input and en_US the output.
  EXPECT_EQ(settings.defaults.stringValue("SelectedInputLanguage", ""), "en_GB");
  EXPECT_EQ(settings.defaults.stringValue("SelectedStream26OutputLanguage", ""), "en_US");
  EXPECT_TRUE(printed("Successfully initialized DictationTranscriber fallback for en_GB"));
  speak();
  // The old text stays in front and the new run's words follow after a space. Only the beginning
  // is compared, so the exact words heard in en_GB do not matter.
  EXPECT_TRUE(subject.transcript().startsWith(QStringLiteral("Go forward ten meters. ")));
  EXPECT_FALSE(settings.defaults.contains("DidAppQuitWhileStreaming")) << "swap and restart leave it alone";
}

// A restart ends one recording to start the next at once: the screen is
// never idle on the way. A stop leaves it stopping while the recognizer
// finishes what it heard, and idle once those words are in.
TEST_F(RunsTest, ARestartNeverPassesThroughIdleAndAStopIsStoppingUntilItsWordsAreIn) {
  using sayline::StreamPhase;
  Stream26ViewState& subject = makeState();
  std::vector<StreamPhase> phases;
  // Uses transcriptChanged as the probe for phase changes. A phase is added only when it differs
  // from the last one, so repeated signals within a phase leave a single entry.
  QObject::connect(&subject, &Stream26ViewState::transcriptChanged, [&] {
    if (phases.empty() || phases.back() != subject.phase()) phases.push_back(subject.phase());
  });
  startRecording();
  speak();

  // Drops the phases of the first start, so that the list below describes the restart alone.
  phases.clear();
  subject.restartIfRecording();
  ASSERT_TRUE(waitFor([&] { return subject.isRecording(); }));
  // The whole list is compared: an idle phase between the two, even a brief one, would add an
  // entry and fail the test.
  EXPECT_EQ(phases, (std::vector{StreamPhase::restarting, StreamPhase::recording}));

  std::vector<float> sentence = speech_test::goForwardWords();
  // The same 0.2 s tail as in the earlier stop test: the sentence is not finished yet, so the stop
  // has words to wait for.
  sentence.insert(sentence.end(), 3200, 0.0f);
  ASSERT_NO_FATAL_FAILURE(feed(sentence));
  subject.startStopPressed();
  // Read straight after the press, before any waiting gives the recognizer time to finish.
  EXPECT_EQ(subject.phase(), StreamPhase::stopping) << "seconds of speech wait for the recognizer";
  ASSERT_TRUE(waitFor([&] { return subject.phase() == StreamPhase::idle; }));
  // The first sentence came through the restart and the second one through the stop, joined by a
  // space.
  EXPECT_EQ(subject.transcript().toStdString(), "Go forward ten meters. Go forward ten meters.");
}

// Swaps while idle: the stored pair before, after one swap and after two.
struct SwapCase {
  const char* name;
  const char* input;
  const char* output;
  // The pair expected after one swap. A second swap must bring back input and output, so that
  // state needs no fields of its own.
  const char* swappedInput;
  const char* swappedOutput;
};

class SwapTest : public Stream26Fixture, public ::testing::WithParamInterface<SwapCase> {};

// Both ways of swapping are used: swapLanguagesAndRestart() first, then swapLanguages() to undo
// it. Neither may start a recording on an idle screen.
TEST_P(SwapTest, ExchangesTheLanguagesWhileIdle) {
  settings.defaults.setValue("SelectedInputLanguage", GetParam().input);
  settings.defaults.setValue("SelectedStream26OutputLanguage", GetParam().output);
  Stream26ViewState& subject = makeState();
  subject.swapLanguagesAndRestart();
  // The fallback "?" matches no expected value, so a missing key cannot be mistaken for a stored
  // empty string.
  EXPECT_EQ(settings.defaults.stringValue("SelectedInputLanguage", "?"), GetParam().swappedInput);
  EXPECT_EQ(settings.defaults.stringValue("SelectedStream26OutputLanguage", "?"), GetParam().swappedOutput);
  subject.swapLanguages();
  EXPECT_EQ(settings.defaults.stringValue("SelectedInputLanguage", "?"), GetParam().input);
  EXPECT_EQ(settings.defaults.stringValue("SelectedStream26OutputLanguage", "?"), GetParam().output);
  EXPECT_FALSE(subject.isRecording());
}

// In the second row a swap would leave the speaker without a language, so the pair en_US and empty
// stays as it is after both calls.
INSTANTIATE_TEST_SUITE_P(Cases, SwapTest,
                         ::testing::Values(SwapCase{"TwoLanguages", "en_US", "es_ES", "es_ES", "en_US"},
                                           SwapCase{"AnEmptyOutputChangesNothing", "en_US", "", "en_US", ""}),
                         [](const ::testing::TestParamInfo<SwapCase>& info) { return std::string(info.param.name); });

// Applying a model updates the shown texts and stores the second language, but the first output
// language remains the user's own setting.
TEST_F(RunsTest, TranslationsFromThePageReplaceTheShownOnesButNotTheFirstLanguage) {
  settings.defaults.setValue("SelectedStream26OutputLanguage", "es_ES");
  Stream26ViewState& subject = makeState();
  LocalTranslationModel model = translations("hola", "bonjour", "fr");
  // A first language that differs from the stored es_ES, to show that the model's value does not
  // overwrite the setting.
  model.outputLanguage = "de";
  model.translation5 = "fünf";
  subject.applyLocalTranslations(model);
  EXPECT_EQ(subject.targetText(1), "hola");
  EXPECT_EQ(subject.targetText(2), "bonjour");
  EXPECT_EQ(settings.defaults.stringValue("OutputLanguage2", ""), "fr");
  EXPECT_EQ(settings.defaults.stringValue("SelectedStream26OutputLanguage", ""), "es_ES");

  // Created after the first apply, so it counts only what the later calls change.
  QSignalSpy changes(&subject, &Stream26ViewState::translationsChanged);
  subject.applyLocalTranslations(model);
  EXPECT_TRUE(changes.isEmpty()) << "the same texts change nothing";
  // An empty text is a change like any other: it clears the shown second translation and gives the
  // single signal counted below.
  subject.applyLocalTranslations(translations("hola", "", "fr"));
  EXPECT_EQ(subject.targetText(2), "");
  EXPECT_EQ(changes.size(), 1);
}

// --- Role, auto-restart and appearing -------------------------------------------

using LifecycleTest = Stream26Fixture;

// The view state follows changes of the role setting while it lives. Switching to primary starts
// an idle screen, whereas the backup role neither starts a recording nor stops a running one.
TEST_F(LifecycleTest, ThePrimaryRoleStartsAnIdleScreenAndNothingElseDoes) {
  Stream26ViewState& subject = makeState();
  settings.defaults.setValue("DeviceRole", "Backup Device");
  QTest::qWait(200);
  EXPECT_FALSE(subject.isRecording());
  EXPECT_EQ(subject.startStopLabel(), "Start Backup Streaming");
  settings.defaults.setValue("DeviceRole", "Primary Device");
  ASSERT_TRUE(waitFor([&] { return subject.isRecording(); }));
  EXPECT_EQ(subject.startStopLabel(), "Stop Streaming");
  // Writes the same value again, which must not stop or toggle the running recording.
  settings.defaults.setValue("DeviceRole", "Primary Device");
  QTest::qWait(200);
  EXPECT_TRUE(subject.isRecording()) << "a running recording goes on";
  settings.defaults.setValue("DeviceRole", "Backup Device");
  // The label combines role and recording state, so changing the role alone turns "Stop Streaming"
  // into "Stop Backup Streaming".
  EXPECT_EQ(subject.startStopLabel(), "Stop Backup Streaming");
}

// The three auto-restart settings and whether appearing starts a stream.
struct AutoRestartCase {
  const char* name;
  // The order matters, as the rows fill these by position: the three stored settings first, then
  // the expected result.
  bool showing, quit, autoRestart, starts;
};

class AutoRestartTest : public Stream26Fixture, public ::testing::WithParamInterface<AutoRestartCase> {};

TEST_P(AutoRestartTest, AppearingRestartsOnlyWithAllThree) {
  settings.defaults.setValue("IsShowingStream16View", GetParam().showing);
  settings.defaults.setValue("DidAppQuitWhileStreaming", GetParam().quit);
  settings.defaults.setValue("AutoRestartSwitch", GetParam().autoRestart);
  Stream26ViewState& subject = makeState();
  subject.onAppearAction();
  if (GetParam().starts) {
    ASSERT_TRUE(waitFor([&] { return subject.isRecording(); }));
    // The fallback is false, so the flag must really be stored as true after the automatic start.
    EXPECT_TRUE(settings.defaults.boolValue("DidAppQuitWhileStreaming", false));
  } else {
    // Nothing signals that a start did not happen, so the test allows it some time and then looks.
    QTest::qWait(300);
    EXPECT_FALSE(subject.isRecording());
  }
}

// One row has everything on, and the other three switch off one setting at a time, which shows
// that each of them is needed.
INSTANTIATE_TEST_SUITE_P(Cases, AutoRestartTest,
                         ::testing::Values(AutoRestartCase{"AllThree", true, true, true, true},
                                           AutoRestartCase{"NotShowing", false, true, true, false},
                                           AutoRestartCase{"NotInterrupted", true, false, true, false},
                                           AutoRestartCase{"SwitchOff", true, true, false, false}),
                         [](const ::testing::TestParamInfo<AutoRestartCase>& info) {
                           return std::string(info.param.name);
                         });

// Only the automatic start and the local server's stop write
// "DidAppQuitWhileStreaming"; the start/stop button leaves it as it is.
TEST_F(LifecycleTest, TheButtonLeavesTheInterruptedFlagAloneAndARecordingScreenIsLeftRunning) {
  settings.defaults.setValue("IsShowingStream16View", true);
  settings.defaults.setValue("AutoRestartSwitch", true);
  Stream26ViewState& subject = makeState();
  subject.startStopPressed();
  ASSERT_TRUE(waitFor([&] { return subject.isRecording(); }));
  EXPECT_FALSE(settings.defaults.contains("DidAppQuitWhileStreaming")) << "the button's start";

  // Now all three auto-restart settings are on, so the running recording is all that distinguishes
  // this from the case where appearing starts a stream.
  settings.defaults.setValue("DidAppQuitWhileStreaming", true);
  subject.onAppearAction();
  QTest::qWait(200);
  EXPECT_TRUE(subject.isRecording());
  EXPECT_TRUE(cloud.requests().empty());

  subject.startStopPressed();
  EXPECT_FALSE(subject.isRecording());
  // The true value written above survives the button's stop; the local server's stop would have
  // stored false.
  EXPECT_TRUE(settings.defaults.boolValue("DidAppQuitWhileStreaming", false)) << "the button's stop";
  ASSERT_TRUE(waitFor([&] { return !cloud.records().empty(); })) << "the button's stop still ends the stream";
  EXPECT_FALSE(cloud.records().back().isActivelyStreaming);
}

// The table is built from the dictation locales. An asterisk marks those that the transcriber has
// too, and a stored speaker language that is not in the table is replaced by the first key.
TEST_F(LifecycleTest, LanguagesComeFromTheSpeechLayerAndFixTheSpeakerLanguage) {
  services.transcriberLocales = [] { return std::vector<std::string>{"en_US"}; };
  services.dictationLocales = [] { return std::vector<std::string>{"fr_FR", "en_US", "he_IL", "de_DE"}; };
  // A name and not a locale identifier, so it cannot be found in the table and has to be replaced.
  settings.defaults.setValue("SelectedInputLanguage", "English");
  Stream26ViewState& subject = makeState();
  subject.loadAvailableLanguages();
  const auto& table = subject.availableLanguages();
  ASSERT_EQ(table.size(), 4u);
  EXPECT_EQ(table.begin()->first, "de_DE") << "ascending identifiers";
  // en_US is in both lists and gets the mark; fr_FR is a dictation locale only and gets none.
  EXPECT_TRUE(table.at("en_US").endsWith(QLatin1Char('*')));
  EXPECT_FALSE(table.at("fr_FR").endsWith(QLatin1Char('*')));
  EXPECT_EQ(table.at("he_IL"), "Hebrew (United States)");
  // "English" was not a key, so the first one in ascending order, de_DE, has been stored.
  EXPECT_EQ(settings.defaults.stringValue("SelectedInputLanguage", ""), "de_DE");

  // An identifier that the table contains is left alone when the languages are loaded again.
  settings.defaults.setValue("SelectedInputLanguage", "fr_FR");
  subject.loadAvailableLanguages();
  EXPECT_EQ(settings.defaults.stringValue("SelectedInputLanguage", ""), "fr_FR");

  // Each name as the system's locale writes it.
  struct Row {
    const char* locale;
    const char* identifier;
    const char* name;
  };
  // Pairs a display locale with a language to look up. The asterisk depends on the transcriber
  // list alone, so en_US carries it in German as well as in English.
  const Row rows[] = {
      {"de_DE", "en_US", "Englisch (Vereinigte Staaten)*"},
      {"de_DE", "fr_FR", "Französisch (Frankreich)"},
      {"de_DE", "de_DE", "Deutsch (Deutschland)"},
      {"de_DE", "he_IL", "Hebrew (United States)"},
      {"fr_FR", "de_DE", "allemand (Allemagne)"},
      {"en_US", "en_US", "English (United States)*"},
  };
  for (const Row& row : rows) {
    // Set before a new state is made for the row, so that its names are built with this display
    // locale.
    services.displayLocale = row.locale;
    Stream26ViewState& named = makeState();
    named.loadAvailableLanguages();
    EXPECT_EQ(named.availableLanguages().at(QString::fromLatin1(row.identifier)).toStdString(), row.name)
        << row.locale << " " << row.identifier;
  }

  // With an empty table there is no first key to fall back on, so the stored value must stay even
  // though it is not an identifier.
  services.dictationLocales = [] { return std::vector<std::string>{}; };
  settings.defaults.setValue("SelectedInputLanguage", "English");
  Stream26ViewState& empty = makeState();
  empty.loadAvailableLanguages();
  EXPECT_EQ(settings.defaults.stringValue("SelectedInputLanguage", ""), "English");
}

TEST_F(LifecycleTest, TranslationOffersWhatTheLanguagePacksReachNotWhatTheRecognizerKnows) {
  // The real lists: the recognizer's locales and this machine's language packs.
  settings.defaults.setValue("SelectedStream26OutputLanguage", "es_ES");
  Stream26ViewState& subject = makeState();
  subject.loadAvailableLanguages();
  // The recognizer offers one language here, yet more can be chosen for translation below: the two
  // lists have different sources.
  ASSERT_EQ(subject.availableLanguages().size(), 1u);
  EXPECT_TRUE(subject.availableLanguages().contains("en_US"));

  const auto& reach = subject.translationLanguages();
  ASSERT_TRUE(reach.contains("es")) << "the installed eng-spa pack";
  EXPECT_EQ(reach.at("es"), "Spanish");
  ASSERT_TRUE(reach.contains("ca")) << "a pack Debian has";
  // A language whose pack is not installed is still offered, with the package name after it; an
  // installed one shows its plain name, as Spanish does above.
  EXPECT_EQ(reach.at("ca"), "Catalan (apertium-eng-cat)");
  EXPECT_FALSE(reach.contains("en")) << "the speaker's own language";
  EXPECT_FALSE(reach.contains("fr")) << "no pack translates English to French";
  // The stored setting may be a full locale while the list uses short codes: es_ES finds "es",
  // "ca" matches directly, and fr_FR gives an empty string because French is out of reach.
  EXPECT_EQ(subject.translationLanguageItem("es_ES"), "es");
  EXPECT_EQ(subject.translationLanguageItem("ca"), "ca");
  EXPECT_EQ(subject.translationLanguageItem("fr_FR"), "");
}

// The stored output code and the language table, and what appearing stores.
struct OutputFixCase {
  const char* name;
  const char* stored;
  // Decides whether loadAvailableLanguages() runs before the screen appears; the mapping needs the
  // table.
  bool tableLoaded;
  const char* expected;
};

class OutputFixTest : public Stream26Fixture, public ::testing::WithParamInterface<OutputFixCase> {};

TEST_P(OutputFixTest, AppearingMapsAShortOutputCode) {
  // es_MX comes before es_ES here, but the table sorts its identifiers, so the first match for
  // "es" is es_ES.
  services.dictationLocales = [] { return std::vector<std::string>{"en_US", "es_MX", "es_ES"}; };
  settings.defaults.setValue("SelectedStream26OutputLanguage", GetParam().stored);
  Stream26ViewState& subject = makeState();
  if (GetParam().tableLoaded) subject.loadAvailableLanguages();
  subject.onAppearAction();
  EXPECT_EQ(settings.defaults.stringValue("SelectedStream26OutputLanguage", "?"), GetParam().expected);
}

// The rows separate the rules: a short code matches whatever its case, an unknown one becomes
// es_ES, and an empty or full value is kept. fr_FR stays even though the table lacks it. Without a
// table, "es" is not touched.
INSTANTIATE_TEST_SUITE_P(Cases, OutputFixTest,
                         ::testing::Values(OutputFixCase{"ShortCodeBecomesItsFirstLocale", "es", true, "es_ES"},
                                           OutputFixCase{"UpperCaseCodeToo", "ES", true, "es_ES"},
                                           OutputFixCase{"NoMatchStoresSpanishOfSpain", "zz", true, "es_ES"},
                                           OutputFixCase{"EmptyStaysEmpty", "", true, ""},
                                           OutputFixCase{"FullIdentifierStays", "fr_FR", true, "fr_FR"},
                                           OutputFixCase{"NothingBeforeTheTableIsLoaded", "es", false, "es"}),
                         [](const ::testing::TestParamInfo<OutputFixCase>& info) {
                           return std::string(info.param.name);
                         });

// Appearing and disappearing are a pair: the first asks for speech permission, the second gives up
// the assertion and the memory pressure source. Disappearing twice must do no harm.
TEST_F(LifecycleTest, AppearingAuthorizesAndLeavingReleasesWhatIsHeld) {
  services.memoryPressureFile = "/proc/pressure/memory";  // a source where the kernel offers one
  Stream26ViewState& subject = makeState();
  EXPECT_EQ(subject.permissionStatus(), platform::speech::SpeechAuthorizationStatus::notDetermined);
  subject.onAppearAction();
  EXPECT_EQ(subject.permissionStatus(), platform::speech::SpeechAuthorizationStatus::authorized);
  EXPECT_TRUE(printed("PERMISSION STATUS:"));
  // The test takes the assertion itself, so there is something to release without a recording. A
  // failed call counts as false and ends the test here.
  ASSERT_TRUE(assertion.acquire().value_or(false));
  subject.onDisappearAction();
  EXPECT_FALSE(assertion.isHeld());
  EXPECT_FALSE(subject.hasMemoryPressureSource());
  subject.onDisappearAction();  // nothing held: nothing to do
}

TEST_F(LifecycleTest, MemoryPressureShowsItsLevelInTheBanner) {
  Stream26ViewState& subject = makeState();
  subject.handleMemoryPressure(platform::system::MemoryPressureSource::critical);
  EXPECT_EQ(subject.successMessage(), StreamToast::memoryCriticalText);
  // Both levels arrive in one value. The warning text wins, and since the banner showed the
  // critical text before, the change is visible.
  subject.handleMemoryPressure(platform::system::MemoryPressureSource::warning |
                               platform::system::MemoryPressureSource::critical);
  EXPECT_EQ(subject.successMessage(), StreamToast::memoryWarningText);
}

// --- Banner, addresses, routing and the connection check ----------------------

using CardsTest = Stream26Fixture;

// The offline text is suppressed while it is the last text shown, even after the banner has
// cleared. Any other text in between lifts that.
TEST_F(CardsTest, TheOfflineBannerIsNotRepeatedButOtherTextsAre) {
  Stream26ViewState& subject = makeState();
  QSignalSpy shown(&subject, &Stream26ViewState::successMessageChanged);
  subject.showToast(QString::fromLatin1(StreamBanner::offlineMessage));
  ASSERT_TRUE(waitFor([&] { return subject.successMessage().isEmpty(); }, 3000));
  // Forgets the signals of the first showing and of its clearing, so that the next check sees just
  // the repeated call.
  shown.clear();
  subject.showToast(QString::fromLatin1(StreamBanner::offlineMessage));
  EXPECT_TRUE(shown.isEmpty()) << "still the last banner text, also after it went";

  subject.showToast(QStringLiteral("Other"));
  subject.showToast(QStringLiteral("Other"));
  // Two equal texts in a row still give two signals, as the rule against repeats covers the
  // offline text alone.
  EXPECT_EQ(shown.size(), 2);
  subject.showToast(QString::fromLatin1(StreamBanner::offlineMessage));
  EXPECT_EQ(subject.successMessage(), StreamBanner::offlineMessage) << "shown again after another text";
}

// Showing a new text does not cancel the clear that the earlier one scheduled, so the second
// banner is visible for a shorter time than the first.
TEST_F(CardsTest, ABannerShownAfterAnotherIsClearedByTheFirstOnesClear) {
  Stream26ViewState& subject = makeState();
  subject.showToast(QStringLiteral("first"));
  QTest::qWait(1000);
  subject.showToast(QStringLiteral("second"));
  // The limit puts the clear at most about 2200 ms after the first text: 1000 ms of waiting plus
  // 1200. A more generous limit could be met by the second banner's own clear and would prove
  // nothing.
  ASSERT_TRUE(waitFor([&] { return subject.successMessage().isEmpty(); }, 1200));
}

TEST_F(CardsTest, CopiesGoToTheClipboardWithTheirBanner) {
  Stream26ViewState& subject = makeState(QStringLiteral("Main Hall"));
  startRecording();
  speak();
  subject.copyTranscript();
  EXPECT_EQ(clipboard, "Go forward ten meters.");
  EXPECT_EQ(subject.successMessage(), "Transcript Copied Successfully");
  subject.copyStreamURL();
  // The stream name is put in lower case and its space encoded, so "Main Hall" becomes
  // main%20hall.
  EXPECT_EQ(clipboard, "https://sayline.app/main%20hall");
  EXPECT_EQ(subject.successMessage(), "URL Copied Successfully");
}

// The invitation reads in the session's language: CTest runs this test in an
// English session of its own (StreamScreens.EncodedAddresses.EnglishSession).
TEST_F(CardsTest, NamesAndIdsAreEncodedWhereTheyEnterAddresses) {
  // The invitation text is translated, so the literal comparison below holds only in an English
  // session; elsewhere the test is skipped and does not fail.
  if (!inAnEnglishSession()) GTEST_SKIP() << "needs an English session (LANGUAGE=en_US:en)";
  // Contains the two characters that separate query items. Unencoded, "a&b=c" would be read as uid
  // "a" and a second item "b".
  settings.defaults.setValue("Uid", "a&b=c");
  Stream26ViewState& subject = makeState(QStringLiteral("Main Hall&x=1"));
  // Within the name, & becomes %26 and = becomes %3D, so neither can act as a separator in an
  // address.
  EXPECT_EQ(subject.publicStreamURL(), "https://sayline.app/main%20hall%26x%3D1");
  EXPECT_EQ(subject.questionsPageAddress(),
            "https://sayline.app/questions/?uid=a%26b%3Dc&streamName=main%20hall%26x%3D1");
  subject.openQuestionsPage();
  ASSERT_EQ(opened.size(), 1u);
  // Decoding the opened address gives back the stored id, which shows that it was encoded exactly
  // once.
  EXPECT_EQ(QUrlQuery(opened.front()).queryItemValue("uid", QUrl::FullyDecoded), "a&b=c");
  // The shared text has the form of a JSON array with one string, its slashes escaped, while the
  // percent codes in the address stay as they are.
  EXPECT_EQ(subject.shareText(),
            "[\"Hi! Follow along my stream in real-time at: https:\\/\\/sayline.app\\/main%20hall%26x%3D1\"]");
  subject.openTutorial();
  EXPECT_EQ(opened.back(), QUrl("https://sayline.app/tutorial"));
}

// The speaker language and the transcript's direction.
struct DirectionCase {
  const char* language;
  bool rightToLeft;
};

class TextDirectionTest : public Stream26Fixture, public ::testing::WithParamInterface<DirectionCase> {};

// The direction follows the stored speaker language: Arabic, Hebrew and Persian run right to left,
// and an empty setting counts as left to right.
TEST_P(TextDirectionTest, OnlyRightToLeftLanguagesRunRightToLeft) {
  settings.defaults.setValue("SelectedInputLanguage", GetParam().language);
  EXPECT_EQ(makeState().isTranscriptRightToLeft(), GetParam().rightToLeft);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextDirectionTest,
                         ::testing::Values(DirectionCase{"en_US", false}, DirectionCase{"fr_FR", false},
                                           DirectionCase{"ar_SA", true}, DirectionCase{"he_IL", true},
                                           DirectionCase{"fa_IR", true}, DirectionCase{"", false}),
                         [](const ::testing::TestParamInfo<DirectionCase>& info) {
                           // The language doubles as the test's name. An empty name is not valid
                           // in googletest, so that row is called "Empty".
                           const std::string language = info.param.language;
                           return language.empty() ? std::string("Empty") : language;
                         });

TEST_F(CardsTest, TheTranslatorPageOpensInAnInstalledBrowserWithArgumentsElseTheAlert) {
  // Both lists are captured by reference, so filling "installed" later changes what the launcher
  // finds without building a new view state.
  QStringList installed;
  std::vector<std::pair<QString, QStringList>> started;
  // The first function looks up a program and returns its path, or an empty string if it is not
  // there; the second notes the start and reports success. No real browser is run.
  services.browser = sayline::BrowserLauncher(
      [&](const QString& name) { return installed.contains(name) ? QStringLiteral("/usr/bin/") + name : QString(); },
      [&](const QString& program, const QStringList& arguments) {
        started.emplace_back(program, arguments);
        return true;
      });
  Stream26ViewState& subject = makeState();
  subject.openTranslatorPage();
  EXPECT_TRUE(subject.showChromeAlert());
  // Dismissed first, so that the alert seen after the next press must have been raised by that
  // press.
  subject.dismissChromeAlert();
  subject.openTranslatorPage();
  EXPECT_TRUE(subject.showChromeAlert()) << "every press without a browser";
  EXPECT_TRUE(started.empty());
  // The organizer's links carry the control key in their fragment.
  const std::string key = sayline::ControlKey::loadOrCreate(settings.defaults).text();
  EXPECT_EQ(subject.chromeAlertMessage().toStdString(),
            "Download the latest version from https://www.google.com/chrome/. If you already have it installed, go "
            "to this URL in your Chrome browser:  http://:8080/translation.html#key=" + key);

  subject.dismissChromeAlert();
  // Three programs are found, but without a stored choice the launcher takes chromium, although
  // google-chrome is listed first.
  installed = {QStringLiteral("google-chrome"), QStringLiteral("chromium"), QStringLiteral("my-browser")};
  subject.openTranslatorPage();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started.back().first, "/usr/bin/chromium");
  // The browser on this machine gets the localhost address. The key follows the # sign, a part of
  // an address that browsers do not send to the server.
  EXPECT_EQ(started.back().second,
            QStringList{QString::fromStdString("http://localhost:8080/translation.html#key=" + key)});
  // A stored choice goes before the launcher's own selection, so my-browser is started although
  // chromium is still found.
  settings.defaults.setValue(sayline::BrowserLauncher::settingsKey, "my-browser");
  subject.openTranslatorPage();
  EXPECT_EQ(started.back().first, "/usr/bin/my-browser");
  EXPECT_FALSE(subject.showChromeAlert());
}

// What the backup device's caption page answers, and the check's result.
struct ConnectionCase {
  const char* name;
  // The status that the backup's page answers with; success is the result the check should then
  // report.
  int status;
  bool success;
};

class ConnectionCheckTest : public Stream26Fixture, public ::testing::WithParamInterface<ConnectionCase> {};

TEST_P(ConnectionCheckTest, AnyTwoHundredAnswerIsReachable) {
  LoopbackHttpServer backup(LoopbackHttpServer::Response{.status = GetParam().status, .body = "<html/>"});
  // The port is set before the view state is made, and each case has a server of its own.
  services.backupCaptionPort = backup.port();
  settings.defaults.setValue("BackupIPAddress", "127.0.0.1");
  Stream26ViewState& subject = makeState();
  // The result has three states: empty until a check has finished, then true or false.
  EXPECT_FALSE(subject.connectionSuccess().has_value());
  subject.checkConnection();
  // The check runs in the background, so it must count as running as soon as the call returns.
  EXPECT_TRUE(subject.isCheckingConnection());
  ASSERT_TRUE(waitFor([&] { return !subject.isCheckingConnection(); }, 8000));
  EXPECT_EQ(subject.connectionSuccess(), std::optional<bool>(GetParam().success));
  // Comparing the whole list also proves that a single request was made.
  EXPECT_EQ(backup.targets(), std::vector<std::string>{"/index.html"});
}

INSTANTIATE_TEST_SUITE_P(Cases, ConnectionCheckTest,
                         ::testing::Values(ConnectionCase{"Ok", 200, true}, ConnectionCase{"NoContent", 204, true},
                                           ConnectionCase{"NotFound", 404, false},
                                           ConnectionCase{"ServerError", 500, false}),
                         [](const ::testing::TestParamInfo<ConnectionCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(CardsTest, AMissingOrUnusableBackupAddressFailsWithoutARequestAndNoAnswerFailsToo) {
  Stream26ViewState& subject = makeState();
  // An empty value, a name with spaces and an address with a path and query. They are turned down
  // within the call itself, so the result is read without waiting.
  for (const char* address : {"", "bad host name", "10.0.0.1/evil?"}) {
    settings.defaults.setValue("BackupIPAddress", address);
    subject.checkConnection();
    EXPECT_FALSE(subject.isCheckingConnection()) << address;
    EXPECT_EQ(subject.connectionSuccess(), std::optional<bool>(false)) << address;
  }
  // A port where nothing listens: the address is usable this time, but the connection is refused,
  // so the failure arrives later and has to be waited for.
  services.backupCaptionPort = LoopbackHttpServer::closedPort();
  settings.defaults.setValue("BackupIPAddress", "127.0.0.1");
  Stream26ViewState& refused = makeState();
  refused.checkConnection();
  ASSERT_TRUE(waitFor([&] { return !refused.isCheckingConnection(); }, 8000));
  EXPECT_EQ(refused.connectionSuccess(), std::optional<bool>(false));
}

TEST_F(CardsTest, ARedirectingBackupFailsAndThePagesGetOnlyAPlainBackupAddress) {
  // Would answer 200, so following the redirect would wrongly make the check succeed and leave a
  // request here.
  LoopbackHttpServer target(LoopbackHttpServer::Response{.status = 200});
  LoopbackHttpServer redirecting(
      LoopbackHttpServer::Response{.status = 302, .headers = {{"Location", target.address("/index.html")}}});
  services.backupCaptionPort = redirecting.port();
  settings.defaults.setValue("BackupIPAddress", "127.0.0.1");
  Stream26ViewState& subject = makeState();
  subject.checkConnection();
  ASSERT_TRUE(waitFor([&] { return !subject.isCheckingConnection(); }, 8000));
  EXPECT_EQ(subject.connectionSuccess(), std::optional<bool>(false));
  EXPECT_TRUE(target.requests().empty()) << "the redirect was not followed";

  // Pairs of the typed address and what the pages receive. Anything but a plain address becomes
  // empty; even a leading space is not trimmed but empties the value.
  const std::pair<const char*, const char*> cases[] = {
      {"10.0.0.5", "10.0.0.5"}, {" 10.0.0.5", ""}, {"10.0.0.5\"><script>x()</script>", ""}, {"evil.example/x?y", ""}};
  for (const auto& [typed, served] : cases) {
    settings.defaults.setValue("BackupIPAddress", QString::fromLatin1(typed));
    // The bindings are read anew after each change of the setting, so one view state serves all
    // the pairs.
    EXPECT_EQ(subject.serverBindings().backupIPAddress, served) << typed;
  }
}

TEST_F(CardsTest, ABackupThatDoesNotAnswerWithinFiveSecondsFailsAndTheCheckCanRunAgain) {
  LoopbackHttpServer silent([](const LoopbackHttpServer::Request&) {
    // Longer than the five seconds the check allows but shorter than the 8000 ms the test waits,
    // so the 200 below comes too late to count.
    std::this_thread::sleep_for(std::chrono::milliseconds(6500));
    return LoopbackHttpServer::Response{.status = 200};
  });
  services.backupCaptionPort = silent.port();
  settings.defaults.setValue("BackupIPAddress", "127.0.0.1");
  Stream26ViewState& subject = makeState();
  QElapsedTimer timer;
  timer.start();
  subject.checkConnection();
  ASSERT_TRUE(waitFor([&] { return !subject.isCheckingConnection(); }, 8000));
  // Rules out a failure that came at once, for example from a refused connection. The bound lies
  // below five seconds to leave some slack for the timer.
  EXPECT_GE(timer.elapsed(), 4000) << "it waited for an answer before giving up";
  EXPECT_EQ(subject.connectionSuccess(), std::optional<bool>(false));
  // A timed-out check must not block the next one. That it begins is enough here, so its result is
  // not awaited.
  subject.checkConnection();
  EXPECT_TRUE(subject.isCheckingConnection()) << "usable again";
}

}  // namespace
