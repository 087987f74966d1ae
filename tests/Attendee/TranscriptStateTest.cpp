/*
 * Checks how a transcript viewer's state follows a stream: when it polls the caption service, what
 * a reply changes and what it stores in the settings. The fixture points the settings at a fake
 * cloud; a test then opens a state, gives the cloud a record, switches captions on and fires the
 * ticker by hand. pollFinished tells that the reply has been handled, and the checks come after
 * it. Captions must be on before a beat that is waited for, since a beat without them starts no
 * poll. Two parameterised suites cover the encoding of room names and the font size stops.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <limits>

#include "FakeCloud.h"
#include "Sayline/Attendee/TranscriptState.h"
#include "common/qt/LineCapture.h"
#include "common/qt/TempSettings.h"

using namespace sayline;

namespace {

LiteAddRequestModel hall(const std::string& roomName = "Hall A", bool live = true) {
  LiteAddRequestModel details;
  details.roomName = roomName;
  details.description = "Keynote";
  details.isActivelyStreaming = live;
  return details;
}

class TranscriptStateTest : public ::testing::Test {
 protected:
  TranscriptStateTest() { cloud.useIn(settings.defaults); }

  // The caller owns the state and must let it go before the fixture ends, because it was built on
  // the fixture's settings, ticker and printer.
  std::unique_ptr<TranscriptState> open(const LiteAddRequestModel& details = hall()) {
    return std::make_unique<TranscriptState>(details, settings.defaults, &widgetSuite.defaults, ticker,
                                             output.printer());
  }
  // One beat of the ticker, waiting for the poll it starts.
  void beat(TranscriptState& state) {
    // A failed ASSERT_TRUE leaves beat only, and the calling test runs on, so a timed-out poll can
    // bring further failures after the first.
    QSignalSpy finished(&state, &TranscriptState::pollFinished);
    ticker.fire();
    ASSERT_TRUE(finished.wait(10000));
  }
  QString widgetState() const {
    return widgetSuite.defaults.stringValue(QString::fromLatin1(TranscriptState::widgetStateKey), {});
  }
  int taps() const { return settings.defaults.intValue(QStringLiteral("RatingTapCounter"), 0); }

  TempSettings settings;
  TempSettings widgetSuite;
  FakeCloud cloud;
  LineCapture output;
  RefreshTicker ticker;
};

TEST_F(TranscriptStateTest, ANewViewerSendsNothingUntilCaptionsAreSwitchedOn) {
  auto state = open();
  cloud.setStream(FakeCloud::record("Hall A", "Keynote", "Hello", true));
  for (int i = 0; i < 3; ++i) ticker.fire();
  // Runs the event loop long enough for a request to reach the cloud; without it the list could be
  // empty even if one had been started.
  QTest::qWait(200);
  EXPECT_TRUE(cloud.targets().empty());
  EXPECT_FALSE(state->isStreaming());
  EXPECT_EQ(state->titleLine(), QStringLiteral("[LIVE] Keynote"));
}

TEST_F(TranscriptStateTest, PrintsTheStreamRecordTwiceWhenOpened) {
  auto state = open();
  EXPECT_EQ(output.count(hall().encode()), 2);
}

TEST_F(TranscriptStateTest, FollowsAStreamThatTheCloudUpdates) {
  auto state = open();
  QSignalSpy scrolls(state.get(), &TranscriptState::scrollToBottomRequested);
  cloud.setStream(FakeCloud::record("Hall A", "Keynote", "Hello", true));
  state->toggleTranscription();
  beat(*state);
  EXPECT_EQ(state->displayedTranscript(), QStringLiteral("Hello"));
  EXPECT_EQ(scrolls.count(), 0) << "the area follows on the beat after the text arrives";

  cloud.setStream(FakeCloud::record("Hall A", "Keynote", "Hello everyone", true));
  beat(*state);
  EXPECT_EQ(state->displayedTranscript(), QStringLiteral("Hello everyone"));
  EXPECT_EQ(scrolls.count(), 1);
  // printedText lags one beat: the second beat scrolled for Hello and took it over, then its reply
  // brought Hello everyone, for which the third beat scrolls.
  EXPECT_EQ(state->printedText(), QStringLiteral("Hello"));

  beat(*state);
  EXPECT_EQ(scrolls.count(), 2);
  beat(*state);
  EXPECT_EQ(scrolls.count(), 2) << "the same text twice does not scroll again";
  EXPECT_TRUE(state->isStreaming());
  EXPECT_EQ(output.count("this is working"), 2);
  for (const std::string& target : cloud.targets()) EXPECT_EQ(target, "/stream/LiteGetStream?streamName=Hall%20A");
}

TEST_F(TranscriptStateTest, BeatsDuringASlowRequestSendNothingMore) {
  auto state = open();
  cloud.setStream(FakeCloud::record("Hall A", "Keynote", "Hello", true));
  // The delay keeps the first request open while the other two beats come. They are dropped, not
  // queued, and the extra wait at the end would show a request sent after the reply.
  cloud.setStreamDelay(std::chrono::milliseconds(1200));
  state->toggleTranscription();
  QSignalSpy finished(state.get(), &TranscriptState::pollFinished);
  ticker.fire();
  ticker.fire();
  ticker.fire();
  ASSERT_TRUE(finished.wait(10000));
  QTest::qWait(100);
  EXPECT_EQ(cloud.targets().size(), 1u);
  EXPECT_FALSE(state->isBusy());
}

TEST_F(TranscriptStateTest, AnEmptyTranscriptChangesNothingEvenFromAnEndedStream) {
  auto state = open();
  cloud.setStream(FakeCloud::record("Hall A", "Keynote", "Hello", true));
  state->toggleTranscription();
  beat(*state);
  // The record also says the stream has ended, but with an empty transcript that flag is not acted
  // on, so captions stay on and no message appears.
  cloud.setStream(FakeCloud::record("Hall A", "Keynote", "", false));
  beat(*state);
  EXPECT_EQ(state->displayedTranscript(), QStringLiteral("Hello"));
  EXPECT_TRUE(state->isStreaming());
  EXPECT_TRUE(state->secondaryErrorMessage().isEmpty());
}

TEST_F(TranscriptStateTest, AnEndedStreamShowsItsLastWordsThenSwitchesCaptionsOff) {
  auto state = open();
  cloud.setStream(FakeCloud::record("Hall A", "Keynote", "Goodbye", false));
  state->toggleTranscription();
  // Stored by the press itself, before a poll has run.
  EXPECT_EQ(widgetState(), QStringLiteral("transcribing"));
  beat(*state);
  EXPECT_EQ(state->displayedTranscript(), QStringLiteral("Goodbye"));
  EXPECT_FALSE(state->isStreaming());
  EXPECT_FALSE(state->isActivelyStreaming());
  EXPECT_EQ(state->secondaryErrorMessage(), QStringLiteral("Stream is not active/live"));
  EXPECT_EQ(widgetState(), QStringLiteral("stopped"));

  // Fired directly because beat() would wait ten seconds for a poll that does not start, and then
  // fail.
  ticker.fire();
  QTest::qWait(150);
  EXPECT_EQ(cloud.targets().size(), 1u) << "an ended stream is not polled";

  // A new press clears the message and counts the stream as active again without asking the cloud
  // first.
  state->toggleTranscription();
  EXPECT_TRUE(state->secondaryErrorMessage().isEmpty());
  EXPECT_TRUE(state->isActivelyStreaming());
}

TEST_F(TranscriptStateTest, EveryPressCountsAndStoresTheCaptionsState) {
  auto state = open();
  state->toggleTranscription();
  EXPECT_EQ(taps(), 1);
  EXPECT_EQ(widgetState(), QStringLiteral("transcribing"));
  state->toggleTranscription();
  EXPECT_EQ(taps(), 2);
  EXPECT_EQ(widgetState(), QStringLiteral("stopped"));
  EXPECT_TRUE(state->isActivelyStreaming()) << "stop keeps the stream counted as active";
}

TEST_F(TranscriptStateTest, LeavingWithCaptionsOnStoresThatTheyStopped) {
  auto state = open();
  state->toggleTranscription();
  ASSERT_EQ(widgetState(), QStringLiteral("transcribing"));
  // Leaving the viewer is played by destroying the state, so the change has to be stored during
  // destruction.
  state.reset();
  EXPECT_EQ(widgetState(), QStringLiteral("stopped"));
}

TEST_F(TranscriptStateTest, WorksWithoutAWidgetSuite) {
  TranscriptState state(hall(), settings.defaults, nullptr, ticker, output.printer());
  state.toggleTranscription();
  EXPECT_TRUE(state.isStreaming());
  EXPECT_EQ(taps(), 1);
}

TEST_F(TranscriptStateTest, AFailedRequestIsShownAndClearsWhenTheNextOneSucceeds) {
  const QString cloudAddress = settings.defaults.stringValue(QString::fromLatin1(CloudServiceAddress::settingsKey), {});
  // Nothing listens on the closed port, so the poll ends in a connection error instead of a reply.
  settings.defaults.setValue(QString::fromLatin1(CloudServiceAddress::settingsKey),
                             QStringLiteral("http://127.0.0.1:%1").arg(LoopbackHttpServer::closedPort()));
  auto state = open();
  state->toggleTranscription();
  beat(*state);
  EXPECT_FALSE(state->secondaryErrorMessage().isEmpty());
  EXPECT_TRUE(state->isStreaming()) << "the next beat tries again";

  // The state stays open while the address changes back, so the next beat succeeds only if the
  // address is read again after construction.
  settings.defaults.setValue(QString::fromLatin1(CloudServiceAddress::settingsKey), cloudAddress);
  cloud.setStream(FakeCloud::record("Hall A", "Keynote", "Back", true));
  beat(*state);
  EXPECT_TRUE(state->secondaryErrorMessage().isEmpty());
  EXPECT_EQ(state->displayedTranscript(), QStringLiteral("Back"));
}

TEST_F(TranscriptStateTest, AnUnreadableRecordChangesNothing) {
  auto state = open();
  // The JSON is well formed but lacks the other fields of a record, so even its transcript is not
  // shown. pollFinished still comes, or beat would fail.
  cloud.setStream(R"({"transcript":"Only this"})");
  state->toggleTranscription();
  beat(*state);
  EXPECT_TRUE(state->displayedTranscript().isEmpty());
  EXPECT_TRUE(state->isStreaming());
  EXPECT_TRUE(state->secondaryErrorMessage().isEmpty());
}

// A reply past the bounds of one record changes nothing, however it is
// built, and the viewer goes on following the stream.
TEST_F(TranscriptStateTest, AReplyPastTheBoundsOfARecordChangesNothingButSaysWhenItWasTooLarge) {
  auto state = open();
  state->toggleTranscription();
  // The transcript alone fills the limit, so the names and punctuation around it push the record
  // over.
  const std::string large = FakeCloud::record("Hall A", "Keynote", std::string(LiteGetResponseModel::maxRecordBytes, 'w'), true);
  const QString tooLarge = QString::fromLatin1(ReplyReader::tooLargeText);
  // A megabyte of open brackets is within the size limit but is no record, so it is dropped
  // without a message; eight megabytes and the oversized record are refused for their size and say
  // so.
  for (const auto& [reply, message] : {std::pair{std::string(1u << 20, '['), QString()},
                                       std::pair{std::string(8u << 20, '['), tooLarge}, std::pair{large, tooLarge}}) {
    cloud.setStream(reply);
    beat(*state);
    EXPECT_TRUE(state->displayedTranscript().isEmpty());
    EXPECT_EQ(state->secondaryErrorMessage(), message);
    EXPECT_TRUE(state->isStreaming());
  }
  cloud.setStream(FakeCloud::record("Hall A", "Keynote", "Still here", true));
  beat(*state);
  EXPECT_EQ(state->displayedTranscript(), QStringLiteral("Still here"));
}

// Room names with characters that mean something in an address.
class TranscriptStateRoomNameTest : public TranscriptStateTest,
                                    public ::testing::WithParamInterface<std::pair<const char*, std::string>> {};

TEST_P(TranscriptStateRoomNameTest, ReachesTheServiceAsOneQueryValue) {
  auto state = open(hall(GetParam().second));
  cloud.setStream(FakeCloud::record(GetParam().second, "Keynote", "Hi", true));
  state->toggleTranscription();
  beat(*state);
  ASSERT_EQ(cloud.targets().size(), 1u);
  const std::string target = cloud.targets().front();
  const std::string prefix = "/stream/LiteGetStream?streamName=";
  ASSERT_EQ(target.rfind(prefix, 0), 0u);
  const std::string value = target.substr(prefix.size());
  // Sent as they are, these characters would end, split or alter the value. Decoding once must
  // give the name back: 100%25 needs its percent sign sent as %25, or it would arrive as 100%.
  EXPECT_EQ(value.find_first_of("&#?+ "), std::string::npos) << target;
  EXPECT_EQ(percentDecoded(value), GetParam().second);
  EXPECT_EQ(state->displayedTranscript(), QStringLiteral("Hi"));
}

INSTANTIATE_TEST_SUITE_P(
    Names, TranscriptStateRoomNameTest,
    ::testing::Values(std::pair{"Spaces", std::string("Main Hall")},
                      std::pair{"Ampersand", std::string("Q&A")},
                      std::pair{"QuestionMarkAndEquals", std::string("why?a=b")},
                      std::pair{"HashAndPlus", std::string("C# + C++")},
                      std::pair{"PercentSign", std::string("100%25")},
                      std::pair{"NonAscii", std::string("Salle Étoile 東京")}),
    [](const auto& info) { return std::string(info.param.first); });

struct FontStop {
  const char* name;
  double requested;
  double shown;
};

class TranscriptStateFontSizeTest : public ::testing::TestWithParam<FontStop> {};

TEST_P(TranscriptStateFontSizeTest, SnapsToTheSliderStops) {
  // Stops lie 4 apart from 16 to 48, with 50 as a shorter last step. 21.5 is 1.5 above 20 and 2.5
  // below 24, so it goes to 20; 18 is halfway and goes up; 49.5 is nearer to 50 than to 48.
  EXPECT_EQ(TranscriptState::snappedFontSize(GetParam().requested), GetParam().shown);
}

// NaN compares false with both bounds, so a plain clamp would pass it through; that is why it has
// a case of its own.
INSTANTIATE_TEST_SUITE_P(
    Sizes, TranscriptStateFontSizeTest,
    ::testing::Values(FontStop{"BelowTheRangeGoesToSixteen", 2, 16}, FontStop{"SixteenStays", 16, 16},
                      FontStop{"BetweenStopsRoundsToTheNearer", 21.5, 20}, FontStop{"HalfwayRoundsUp", 18, 20},
                      FontStop{"FortyEightStays", 48, 48}, FontStop{"NearFortyEightStaysThere", 48.9, 48},
                      FontStop{"NearTheEndReachesFifty", 49.5, 50}, FontStop{"FiftyIsReachable", 50, 50},
                      FontStop{"AboveTheRangeGoesToFifty", 80, 50},
                      FontStop{"NotANumberGoesToSixteen", std::numeric_limits<double>::quiet_NaN(), 16}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
