// The Stream16 screen's one-second tick and its uploads to a fake cloud
// stream service on loopback: the end hypothesis, change detection, the idle
// restart, the upload record's language rules, the busy guard, ordering and
// failures.

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "support/Stream16Fixture.h"

using namespace sayline;
using enginestreams::word;
using enginestreams::words;
using stream16::Stream16Fixture;

namespace {

// Each test plays scripted engine answers through hear(), whose argument is the hypothesis
// expected after the pass, and moves the one-second clock by calling tick(). Uploads run beside
// the test, so an arrival is awaited, and an absence is checked against the request list.
class Stream16Tick : public Stream16Fixture {};

// Five ticks are needed in all: the first sees " a", the next three bring the stagnant counter to
// 3, and the fourth unchanged one promotes the text. After the move to " x y" the end hypothesis
// is empty before another tick runs, so that clearing belongs to the transcription loop and not to
// the clock.
TEST_F(Stream16Tick, AStandingHypothesisBecomesTheEndHypothesisAtTheFourthUnchangedTickAndClearsWhenItMoves) {
  engine->script({words({"a"}), words({"x", "y"})});
  makeState();
  startStream();
  hear(" a");
  tick();  // first sight of " a": not unchanged yet
  tick(3);
  EXPECT_EQ(state->hypothesisStagnantCounter(), 3);
  EXPECT_EQ(state->endHypothesisText(), "");
  tick();
  EXPECT_EQ(state->endHypothesisText(), " a");
  hear(" x y");
  EXPECT_EQ(state->endHypothesisText(), "") << "the loop clears an end hypothesis the hypothesis left";
  tick();
  EXPECT_EQ(state->endHypothesisText(), "");
}

TEST_F(Stream16Tick, BlankAudioNeverBecomesTheEndHypothesis) {
  engine->script({{word(" [BLANK_AUDIO]", 0)}});
  makeState();
  startStream();
  hear(" [BLANK_AUDIO]");
  // Eight ticks are more than the five that promote an ordinary hypothesis, so the empty result
  // comes from the marker being excluded, not from too low a count.
  tick(8);
  EXPECT_EQ(state->endHypothesisText(), "");
}

TEST_F(Stream16Tick, OnlyConfirmedTextOrATranslationChangePublishesAndABackupSendsNothing) {
  engine->script({words({"a"})});
  makeState();
  startStream();
  hear(" a");
  tick(5);  // the end hypothesis changes, nothing else
  EXPECT_EQ(state->endHypothesisText(), " a");
  QTest::qWait(50);
  EXPECT_TRUE(cloud.requests().empty());

  // Change detection looks at a slot's text even when the slot is switched off: "Hola" triggers an
  // upload and is remembered as submitted, while the record itself leaves translation3 empty.
  state->setTargetText(3, QStringLiteral("Hola"));  // translation 3 is switched off
  tick();
  ASSERT_TRUE(waitForUploads(1));
  EXPECT_EQ(state->submittedTranslation(3), "Hola");
  EXPECT_EQ(cloud.lastRecord()->translation3, "") << "a switched-off translation is not sent";

  // On a backup device the tick still notices and copies the new text but skips the request, so
  // the count stays at the one upload made above.
  settings.defaults.setValue("DeviceRole", "Backup Device");
  state->setTargetText(1, QStringLiteral("Bonjour"));
  tick();
  EXPECT_EQ(state->submittedTranslation(1), "Bonjour") << "the texts are still copied";
  EXPECT_EQ(state->speechIdleCounter(), 0);
  QTest::qWait(100);
  EXPECT_EQ(cloud.requests().size(), 1u);
}

TEST_F(Stream16Tick, WithNothingConfirmedTheEleventhIdleTickRestartsTheRecordingWithoutAnUpload) {
  makeState();
  startStream();
  tick(10);
  EXPECT_EQ(microphone->starts, 1);
  tick();
  // The restart reopens capture asynchronously, so the second microphone start and the recording
  // state are awaited together.
  ASSERT_TRUE(waitFor([&] { return microphone->starts == 2 && state->isRecording(); }));
  EXPECT_EQ(state->speechIdleCounter(), 0);
  EXPECT_TRUE(cloud.requests().empty());
  EXPECT_TRUE(settings.defaults.boolValue("DidAppQuitWhileStreaming", false)) << "the flag is not touched";
}

// Both passes agree on "a b c"; of that " a" is confirmed and " b c d" stays as the hypothesis.
// Confirmed text raises the idle limit from 10 to 15, counted from the tick that published. The
// hypothesis stands through those ticks, becomes the end hypothesis and is carried over: " a" plus
// " b c d" gives " a b c d".
TEST_F(Stream16Tick, WithConfirmedTextTheSixteenthIdleTickRestartsAndTheNextTickPublishesTheCarriedText) {
  engine->script({words({"a", "b", "c"}), words({"a", "b", "c", "d"}), {}});
  makeState();
  startStream();
  hear(" a b c");
  hear(" b c d");
  tick();  // publishes " a"
  ASSERT_TRUE(waitForUploads(1));
  tick(15);
  EXPECT_EQ(microphone->starts, 1);
  tick();
  ASSERT_TRUE(waitFor([&] { return microphone->starts == 2 && state->isRecording(); }));
  EXPECT_EQ(cloud.requests().size(), 1u) << "the restart itself sends nothing";
  tick();
  ASSERT_TRUE(waitForUploads(2));
  // The reset carried the confirmed text and the end hypothesis that stood.
  EXPECT_EQ(cloud.lastRecord()->transcript, " a b c d");
  // Nothing confirmed since: the limit is 10 again.
  tick(10);
  EXPECT_EQ(microphone->starts, 2);
  tick();
  ASSERT_TRUE(waitFor([&] { return microphone->starts == 3; }));
}

// A hypothesis that never stood still is no end hypothesis: the idle restart
// neither carries it over nor sends anything for it.
TEST_F(Stream16Tick, TheIdleRestartSendsNothingAndCarriesNoUnsettledHypothesis) {
  int call = 0;
  // Each pass answers with a new word, h0, h1 and so on, so the loop below relies on one pass for
  // each hear() to keep call and i in step.
  engine->answer = [&call](const auto&, const auto&) { return words({"h" + std::to_string(call++)}); };
  makeState();
  startStream();
  // The hypothesis changes before each tick and so never settles, yet the idle counter still
  // climbs: unconfirmed words do not put off the restart.
  for (int i = 0; i < 11; ++i) {
    hear(" h" + std::to_string(i));
    tick();
  }
  ASSERT_TRUE(waitFor([&] { return microphone->starts == 2 && state->isRecording(); })) << "the 11th tick restarted";
  EXPECT_EQ(state->oldConfirmedText(), "");
  EXPECT_EQ(state->endHypothesisText(), "");
  tick();
  QTest::qWait(100);
  EXPECT_TRUE(cloud.requests().empty()) << "nothing was confirmed, so nothing is published";
}

class Stream16Upload : public Stream16Fixture {};

// One pairing of interface locale and model with the languages the record must carry.
// storedOutputAfter is the OutputLanguage key afterwards, because building a record can rewrite
// it.
struct UploadLanguageCase {
  const char* name;
  const char* locale;
  const char* model;
  const char* inputLanguage;
  const char* outputLanguage;
  const char* storedOutputAfter;
};

class Stream16UploadLanguages : public Stream16Fixture, public ::testing::WithParamInterface<UploadLanguageCase> {};

// With an English interface and the small multilingual model, the codes are looked up from the
// selected names, ignoring case: "SPANISH" gives es, which also replaces the stored pt. Another
// interface language sends the stored it and pt as they are. English with another model sends the
// system's preferred language as input and the stored output code.
TEST_P(Stream16UploadLanguages, TheRecordsLanguagesFollowTheInterfaceLanguageAndTheModel) {
  const UploadLanguageCase& c = GetParam();
  language.setLocale(QLocale(QString::fromLatin1(c.locale)));
  settings.defaults.setValue("selectedModel", c.model);
  settings.defaults.setValue("SelectedInputLanguage", "german");
  settings.defaults.setValue("SelectedOutputLanguage", "SPANISH");
  // The screen is built before the codes are stored, so nothing done in its construction can
  // replace them.
  makeState();
  // Stored codes that differ from the names' codes.
  settings.defaults.setValue("InputLanguage", "it");
  settings.defaults.setValue("OutputLanguage", "pt");
  const LiteAddRequestModel record = state->makeUploadRecord(true);
  EXPECT_EQ(record.inputLanguage, c.inputLanguage);
  EXPECT_EQ(record.outputLanguage, c.outputLanguage);
  EXPECT_EQ(settings.defaults.stringValue("OutputLanguage", ""), c.storedOutputAfter);
}

// en_GB gives the same result as en, so the interface language is judged without its region.
INSTANTIATE_TEST_SUITE_P(
    Cases, Stream16UploadLanguages,
    ::testing::Values(UploadLanguageCase{"EnglishAndSmallMultilingual", "en", "openai_whisper-small", "de", "es", "es"},
                      UploadLanguageCase{"OtherInterfaceLanguage", "fr", "openai_whisper-small", "it", "pt", "pt"},
                      // The system's first preferred language.
                      UploadLanguageCase{"EnglishAndOtherModel", "en", "openai_whisper-base", "en-US", "pt", "pt"},
                      UploadLanguageCase{"EnglishAndEnglishOnlyModel", "en", "openai_whisper-base.en", "en-US", "pt", "pt"},
                      UploadLanguageCase{"EnglishRegionAndOtherModel", "en_GB", "openai_whisper-base", "en-US", "pt", "pt"}),
    [](const auto& info) { return std::string(info.param.name); });

// With the fifth translation on, its code de goes out as outputLanguage, while the selected
// Spanish and slot 1's "Hola" go out in the fifth fields. Slot 2 is not moved.
TEST_F(Stream16Upload, TheFifthLanguageTakesTheFirstTranslationsSlotAndQuestionsSendAPrompt) {
  settings.defaults.setValue("SelectedOutputLanguage", "Spanish");
  settings.defaults.setValue("IsTranslation5Enabled", true);
  settings.defaults.setValue("IsQuestionsEnabled", true);
  settings.defaults.setValue("IsTranslation2Enabled", true);
  settings.defaults.setValue("OutputLanguage2", "de");
  makeState();
  state->setOutputLanguage5(QStringLiteral("german"));
  state->setTargetText(1, QStringLiteral("Hola"));
  state->setTargetText(2, QStringLiteral("Hallo"));
  LiteAddRequestModel record = state->makeUploadRecord(true);
  EXPECT_EQ(record.outputLanguage, "de");
  EXPECT_EQ(record.translation, "");
  EXPECT_EQ(record.outputLanguage5, "es");
  EXPECT_EQ(record.translation5, "Hola");
  EXPECT_EQ(record.translation2, "Hallo");
  EXPECT_EQ(record.outputLanguage2, "de");
  EXPECT_EQ(record.customQuestionPrompt, "Ask a question");
  // The prompt is read anew for each record: a stored text replaces the default, and switching
  // questions off empties the field although a text is stored.
  settings.defaults.setValue("CustomQuestionPrompt", "Anything?");
  EXPECT_EQ(state->makeUploadRecord(true).customQuestionPrompt, "Anything?");
  settings.defaults.setValue("IsQuestionsEnabled", false);
  EXPECT_EQ(state->makeUploadRecord(true).customQuestionPrompt, "");
}

TEST_F(Stream16Upload, TheBodyIsTheRecordInFieldOrderAndTheHistoryStartsWithSlashN) {
  settings.defaults.setValue("Uid", "organizer-1");
  makeState();
  state->publishTranscript(false);
  ASSERT_TRUE(waitForUploads(1));
  state->publishTranscript(true);
  ASSERT_TRUE(waitForUploads(2));
  const auto request = cloud.requests().front();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/stream/LiteSmartTranslationAdd");
  const std::string& body = request.body;
  const char* keys[] = {"roomName", "description", "transcript", "inputLanguage", "outputLanguage", "outputLanguage2",
                        "outputLanguage3", "outputLanguage4", "isActivelyStreaming", "uid", "translation",
                        "translation2", "translation3", "translation4", "outputLanguage5", "translation5",
                        "customQuestionPrompt", "isProximityEnabled"};
  // Each search starts at the previous key's position, so a key that comes too early is not found.
  // The closing quote and colon in the pattern keep "translation" from matching "translation2".
  std::size_t at = 0;
  for (const char* key : keys) {
    const std::size_t found = body.find(std::string("\"") + key + "\":", at);
    ASSERT_NE(found, std::string::npos) << key << " in order in " << body;
    at = found;
  }
  const auto record = LiteAddRequestModel::decode(body);
  EXPECT_EQ(record.roomName, "main hall");
  EXPECT_EQ(record.description, "Keynote");
  EXPECT_EQ(record.uid, "organizer-1");
  // The history opens with a slash and the letter n, two plain characters and not a line break.
  const QString history = state->apiCallHistory();
  EXPECT_TRUE(history.startsWith("/n{")) << history.toStdString();
  EXPECT_TRUE(history.contains("}{")) << "the second body follows the first directly";
}

TEST_F(Stream16Upload, APublicationTheBusyGuardTurnsAwayGoesAtTheNextTickAfterTheSlowOneAndCarriesTheNewestText) {
  cloud.delayMs = 3000;
  engine->script({words({"a", "b", "c"}), words({"a", "b", "c", "d"}), words({"b", "c", "d", "e"}, 0.5f)});
  makeState();
  startStream();
  hear(" a b c");
  hear(" b c d");
  tick();  // publishes " a"
  ASSERT_TRUE(waitFor([&] { return state->isBusy(); }));
  hear(" c d e");
  tick();  // " a b" confirmed: turned away while the first is on its way
  tick();
  // The fake service may not have recorded the delayed request yet, so one is an upper bound here
  // and not an exact count.
  EXPECT_LE(cloud.requests().size(), 1u);
  ASSERT_TRUE(waitFor([&] { return !state->isBusy(); }, 10000));
  // The end of the slow upload does not send the refused text by itself; the next tick finds " a
  // b" still unsent and publishes it.
  EXPECT_EQ(cloud.requests().size(), 1u);
  tick();
  ASSERT_TRUE(waitForUploads(2));
  const auto records = cloud.records();
  EXPECT_EQ(records[0].transcript, " a");
  EXPECT_EQ(records[1].transcript, " a b");
}

// The stop comes while an upload is on its way, and the test calls no tick afterwards to try
// again. The final record must therefore be kept and sent when the upload ahead of it ends, unlike
// an ordinary publication, which waits for the next tick.
TEST_F(Stream16Upload, AStopUploadTurnedAwayByTheGuardGoesOnceTheUploadOnItsWayEnds) {
  cloud.delayMs = 1000;
  makeState();
  startStream();
  state->setTargetText(1, QStringLiteral("Bonjour"));
  tick();
  ASSERT_TRUE(waitFor([&] { return state->isBusy(); }));
  state->toggleRecording(true, false);
  ASSERT_TRUE(waitForUploads(2));
  const auto records = cloud.records();
  EXPECT_TRUE(records[0].isActivelyStreaming);
  EXPECT_FALSE(records[1].isActivelyStreaming) << "the service learns that the stream ended";
}

// With this setting the second call is not turned away, though the first upload is still delayed.
// Each record holds the text as it was at its own call, so "one" goes out unchanged after the slot
// has moved on to "two".
TEST_F(Stream16Upload, WithBackgroundingOnOverlappingUploadsArriveInOrderSoTheNewestTextStands) {
  cloud.delayMs = 300;
  settings.defaults.setValue("IsBackgroundingActive", true);
  makeState();
  state->setTargetText(1, QStringLiteral("one"));
  state->publishTranscript(true);
  state->setTargetText(1, QStringLiteral("two"));
  state->publishTranscript(true);
  ASSERT_TRUE(waitForUploads(2));
  const auto records = cloud.records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].translation, "one");
  EXPECT_EQ(records[1].translation, "two");
}

struct StatusCase {
  int status;
  bool fails;
};

class Stream16UploadStatus : public Stream16Fixture, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(Stream16UploadStatus, AnyStatusOutside200To299IsAFailureShownInTheBanner) {
  cloud.status = GetParam().status;
  makeState();
  bool finished = false, succeeded = false;
  QObject::connect(state.get(), &Stream16State::uploadFinished, [&](bool ok, const QString&) {
    finished = true;
    succeeded = ok;
  });
  state->publishTranscript(true);
  // The outbox's thread says the record is done before it says it is no
  // longer busy: the window may take in the one before the other.
  ASSERT_TRUE(waitFor([&] { return finished && !state->isBusy(); })) << "finished " << finished;
  EXPECT_EQ(succeeded, !GetParam().fails);
  if (GetParam().fails)
    EXPECT_EQ(state->successMessage(), QStringLiteral("HTTP status %1").arg(GetParam().status));
  else
    EXPECT_EQ(state->successMessage(), "");
}

// 299 and 304 test the upper edge of success: 304 counts as a failure here, although HTTP does not
// class it as an error.
INSTANTIATE_TEST_SUITE_P(Statuses, Stream16UploadStatus,
                         ::testing::Values(StatusCase{200, false}, StatusCase{299, false}, StatusCase{304, true},
                                           StatusCase{404, true}, StatusCase{500, true}),
                         [](const auto& info) { return "Status" + std::to_string(info.param.status); });

// Nothing is expected to listen on loopback port 1, so there is no HTTP status to report. The
// wording of the message is left open, but there must be one, and the busy state must end.
TEST_F(Stream16Upload, AnUnreachableServiceIsShownInTheBanner) {
  settings.defaults.setValue(QString::fromLatin1(CloudServiceAddress::settingsKey), "http://127.0.0.1:1");
  makeState();
  state->publishTranscript(true);
  ASSERT_TRUE(waitFor([&] { return !state->successMessage().isEmpty() && !state->isBusy(); }));
}

}  // namespace
