/*
 * Drives ConferenceState against a local fake of the stream service and checks how replies and
 * failures change its list, error text and printed lines. The fixture stores the fake's address in
 * temporary settings, and fetch() runs one request through to its finishing signal. Tests set the
 * fake's next reply first, then fetch, then read the state. The parameterised suite fetches twice,
 * so that a good list of two rows is in place before a doubtful reply arrives.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "FakeCloud.h"
#include "Sayline/Attendee/ConferenceState.h"
#include "common/qt/LineCapture.h"
#include "common/qt/TempSettings.h"

using namespace sayline;

namespace {

// Hall A is live and takes the default timestamp of record(); Hall B is not live and has its own,
// so the two rows differ in each field the tests read.
const std::string kHallA = FakeCloud::record("Hall A", "Keynote", "Hello", true);
const std::string kHallB = FakeCloud::record("Hall B", "Panel", "", false, "2025-03-21T08:00:00.0000000");

class ConferenceStateTest : public ::testing::Test {
 protected:
  // This body runs after state is constructed, so the tests rely on the address being read when a
  // fetch starts and not at construction.
  ConferenceStateTest() { cloud.useIn(settings.defaults); }

  // Runs one fetch to its end.
  void fetch() {
    // The spy must exist before the refresh. wait() below counts only emissions that come after it
    // is called, so the fetch has to finish from the event loop and not inside
    // refreshLiveStreams().
    QSignalSpy finished(&state, &ConferenceState::fetchFinished);
    state.refreshLiveStreams();
    EXPECT_TRUE(state.isBusy());
    // A failed ASSERT leaves only fetch(); the calling test carries on with its own checks.
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_FALSE(state.isBusy());
  }
  std::vector<std::string> roomNames() const {
    std::vector<std::string> names;
    for (const auto& record : state.liveStreams()) names.push_back(record.roomName);
    return names;
  }

  // Order matters: state is built from settings and output, so they come before it and are
  // destroyed after it.
  TempSettings settings;
  FakeCloud cloud;
  LineCapture output;
  ConferenceState state{settings.defaults, output.printer()};
};

TEST_F(ConferenceStateTest, ListsEveryRecordInReplyOrderWithItsLiveFlag) {
  cloud.setList("[" + kHallA + "," + kHallB + "]");
  fetch();
  ASSERT_EQ(roomNames(), (std::vector<std::string>{"Hall A", "Hall B"}));
  EXPECT_EQ(state.numberOfLiveStreams(), 2);
  EXPECT_TRUE(state.liveStreams()[0].isActivelyStreaming);
  EXPECT_FALSE(state.liveStreams()[1].isActivelyStreaming);
  // Exactly one request is expected, so a repeated or additional call would fail here too.
  EXPECT_EQ(cloud.targets(), std::vector<std::string>{"/stream/LiteGetAll"});
  EXPECT_EQ(output.count("http://127.0.0.1:"), 1) << "the request address is printed";
}

TEST_F(ConferenceStateTest, EachFetchGivesTheRowsFreshIdentities) {
  cloud.setList("[" + kHallA + "]");
  fetch();
  // The id is copied, because the second fetch replaces the rows it was read from.
  const QUuid first = state.liveStreams().at(0).id;
  fetch();
  EXPECT_NE(state.liveStreams().at(0).id, first);
}

TEST_F(ConferenceStateTest, AnUnreachableServiceShowsItsFailureAndEndsBusy) {
  // Overwrites the address stored by the fixture with a port where nothing listens, so the
  // connection itself fails.
  settings.defaults.setValue(QString::fromLatin1(CloudServiceAddress::settingsKey),
                             QStringLiteral("http://127.0.0.1:%1").arg(LoopbackHttpServer::closedPort()));
  fetch();
  EXPECT_TRUE(state.liveStreams().empty());
  EXPECT_EQ(state.numberOfLiveStreams(), 0);
  EXPECT_FALSE(state.secondaryErrorMessage().isEmpty());
  EXPECT_EQ(output.count(state.secondaryErrorMessage().toStdString()), 1);
}

TEST_F(ConferenceStateTest, TheFailureTextClearsWhenALaterFetchSucceeds) {
  // The body is broken JSON as well, so finding 503 in the text shows that the status is what gets
  // reported.
  cloud.setList("{", 503);
  fetch();
  EXPECT_TRUE(state.secondaryErrorMessage().contains(QStringLiteral("503")));
  cloud.setList("[" + kHallA + "]");
  fetch();
  EXPECT_TRUE(state.secondaryErrorMessage().isEmpty());
  EXPECT_EQ(roomNames(), std::vector<std::string>{"Hall A"});
}

// What a later reply does to a list of two rows.
struct LaterReply {
  // Becomes the last part of the test's name, so it must be unique in the suite and hold only
  // letters, digits and underscores.
  const char* name;
  std::string body;
  // Room names expected after the second fetch, in order; their number is also the expected count.
  std::vector<std::string> rooms;
};

class ConferenceStateLaterReplyTest : public ConferenceStateTest,
                                      public ::testing::WithParamInterface<LaterReply> {};

TEST_P(ConferenceStateLaterReplyTest, LeavesTheListAsTheReplySays) {
  cloud.setList("[" + kHallA + "," + kHallB + "]");
  fetch();
  cloud.setList(GetParam().body);
  fetch();
  EXPECT_EQ(roomNames(), GetParam().rooms);
  EXPECT_EQ(state.numberOfLiveStreams(), static_cast<int>(GetParam().rooms.size()));
}

// A record whose only gap is the isActivelyStreaming key.
const std::string kMissingKey = R"({"timestamp":"","roomName":"Broken","description":"","transcript":"",)"
                                R"("translation":"","inputLanguage":"","outputLanguage":""})";
// Starts from a valid record and puts a string where a boolean belongs, so nothing but the type is
// wrong.
const std::string kWrongType = [] {
  nlohmann::json object = nlohmann::json::parse(FakeCloud::record("Typed", "", "", false));
  object["isActivelyStreaming"] = "no";
  return object.dump();
}();

// One zero plus maxListValues more gives one value too many: with a limit of 3 the text would be
// [0,0,0,0].
const std::string kManyValues = [] {
  std::string text = "[0";
  for (std::size_t i = 0; i < LiteGetResponseModel::maxListValues; ++i) text += ",0";
  return text + "]";
}();
// Well-formed records, more bytes of them than a list may bring.
const std::string kTooLarge = [] {
  // Each record carries a transcript of 1,048,576 bytes, so few repeats are needed. The loop stops
  // once the text is already past maxListBytes, before the closing bracket is added.
  const std::string record = FakeCloud::record("Hall C", "Talk", std::string(1u << 20, 'w'), true);
  std::string text = "[" + record;
  while (text.size() <= LiteGetResponseModel::maxListBytes) text += "," + record;
  return text + "]";
}();

INSTANTIATE_TEST_SUITE_P(
    Replies, ConferenceStateLaterReplyTest,
    ::testing::Values(
        LaterReply{"AnEmptyArrayClearsTheStaleList", "[]", {}},
        LaterReply{"ARecordMissingAKeyDropsOnlyItsRow", "[" + kMissingKey + "," + kHallB + "]", {"Hall B"}},
        LaterReply{"ARecordWithAWrongTypeDropsOnlyItsRow", "[" + kHallA + "," + kWrongType + "]", {"Hall A"}},
        LaterReply{"ANonObjectElementDropsOnlyItsRow", "[" + kHallB + ",42]", {"Hall B"}},
        LaterReply{"BrokenJsonKeepsTheList", "[" + kHallA, {"Hall A", "Hall B"}},
        LaterReply{"AnObjectInsteadOfAnArrayKeepsTheList", kHallA, {"Hall A", "Hall B"}},
        LaterReply{"AnEmptyBodyKeepsTheList", "", {"Hall A", "Hall B"}},
        // Replies past the bounds of a list are refused, however they are built.
        LaterReply{"AReplyNestedDeeperThanAListKeepsTheList", std::string(1u << 20, '['), {"Hall A", "Hall B"}},
        LaterReply{"AReplyOfMoreValuesThanAListKeepsTheList", kManyValues, {"Hall A", "Hall B"}},
        LaterReply{"AReplyLargerThanAListIsEndedUnreadAndKeepsTheList", kTooLarge, {"Hall A", "Hall B"}}),
    [](const ::testing::TestParamInfo<LaterReply>& info) { return std::string(info.param.name); });

TEST(ConferenceStateStreamDetails, NamesTheStreamAndLeavesEverythingElseEmpty) {
  LiteGetResponseModel record;
  // Transcript, translation and input language are filled in on purpose: the expected value leaves
  // its other fields at their defaults, so copying any of these across would break the equality.
  record.roomName = "Hall A";
  record.description = "Keynote";
  record.transcript = "Hello";
  record.translation = "Bonjour";
  record.inputLanguage = "en";
  record.isActivelyStreaming = true;
  LiteAddRequestModel expected;
  expected.roomName = "Hall A";
  expected.description = "Keynote";
  expected.isActivelyStreaming = true;
  EXPECT_EQ(ConferenceState::streamDetails(record), expected);
}

}  // namespace
