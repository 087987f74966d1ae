// The stream screen's one-second tick and its upload to a fake cloud stream
// service on loopback: the end of an utterance, change detection and
// publishing, the idle restart, the exact record and headers, and the
// upload's ordering and failure rules.

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "support/StreamStateFixture.h"

using namespace enginestreams;
using sayline::LiteAddRequestModel;
using sayline::MultilingualStreamState;

namespace {

// Starts every test with a running stream and a three-pass script. Ticks are given by hand, so the
// counters move only when a test says so.
class StreamTick : public StreamStateFixture {
 protected:
  void SetUp() override {
    // Each pass repeats the last and adds a word, and the last two agreed words are held back. The
    // hypotheses are therefore " a b c", " b c d" and " c d e", and the confirmed text grows from
    // nothing to " a" and then " a b".
    engine->script({words({"a", "b", "c"}), words({"a", "b", "c", "d"}), words({"a", "b", "c", "d", "e"})});
    makeState();
    startStream();
  }
};

// The counter runs one behind the ticks, because the first tick only notes the new text. Four
// ticks give 3, which is not yet enough; the fifth gives 4 and marks the utterance as ended.
TEST_F(StreamTick, AnUnchangedHypothesisBecomesTheEndHypothesisAtTheFifthTick) {
  hear(" a b c");
  tick(4);
  EXPECT_EQ(state->hypothesisStagnantCounter(), 3);
  EXPECT_EQ(state->endHypothesisText(), "");
  tick();
  EXPECT_EQ(state->hypothesisStagnantCounter(), 4);
  EXPECT_EQ(state->endHypothesisText(), " a b c");
  tick();
  EXPECT_EQ(state->endHypothesisText(), " a b c") << "it stays while the hypothesis stays";

  hear(" b c d");
  EXPECT_EQ(state->endHypothesisText(), "") << "a new hypothesis clears it";
  tick();
  EXPECT_EQ(state->hypothesisStagnantCounter(), 0);
}

// Two separate rules are checked. An empty hypothesis never raises the counter, while the
// blank-audio marker does raise it but is refused as an end hypothesis once the limit is passed.
TEST_F(StreamTick, BlankAudioAndAnEmptyHypothesisNeverEndAnUtterance) {
  tick(6);
  EXPECT_EQ(state->hypothesisStagnantCounter(), 0) << "an empty hypothesis does not count";
  engine->script({{word(" [BLANK_AUDIO]", 0.0f)}});
  hear(" [BLANK_AUDIO]");
  tick(8);
  EXPECT_GT(state->hypothesisStagnantCounter(), 3);
  EXPECT_EQ(state->endHypothesisText(), "");
}

// Publishing follows the confirmed text, not the hypothesis. The first pass confirms nothing, so
// its tick sends nothing; the second confirms " a", and the next tick sends it and asks the view
// to scroll.
TEST_F(StreamTick, AFirstConfirmedWordPublishesOnceAtTheNextTick) {
  hear(" a b c");
  tick();
  QTest::qWait(50);
  EXPECT_TRUE(cloud.requests().empty()) << "a hypothesis alone publishes nothing";
  hear(" b c d");
  EXPECT_EQ(state->confirmedText(), " a");
  bool scrolled = false;
  QObject::connect(state.get(), &MultilingualStreamState::scrollToBottomRequested, [&] { scrolled = true; });
  tick();
  ASSERT_TRUE(waitForUploads(1));
  EXPECT_TRUE(scrolled);
  const auto record = cloud.records().back();
  EXPECT_TRUE(record.isActivelyStreaming);
  // The hypothesis " b c d" is on screen at this point but is left out, as it may still change.
  EXPECT_EQ(record.transcript, " a");
  tick();
  QTest::qWait(50);
  EXPECT_EQ(cloud.requests().size(), 1u) << "nothing changed since";
}

struct IdleCase {
  const char* name;
  bool withConfirmedText;
  // The highest idle count the stream tolerates. The restart comes with the tick after it, so 10
  // means the eleventh and 15 the sixteenth.
  int ticksBeforeRestart;
};

class StreamIdleRestart : public StreamStateFixture, public ::testing::WithParamInterface<IdleCase> {};

// Confirmed text earns the stream a longer pause before it is restarted. Either way the restart
// only renews the capture: it sends no record and loses no words.
TEST_P(StreamIdleRestart, AStreamWithoutChangesRestartsSendingNothingAndKeepsItsTranscript) {
  engine->script({words({"a", "b", "c"}), words({"a", "b", "c", "d"})});
  makeState();
  startStream();
  if (GetParam().withConfirmedText) {
    hear(" a b c");
    hear(" b c d");
    // This tick finds a change, so it leaves the idle counter at zero and the ticks below count
    // from there.
    tick();  // publishes " a"
    ASSERT_TRUE(waitForUploads(1));
  }
  const std::size_t uploadsBefore = cloud.requests().size();
  const int startsBefore = microphone->starts;
  tick(GetParam().ticksBeforeRestart);
  EXPECT_EQ(microphone->starts, startsBefore) << "not yet";
  EXPECT_EQ(state->speechIdleCounter(), GetParam().ticksBeforeRestart);
  tick();
  EXPECT_EQ(state->speechIdleCounter(), 0);
  // The reset happens inside the tick and the capture start follows later, so both the start count
  // and the recording state are awaited.
  ASSERT_TRUE(waitFor([&] { return microphone->starts == startsBefore + 1 && state->isRecording(); }))
      << "capture starts again";
  QTest::qWait(100);
  EXPECT_EQ(cloud.requests().size(), uploadsBefore) << "the restart itself sends nothing";
  if (GetParam().withConfirmedText) {
    // The hypothesis stood unchanged for well over five ticks and so became the end hypothesis. "
    // a" and " b c d" are joined in the old text.
    EXPECT_EQ(state->oldConfirmedText(), " a b c d") << "confirmed text and end hypothesis are carried over";
    EXPECT_EQ(state->confirmedText(), "");
  }
  EXPECT_TRUE(state->settings().didAppQuitWhileStreaming()) << "a restart leaves the flag alone";
}

INSTANTIATE_TEST_SUITE_P(Ticks, StreamIdleRestart,
                         ::testing::Values(IdleCase{"NothingConfirmedRestartsAfterElevenTicks", false, 10},
                                           IdleCase{"ConfirmedTextRestartsAfterSixteenTicks", true, 15}),
                         [](const auto& info) { return std::string(info.param.name); });

// The idle counter watches translations as well as speech. A text set before the sixth tick takes
// it from 5 back to 0, not on to 6, and the same change is uploaded.
TEST_F(StreamTick, ATranslationChangeCountsAsActivityAndIsPublished) {
  tick(5);
  EXPECT_EQ(state->speechIdleCounter(), 5);
  state->setTargetText(3, QStringLiteral("Hola"));
  tick();
  EXPECT_EQ(state->speechIdleCounter(), 0);
  ASSERT_TRUE(waitForUploads(1));
}

TEST_F(StreamTick, TheUploadIsOneExactRecordWithJsonHeaders) {
  settings.defaults.setValue("Uid", "user-7");
  settings.defaults.setValue("IsProximityEnabled", true);
  hear(" a b c");
  hear(" b c d");
  state->setTargetText(1, QStringLiteral("un"));
  tick();
  ASSERT_TRUE(waitForUploads(1));
  const auto request = cloud.requests().back();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/stream/LiteSmartTranslationAdd");
  EXPECT_EQ(request.header("Content-Type"), "application/json; charset=utf-8");
  EXPECT_EQ(request.header("Accept"), "application/json; charset=utf-8");
  // The body is compared as text, so the order of the keys counts too. It is not alphabetical,
  // which rules out building it with QJsonObject, as that sorts its keys. Unused slots are sent as
  // empty strings and not left out.
  EXPECT_EQ(request.body,
            R"({"roomName":"main hall","description":"Keynote","transcript":" a","inputLanguage":"en",)"
            R"("outputLanguage":"fr","outputLanguage2":"","outputLanguage3":"","outputLanguage4":"",)"
            R"("isActivelyStreaming":true,"uid":"user-7","translation":"un","translation2":"","translation3":"",)"
            R"("translation4":"","outputLanguage5":"","translation5":"","customQuestionPrompt":"",)"
            R"("isProximityEnabled":true})");
  EXPECT_EQ(state->apiCallHistory().toStdString(), "/n" + request.body) << "a slash and an n before the first body";
}

// One record as the fill rules make it from the settings and texts.
struct RecordCase {
  const char* name;
  // Written to the store after the state has been built, so the record must read the settings when
  // it is made and not rely on values from construction.
  std::vector<std::pair<const char*, QVariant>> stored;
  const char* interfaceLanguage;
  std::vector<std::pair<int, const char*>> targets;
  const char* fifthLanguage;
  // Receives the store as well as the record, because making a record can write a setting back.
  std::function<void(const LiteAddRequestModel&, sayline::UserDefaults&)> check;
};

class StreamUploadRecord : public StreamStateFixture, public ::testing::WithParamInterface<RecordCase> {};

// Makes the record directly, without a stream, a tick or an upload, so each rule is seen on its
// own.
TEST_P(StreamUploadRecord, IsFilledByTheRules) {
  makeState();
  for (const auto& [key, value] : GetParam().stored) settings.defaults.setValue(QString::fromLatin1(key), value);
  language.setLocale(QLocale(QString::fromLatin1(GetParam().interfaceLanguage)));
  for (const auto& [index, text] : GetParam().targets) state->setTargetText(index, QString::fromUtf8(text));
  state->setOutputLanguage5(QString::fromLatin1(GetParam().fifthLanguage));
  GetParam().check(state->makeUploadRecord(true), settings.defaults);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, StreamUploadRecord,
    ::testing::Values(
        RecordCase{"QuestionsOnWithoutPromptAskAQuestion",
                   {{"IsQuestionsEnabled", true}},
                   "en",
                   {},
                   "",
                   [](const LiteAddRequestModel& r, auto&) { EXPECT_EQ(r.customQuestionPrompt, "Ask a question"); }},
        RecordCase{"QuestionsOffSendNoPromptEvenWhenOneIsSet",
                   {{"IsQuestionsEnabled", false}, {"CustomQuestionPrompt", "Ask me"}},
                   "en",
                   {},
                   "",
                   [](const LiteAddRequestModel& r, auto&) { EXPECT_EQ(r.customQuestionPrompt, ""); }},
        RecordCase{"QuestionsOnSendTheCustomPrompt",
                   {{"IsQuestionsEnabled", true}, {"CustomQuestionPrompt", "Ask me"}},
                   "en",
                   {},
                   "",
                   [](const LiteAddRequestModel& r, auto&) { EXPECT_EQ(r.customQuestionPrompt, "Ask me"); }},
        RecordCase{"ASecondTranslationThatIsOffIsNotSent",
                   {{"IsTranslation2Enabled", false}, {"OutputLanguage2", "de"}},
                   "en",
                   {{2, "Hallo"}},
                   "",
                   [](const LiteAddRequestModel& r, auto&) {
                     // The language and the text are both present in the settings and the state.
                     // The switch alone decides, and it blanks the two together.
                     EXPECT_EQ(r.translation2, "");
                     EXPECT_EQ(r.outputLanguage2, "");
                   }},
        RecordCase{"AnEnabledFourthTranslationIsSentWithItsLanguage",
                   {{"IsTranslation4Enabled", true}, {"OutputLanguage4", "it"}},
                   "en",
                   {{4, "Ciao"}},
                   "",
                   [](const LiteAddRequestModel& r, auto&) {
                     EXPECT_EQ(r.translation4, "Ciao");
                     EXPECT_EQ(r.outputLanguage4, "it");
                   }},
        RecordCase{"TheFifthLanguageTakesTheMainSlotAndTheFirstTranslationMovesToTheFifth",
                   {{"IsTranslation5Enabled", true}, {"SelectedOutputLanguage", "French"}},
                   "en",
                   {{1, "Bonjour"}},
                   "spanish",
                   [](const LiteAddRequestModel& r, auto&) {
                     // With the fifth translation on, "spanish" becomes "es" in the main slot. The
                     // French that was there moves to slot five with its text, and the main text
                     // stays empty so that "Bonjour" is not labelled as Spanish.
                     EXPECT_EQ(r.outputLanguage, "es");
                     EXPECT_EQ(r.translation, "");
                     EXPECT_EQ(r.outputLanguage5, "fr");
                     EXPECT_EQ(r.translation5, "Bonjour");
                   }},
        RecordCase{"TheMultilingualModelWritesTheSelectedOutputCodeToTheSettings",
                   {{"SelectedOutputLanguage", "German"}, {"OutputLanguage", "fr"}, {"SelectedInputLanguage", "Spanish"}},
                   "en",
                   {},
                   "",
                   [](const LiteAddRequestModel& r, sayline::UserDefaults& d) {
                     EXPECT_EQ(r.outputLanguage, "de");
                     EXPECT_EQ(r.inputLanguage, "es");
                     // The code derived from "German" replaces the stored "fr" in the settings
                     // too, so later readers of the key see what was sent.
                     EXPECT_EQ(d.stringValue("OutputLanguage", ""), "de");
                   }},
        RecordCase{"AnotherModelSendsThePreferredLanguageAndTheStoredOutput",
                   {{"selectedModel", "openai_whisper-base"}, {"OutputLanguage", "pt"}},
                   "en",
                   {},
                   "",
                   [](const LiteAddRequestModel& r, auto&) {
                     // With another model the selected names are not consulted. The stored output
                     // code is passed on unchanged.
                     EXPECT_EQ(r.inputLanguage, "en-US");
                     EXPECT_EQ(r.outputLanguage, "pt");
                   }},
        RecordCase{"AnotherInterfaceLanguageSendsTheStoredCodes",
                   {{"InputLanguage", "ja"}, {"OutputLanguage", "ko"}},
                   "fr",
                   {},
                   "",
                   [](const LiteAddRequestModel& r, auto&) {
                     // With a French interface the stored codes are sent as they are, where the
                     // English one derived them from the selected names.
                     EXPECT_EQ(r.inputLanguage, "ja");
                     EXPECT_EQ(r.outputLanguage, "ko");
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// The replacement is made only for the upload. The confirmed text on screen keeps its double
// quotes.
TEST_F(StreamTick, ADoubleQuoteInTheTranscriptIsSentAsAnApostrophe) {
  engine->script({words({"\"hi\"", "b", "c"}), words({"\"hi\"", "b", "c", "d"})});
  hear(" \"hi\" b c");
  hear(" b c d");
  EXPECT_EQ(state->confirmedText(), " \"hi\"");
  tick();
  ASSERT_TRUE(waitForUploads(1));
  EXPECT_EQ(cloud.records().back().transcript, " 'hi'");
}

// A failed record is kept and sent again by a timer of its own. Ticks must not resend it, or a
// failing service would get a request every second.
TEST_F(StreamTick, AnErrorStatusIsAFailureAndTheRecordGoesAgainAfterABackOff) {
  cloud.status = 500;
  hear(" a b c");
  hear(" b c d");
  tick();
  ASSERT_TRUE(waitForUploads(1));
  EXPECT_EQ(output.count("Upload failed: "), 1);
  // The service recovers before the next tick, so a resend by that tick would succeed and show up
  // as a second request.
  cloud.status = 200;
  tick();
  QTest::qWait(100);
  EXPECT_EQ(cloud.requests().size(), 1u) << "a tick does not resend; the back-off does";
  ASSERT_TRUE(waitForUploads(2));
  EXPECT_EQ(cloud.records().back().transcript, " a");
  tick();
  QTest::qWait(50);
  EXPECT_EQ(cloud.requests().size(), 2u) << "once taken, nothing more is sent";
}

// Only one upload is in flight at a time. The change made meanwhile waits for the first to finish,
// so a slow older record cannot overwrite a newer one.
TEST_F(StreamTick, AChangeDuringAnUploadIsSentAfterItInOrder) {
  cloud.delayMs = 300;
  hear(" a b c");
  hear(" b c d");
  tick();  // " a" on its way
  // The second change must fall within the 300 ms delay, so the test first makes sure the upload
  // has begun.
  ASSERT_TRUE(waitFor([&] { return state->isBusy(); }));
  hear(" c d e");
  tick();  // " a b" while the first is in flight
  ASSERT_TRUE(waitForUploads(2));
  const auto records = cloud.records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].transcript, " a");
  EXPECT_EQ(records[1].transcript, " a b") << "the newer record lands last";
}

TEST_F(StreamTick, WithBackgroundingOnUploadsStillLandInOrder) {
  settings.defaults.setValue("IsBackgroundingActive", true);
  cloud.delayMs = 200;
  state->setTargetText(1, QStringLiteral("one"));
  tick();
  state->setTargetText(1, QStringLiteral("two"));
  tick();
  state->setTargetText(1, QStringLiteral("three"));
  tick();
  // At least two requests, because the one in the middle may be sent or replaced, depending on
  // timing. Only the first and the last are certain.
  ASSERT_TRUE(waitFor([&] { return !state->isBusy() && cloud.requests().size() >= 2; }));
  const auto records = cloud.records();
  EXPECT_EQ(records.front().translation, "one");
  EXPECT_EQ(records.back().translation, "three") << "the newest is sent last; a waiting older one is skipped";
}

// The history and the printed addresses are written when a record is sent, not when a tick queues
// it. A record replaced while waiting therefore leaves no trace in either.
TEST_F(StreamTick, TheCallHistoryAndThePrintedAddressesFollowWhatIsSentNotWhatWasReplaced) {
  settings.defaults.setValue("IsBackgroundingActive", true);
  cloud.delayMs = 300;
  for (const char* text : {"one", "two", "three"}) {
    state->setTargetText(1, QString::fromLatin1(text));
    tick();
  }
  ASSERT_TRUE(waitForUploads(2));
  QTest::qWait(50);
  const auto requests = cloud.requests();
  ASSERT_EQ(requests.size(), 2u) << "\"two\" waited and was replaced by \"three\"";
  // The prefix appears once, before the first body. The bodies then follow one another with
  // nothing between them.
  EXPECT_EQ(state->apiCallHistory().toStdString(), "/n" + requests[0].body + requests[1].body);
  EXPECT_FALSE(state->apiCallHistory().contains(QStringLiteral("\"two\"")));
  EXPECT_EQ(output.count(cloud.baseUrl() + "/stream/LiteSmartTranslationAdd"), 2);
}

// Twelve bodies of more than 40000 characters each make over 480000 in all, enough to force the
// oldest out.
TEST_F(StreamTick, TheCallHistoryKeepsTheNewestBodiesWithinItsBound) {
  const QString longText(40000, QLatin1Char('x'));
  for (int i = 0; i < 12; ++i) {
    state->setTargetText(1, longText + QString::number(i));
    tick();
    // Waiting for each upload keeps a record from being replaced by the next one, so all twelve
    // bodies really enter the history.
    ASSERT_TRUE(waitForUploads(std::size_t(i) + 1));
  }
  const QString history = state->apiCallHistory();
  // The two extra characters are the slash and the n in front, which the limit does not count.
  EXPECT_LE(std::size_t(history.size()), MultilingualStreamState::apiCallHistoryLimit + 2);
  EXPECT_TRUE(history.endsWith(QStringLiteral("false}")) || history.endsWith(QStringLiteral("true}")));
  EXPECT_TRUE(history.contains(longText + QStringLiteral("11")));
  EXPECT_FALSE(history.contains(longText + QStringLiteral("0\""))) << "the oldest bodies went";
  // The text after the prefix begins with a record's first key, so trimming removes complete
  // bodies and never cuts into one.
  EXPECT_TRUE(history.startsWith(QStringLiteral("/n{\"roomName\""))) << "whole bodies only";
}

}  // namespace
