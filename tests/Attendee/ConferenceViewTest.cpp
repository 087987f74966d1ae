/*
 * Checks what the attendee's event list shows while fetching, after replies and failures, and when
 * a stream's viewer is opened and closed. Showing the view starts a fetch from the fake cloud
 * through the shared ConferenceState, and the view's labels and rows are read once that fetch has
 * finished. Later fetches are started on the state directly, which shows that the view follows its
 * signals. Opening a row builds a TranscriptState through the factory given to the view, and
 * closing it starts a new fetch.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "FakeCloud.h"
#include "Sayline/Attendee/ConferenceView.h"
#include "common/qt/LineCapture.h"
#include "common/qt/ShownScreen.h"
#include "common/qt/TempSettings.h"

using namespace sayline;

namespace {

class ConferenceViewTest : public ::testing::Test {
 protected:
  // Two streams cover both kinds of row: a live one with a good timestamp and an ended one whose
  // timestamp cannot be parsed.
  ConferenceViewTest() {
    cloud.useIn(settings.defaults);
    cloud.setList("[" + FakeCloud::record("Hall A", "Keynote", "Hello", true) + "," +
                  FakeCloud::record("Hall B", "Panel", "", false, "not a time") + "]");
    cloud.setStream(FakeCloud::record("Hall A", "Keynote", "Hello", true));
  }

  // Shows the view and waits for the fetch its appearance starts.
  void showAndWait() {
    // Made before show(), because showing is what starts the fetch and the signal must not be
    // missed.
    QSignalSpy finished(&state, &ConferenceState::fetchFinished);
    view.show();
    EXPECT_TRUE(view.busyPanel()->isVisible()) << "the busy panel covers the list while fetching";
    ASSERT_TRUE(finished.wait(10000));
  }

  // The view holds on to state and its factory uses the other members, so view is declared last
  // and is destroyed first.
  TempSettings settings;
  // A store apart from settings, handed to each TranscriptState, so a test can read what the
  // viewer writes there.
  TempSettings widgetSuite;
  FakeCloud cloud;
  LineCapture output;
  RefreshTicker ticker;
  ConferenceState state{settings.defaults, output.printer()};
  // Runs when a row is opened, not here; it captures the fixture and so may be called only while
  // the fixture lives.
  ConferenceView view{state, [this](const LiteAddRequestModel& details) {
                        return std::make_unique<TranscriptState>(details, settings.defaults, &widgetSuite.defaults,
                                                                 ticker, output.printer());
                      }};
};

TEST_F(ConferenceViewTest, ShowsTheStreamsWithTheLiveMarkOnlyOnLiveOnes) {
  // Set before the rows are built, since their dates are worded at that point.
  view.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));  // month names follow the locale
  view.resize(800, 600);
  showAndWait();
  EXPECT_FALSE(view.busyPanel()->isVisible());
  EXPECT_EQ(view.titleLabel()->text(), QStringLiteral("EVENTS"));
  ASSERT_EQ(view.streamList()->count(), 2);
  EXPECT_FALSE(view.emptyLabel()->isVisible());
  // rowText() joins the parts with bars: 2025-03-03 becomes March 3rd, and the live mark comes
  // last. A row that is not live ends after its description, with no bar for the missing mark.
  EXPECT_EQ(view.rowText(0), QStringLiteral("Hall A|March 3rd|Keynote|[LIVE]"));
  EXPECT_EQ(view.rowText(1), QStringLiteral("Hall B||Panel")) << "an unreadable timestamp leaves its place empty";
}

TEST_F(ConferenceViewTest, WithoutStreamsTheEmptyTextAndTheFailureHaveLinesOfTheirOwn) {
  // Must come before the view is shown, as that first appearance already fetches.
  settings.defaults.setValue(QString::fromLatin1(CloudServiceAddress::settingsKey),
                             QStringLiteral("http://127.0.0.1:%1").arg(LoopbackHttpServer::closedPort()));
  showAndWait();
  ASSERT_FALSE(state.secondaryErrorMessage().isEmpty());
  EXPECT_TRUE(view.emptyLabel()->isVisible());
  EXPECT_EQ(view.emptyLabel()->text(), QStringLiteral("There are no live streams available yet! Try again later."));
  EXPECT_TRUE(view.failureLabel()->isVisible());
  EXPECT_EQ(view.failureLabel()->text(), state.secondaryErrorMessage());
}

TEST_F(ConferenceViewTest, WithoutAServiceAddressSaysSoOnceAndFetchesNothing) {
  // Blank counts as none; a stored address keeps working (the other tests).
  for (const QString& stored : {QString(), QStringLiteral("  ")}) {
    // The null string stands for a missing key and removes it; the two blanks are stored as they
    // are.
    if (stored.isNull())
      settings.defaults.remove(QString::fromLatin1(CloudServiceAddress::settingsKey));
    else
      settings.defaults.setValue(QString::fromLatin1(CloudServiceAddress::settingsKey), stored);
    // Hiding makes the next show() a new appearance, which starts another fetch. In the first turn
    // the view is not yet shown, so this changes nothing.
    view.hide();
    showAndWait();
    EXPECT_TRUE(view.emptyLabel()->isVisible());
    const QString text = view.emptyLabel()->text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("No stream service is set up"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("http://192.168.1.20:8080/index.html"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("There are no live streams")));
    EXPECT_FALSE(view.failureLabel()->isVisible());
    EXPECT_FALSE(view.busyPanel()->isVisible());
  }
  // Neither turn reached the fake, although fetchFinished was still emitted both times.
  EXPECT_TRUE(cloud.targets().empty());
}

// The failures this app words itself read in the interface language, and
// follow a switch of it while they are on screen.
TEST_F(ConferenceViewTest, TheFailuresWeWordReadInTheInterfaceLanguage) {
  struct Row {
    const char* name;
    // Prepares the failure on the shared fixture. Its effects stay for the rows after it, so the
    // deadline row has to be last: its short timeout and slow reply would make later fetches time
    // out as well.
    std::function<void()> fault;
    const char* english;
    const char* german;
  };
  const Row rows[] = {
      {"an error status", [&] { cloud.setList("oops", 500); }, "The server answered with HTTP status 500",
       "Der Server antwortete mit HTTP-Status 500"},
      {"a reply past the list's bound",
       [&] { cloud.setList(std::string(LiteGetResponseModel::maxListBytes + 1, ' ')); }, "The reply was too large.",
       "Die Antwort war zu groß."},
      {"a reply past the deadline",
       [&] {
         // The reply is held back for 2000 ms and the request gives up after 200 ms, so the
         // deadline passes well before the answer.
         state.setTimeout(std::chrono::milliseconds(200));
         cloud.setListDelay(std::chrono::milliseconds(2000));
       },
       "The request timed out.", "Zeitüberschreitung bei der Anfrage."},
  };
  shown_screen::InterfaceLanguage language;
  showAndWait();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.fault();
    // The failure happens while German is on, then English is chosen with the label still showing.
    // This tests both the first wording and the rewording of a text already on screen.
    language.switchTo(QStringLiteral("de"));
    QSignalSpy finished(&state, &ConferenceState::fetchFinished);
    state.refreshLiveStreams();
    ASSERT_TRUE(finished.wait(10000));
    ASSERT_TRUE(view.failureLabel()->isVisible());
    EXPECT_EQ(view.failureLabel()->text().toStdString(), row.german);
    language.switchTo(QStringLiteral("en"));
    EXPECT_EQ(view.failureLabel()->text().toStdString(), row.english);
    // Printed during the German part of the turn, yet expected in English, and only once:
    // switching the language must not print it again.
    EXPECT_EQ(output.count(row.english), 1) << "the printed line stays in English";
  }
}

TEST_F(ConferenceViewTest, AFailureIsShownAlsoOverAListAndGoesOnSuccess) {
  showAndWait();
  cloud.setList("oops", 500);
  QSignalSpy finished(&state, &ConferenceState::fetchFinished);
  state.refreshLiveStreams();
  ASSERT_TRUE(finished.wait(10000));
  // The failed fetch leaves the two earlier rows in place, with the failure shown beside them.
  EXPECT_EQ(view.streamList()->count(), 2);
  EXPECT_TRUE(view.failureLabel()->isVisible());
  cloud.setList("[" + FakeCloud::record("Hall C", "Talk", "", true) + "]");
  state.refreshLiveStreams();
  // The same spy serves again, because wait() looks for a new emission and ignores the one already
  // recorded.
  ASSERT_TRUE(finished.wait(10000));
  EXPECT_FALSE(view.failureLabel()->isVisible());
  EXPECT_EQ(view.streamList()->count(), 1);
}

TEST_F(ConferenceViewTest, AnEmptyReplyAfterAListShowsTheEmptyText) {
  showAndWait();
  // An empty array is a successful answer, so unlike a failure it does clear the rows.
  cloud.setList("[]");
  QSignalSpy finished(&state, &ConferenceState::fetchFinished);
  state.refreshLiveStreams();
  ASSERT_TRUE(finished.wait(10000));
  EXPECT_TRUE(view.emptyLabel()->isVisible());
  EXPECT_EQ(view.streamList()->count(), 0);
}

TEST_F(ConferenceViewTest, ChoosingARowOpensItsViewerAndComingBackFetchesAgain) {
  showAndWait();
  view.openRow(0);
  ASSERT_NE(view.transcriptView(), nullptr);
  EXPECT_EQ(view.viewerTitle()->text(), QStringLiteral("Hall A"));
  EXPECT_EQ(view.transcriptView()->titleLabel()->text(), QStringLiteral("[LIVE] Keynote"));
  // The viewer must work on the details derived from the chosen row, not on the record with its
  // transcript.
  EXPECT_EQ(view.transcriptView()->state().streamDetails(), ConferenceState::streamDetails(state.liveStreams()[0]));

  // Created after the first fetch has ended, so it sees only the one that closing the viewer
  // starts.
  QSignalSpy finished(&state, &ConferenceState::fetchFinished);
  view.closeTranscript();
  EXPECT_EQ(view.transcriptView(), nullptr);
  EXPECT_TRUE(view.busyPanel()->isVisible());
  ASSERT_TRUE(finished.wait(10000));
  // One request from the first appearance and one from coming back; opening the viewer without
  // captions asks for no stream.
  EXPECT_EQ(cloud.targets(), (std::vector<std::string>{"/stream/LiteGetAll", "/stream/LiteGetAll"}));
}

TEST_F(ConferenceViewTest, TheViewerOfAStreamThatIsNotLiveHasNoLiveMark) {
  showAndWait();
  view.openRow(1);
  ASSERT_NE(view.transcriptView(), nullptr);
  EXPECT_EQ(view.transcriptView()->titleLabel()->text(), QStringLiteral("Panel"));
}

TEST_F(ConferenceViewTest, LeavingAViewerWithCaptionsOnStoresThatTheyStopped) {
  showAndWait();
  view.openRow(0);
  // Turning captions on writes the running state to the widget store; closing the viewer must
  // overwrite it, or the store would go on saying that captions run.
  QTest::mouseClick(view.transcriptView()->captionsButton(), Qt::LeftButton);
  EXPECT_EQ(widgetSuite.defaults.stringValue(QStringLiteral("state"), {}), QStringLiteral("transcribing"));
  view.closeTranscript();
  EXPECT_EQ(widgetSuite.defaults.stringValue(QStringLiteral("state"), {}), QStringLiteral("stopped"));
}

}  // namespace
