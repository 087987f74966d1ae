// Both system-recognizer screens through a cloud outage around a stop: the
// last record is sent again with back-off until the service takes it, also
// after the screen has gone; Stream26View shows the outage once, and a
// network that cannot reach the service as the offline message.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "Sayline/Server/LocalTranslationModel.h"
#include "support/Stream26Fixture.h"
#include "support/StreamViewFixture.h"

namespace {

sayline::LocalTranslationModel translation(std::string text) {
  sayline::LocalTranslationModel model;
  model.translation = std::move(text);
  return model;
}

// Once every earlier request has been refused, the service comes back:
// whether it then takes a record that `matches`.
template <class Waiter, class Match>
bool takenAfterTheOutage(RecordingStreamCloud& cloud, Waiter waitFor, Match matches) {
  const std::size_t refused = cloud.requests().size();
  cloud.status = 200;
  return waitFor([&] { return cloud.requests().size() > refused && matches(*cloud.lastRecord()); });
}

class Stream26Outage : public stream26_test::Stream26Fixture, public ::testing::WithParamInterface<bool> {};

TEST_P(Stream26Outage, TheStopsRecordReachesTheServiceOnceItIsBackAndTheOutageIsShownOnce) {
  sayline::Stream26ViewState& subject = makeState();
  int failureBanners = 0;
  QObject::connect(&subject, &sayline::Stream26ViewState::successMessageChanged,
                   [&](const QString& message) { failureBanners += message.startsWith("HTTP status") ? 1 : 0; });
  startRecording();
  subject.applyLocalTranslations(translation("uno"));
  subject.translationTick();
  ASSERT_TRUE(uploadsSettle(1));

  cloud.status = 500;
  subject.applyLocalTranslations(translation("uno dos"));
  for (int second = 0; second < 3; ++second) {
    subject.translationTick();
    QTest::qWait(1000);
  }
  subject.localServerStop();  // the stream ends: published as inactive
  ASSERT_TRUE(waitFor([&] { return !subject.isRecording(); }));
  QTest::qWait(1500);
  EXPECT_EQ(failureBanners, 1) << "one banner for the whole outage, not one a second";
  if (GetParam()) state.reset();

  EXPECT_TRUE(takenAfterTheOutage(
      cloud, [this](const std::function<bool()>& taken) { return waitFor(taken, 20000); },
      [](const sayline::LiteAddRequestModel& record) {
        return !record.isActivelyStreaming && record.translation == "uno dos";
      })) << "the cloud holds \"" << cloud.lastRecord()->translation << "\", active " << cloud.lastRecord()->isActivelyStreaming;
}

INSTANTIATE_TEST_SUITE_P(Screen, Stream26Outage, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "AfterLeavingTheScreen" : "OnTheScreen"; });

using Stream26Network = stream26_test::Stream26Fixture;

TEST_F(Stream26Network, AServiceTheNetworkCannotReachIsShownAsOffline) {
  // ".invalid" never resolves, whatever the network.
  settings.defaults.setValue(QString::fromLatin1(sayline::CloudServiceAddress::settingsKey), "http://cloud.invalid");
  sayline::Stream26ViewState& subject = makeState();
  // The toast clears itself 1.5 s on: a loaded machine may poll past it, so
  // it is read from the line's signal.
  QSignalSpy shown(&subject, &sayline::Stream26ViewState::successMessageChanged);
  startRecording();
  subject.applyLocalTranslations(translation("hola"));
  subject.translationTick();
  // The outage and the failed attempt come from the outbox's thread one
  // after the other: the window may take in the first before the second.
  const std::string offline = "The Internet connection appears to be offline.";
  ASSERT_TRUE(waitFor([&] { return !shown.isEmpty() && printed(offline); }, 30000))
      << shown.size() << " banners; printed " << ::testing::PrintToString(lines.lines());
  EXPECT_EQ(shown.first().first().toString(), QString::fromStdString(offline));
}

class StreamViewOutage : public streamview_test::StreamViewFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(StreamViewOutage, TheStopsRecordReachesTheServiceOnceItIsBack) {
  makeState();
  start();
  hear("first words");
  tick();
  ASSERT_TRUE(waitForUploads(1));

  cloud.status = 500;
  hear("first words and more");
  tick();
  ASSERT_TRUE(waitFor([&] { return cloud.requests().size() >= 2; }));
  state->toggleRecording();
  ASSERT_TRUE(waitFor([&] { return !state->isRecording(); }, 3000)) << "the stop does not wait out the outage";
  tick(3);
  EXPECT_TRUE(waitFor([&] { return cloud.requests().size() >= 3; }, 20000)) << "the refused record is tried again";
  if (GetParam()) state.reset();

  EXPECT_TRUE(takenAfterTheOutage(
      cloud, [this](const std::function<bool()>& taken) { return waitFor(taken, 20000); },
      [](const sayline::LiteAddRequestModel& record) {
        return !record.isActivelyStreaming && record.transcript == "first words and more";
      })) << "the cloud holds \"" << cloud.lastRecord()->transcript << "\", active " << cloud.lastRecord()->isActivelyStreaming;
}

INSTANTIATE_TEST_SUITE_P(Screen, StreamViewOutage, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "AfterLeavingTheScreen" : "OnTheScreen"; });

}  // namespace
