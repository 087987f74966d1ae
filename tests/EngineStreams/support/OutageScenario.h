#pragma once
// A cloud outage around the stop of an engine stream screen, for both engine
// screens' fixtures (state, cloud, engine, startStream, hear, tick): a first
// record is taken, the service starts answering 500, one more phrase is
// published, the stream stops, optionally the screen goes, and the service
// comes back. The last record must reach it: the newest words, the stream
// ended, and the outage shown once.

#include <gtest/gtest.h>

#include <QObject>
#include <QTest>
#include <QString>

#include "support/ScriptedEngine.h"

namespace enginestreams {

template <class Fixture>
void stopDuringAnOutage(Fixture& f, bool leaveTheScreen) {
  f.engine->script({words({"a", "b", "c"}), words({"a", "b", "c", "d"}), words({"a", "b", "c", "d", "e"}),
                    words({"a", "b", "c", "d", "e", "f"})});
  f.makeState();
  int failureBanners = 0;
  QObject::connect(f.state.get(), &std::remove_reference_t<decltype(*f.state)>::successMessageChanged,
                   [&](const QString& message) { failureBanners += message.startsWith("HTTP status") ? 1 : 0; });
  f.startStream();
  f.hear(" a b c");
  f.hear(" b c d");
  f.tick();
  ASSERT_TRUE(f.waitForUploads(1));
  ASSERT_EQ(f.cloud.lastRecord()->transcript, " a");

  f.cloud.status = 500;
  f.hear(" c d e");
  f.tick();  // " a b", refused
  ASSERT_TRUE(f.waitFor([&] { return f.cloud.requests().size() >= 2; }));
  f.state->toggleRecording(true, false);
  ASSERT_FALSE(f.state->isRecording());
  // The outage goes on past the stop and a few ticks of a stopped screen.
  f.tick(3);
  QTest::qWait(2500);
  EXPECT_GE(f.cloud.requests().size(), 3u) << "the refused record is tried again";
  EXPECT_EQ(failureBanners, 1) << "one banner for the whole outage";
  if (leaveTheScreen) f.state.reset();

  // Every request so far was refused; the next one is taken.
  const std::size_t refused = f.cloud.requests().size();
  f.cloud.status = 200;
  ASSERT_TRUE(f.waitFor(
      [&] {
        const auto last = f.cloud.lastRecord();
        return f.cloud.requests().size() > refused && !last->isActivelyStreaming &&
               last->transcript.rfind(" a b", 0) == 0;
      },
      20000))
      << "the cloud ends with the stopped stream's last words, marked ended; it holds \""
      << f.cloud.lastRecord()->transcript << "\", active " << f.cloud.lastRecord()->isActivelyStreaming;
}

// "Morning" stops during an outage and its screen goes; "Afternoon" starts on
// a new screen; the service comes back: Morning's last record still arrives.
template <class Fixture>
void anotherStreamAfterAnOutage(Fixture& f) {
  f.engine->script({words({"a", "b", "c"}), words({"a", "b", "c", "d"})});
  f.streamName = QStringLiteral("Morning");
  f.makeState();
  f.startStream();
  f.cloud.status = 500;
  f.hear(" a b c");
  f.hear(" b c d");
  f.state->toggleRecording(true, false);
  ASSERT_TRUE(f.waitFor([&] { return !f.cloud.requests().empty(); }));
  f.state.reset();

  f.streamName = QStringLiteral("Afternoon");
  f.makeState();
  f.startStream();
  f.cloud.status = 200;
  const auto morningEnded = [&] {
    for (const auto& record : f.cloud.records())
      if (record.roomName == "morning" && !record.isActivelyStreaming && record.transcript.rfind(" a", 0) == 0) return true;
    return false;
  };
  EXPECT_TRUE(f.waitFor(morningEnded, 20000)) << "the other stream's undelivered record is not dropped";
}

}  // namespace enginestreams
