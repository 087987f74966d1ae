/*
 * Drives a recording from outside through HTTP routes and checks the outcome in three places: the
 * state object, the JSON snapshot and the records the cloud received. The server answers on the
 * test's own thread, so requests go out from another one while this thread keeps its event loop
 * running. The snapshot follows the state directly, whereas a record goes to the cloud at a
 * translationTick() or at the stop.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <future>
#include <nlohmann/json.hpp>

#include "Platform/Audio/InputDevices.h"
#include "Sayline/Server/ControlKey.h"
#include "Sayline/Server/FailoverNotifier.h"
#include "Sayline/Server/LocalServer.h"
#include "Sayline/Server/QtNoticeSender.h"
#include "support/Stream26Fixture.h"
#include "Server/support/LoopbackServing.h"
#include "support/TestClient.h"

using sayline::LocalServer;
using sayline::Stream26ViewState;

namespace {

// The screen's logic with the real local server on loopback: the organizer
// speaks into the virtual microphone, PocketSphinx captions it, the server's
// snapshot shows it and the fake cloud receives it.
class Stream26EndToEnd : public stream26_test::Stream26Fixture {
 protected:
  // The state is made before the server, since the routes are attached to it. A fatal failure in
  // the base SetUp() only returns from that function, hence the check before going on.
  void SetUp() override {
    Stream26Fixture::SetUp();
    if (HasFatalFailure()) return;
    // The setting holds the device's display name, so the device is found by its source name
    // first.
    for (const auto& device : platform::audio::listInputDevices().devices)
      if (device.sourceName == "virtmic") settings.defaults.setValue("selectedAudioInput", QString::fromStdString(device.name));
    makeState();
    server = std::make_unique<LocalServer>(key, notifier);
    ASSERT_TRUE(serveOnLoopback(*server, {}, lines.printer(), [&] { sayline::attachLocalServer(*server, *state); }));
  }

  // The server stops before the state goes, because its attached routes work on that state.
  void TearDown() override {
    if (server) server->stop();
    state.reset();
    server.reset();
  }

  // A route asked from another thread while this one serves.
  TestReply get(const std::string& target, bool withKey = false) {
    return getWhileServing(server->port(), target,
                           withKey ? Headers{{sayline::ControlKey::headerName, key.text()}} : Headers{});
  }

  // Needs no control key. A body that is not JSON makes parse() throw, which fails the test.
  nlohmann::json snapshot() { return nlohmann::json::parse(get("/stream/LiteGetStream").body); }

  sayline::ControlKey key = sayline::ControlKey::generate();
  sayline::QtNoticeSender sender;
  sayline::FailoverNotifier notifier{sender, std::chrono::steady_clock::now, lines.printer()};
  std::unique_ptr<LocalServer> server;
};

TEST_F(Stream26EndToEnd, TheVirtualMicrophoneIsCaptionedServedAndPublished) {
  state->onAppearAction();
  EXPECT_EQ(state->pipeline().selectedInputID(), platform::audio::inputDeviceId("virtmic"));
  EXPECT_EQ(state->localUrl(), "127.0.0.1");

  EXPECT_EQ(get("/start").status, 403u) << "the panel's commands need the control key";
  ASSERT_EQ(get("/start", true).status, 200u);
  // The reply to /start can come before the capture is up, so the recording is awaited here; after
  // /stop below it has ended by the time the reply is in.
  ASSERT_TRUE(waitFor([&] { return state->isRecording(); })) << ::testing::PrintToString(lines.lines());

  const bool heard = speakWhile(microphone, speech_test::goForwardThenSilence(), [&] {
    return waitFor([&] { return state->transcript() == "Go forward ten meters."; }, 30000);
  });
  ASSERT_TRUE(heard) << state->displayedTranscript().toStdString();

  const auto shown = snapshot();
  EXPECT_EQ(shown["transcript"], "Go forward ten meters.");
  EXPECT_EQ(shown["inputLanguage"], "en-US");
  EXPECT_TRUE(shown["isActivelyStreaming"].get<bool>());

  state->translationTick();
  ASSERT_TRUE(uploadsSettle(1));
  EXPECT_EQ(cloud.records().back().transcript, "Go forward ten meters.");
  EXPECT_TRUE(cloud.records().back().isActivelyStreaming);

  ASSERT_EQ(get("/stop", true).status, 200u);
  EXPECT_FALSE(state->isRecording());
  // The first upload was the live record from the tick; the second is the ended one, which needs
  // no further tick.
  ASSERT_TRUE(uploadsSettle(2));
  EXPECT_FALSE(cloud.records().back().isActivelyStreaming);
  EXPECT_EQ(cloud.records().back().transcript, "Go forward ten meters.");
  EXPECT_EQ(snapshot()["transcript"], "Go forward ten meters.") << "the pages keep the text after the stop";
}

// The request carries no control key, unlike /start, and both changes the stored role and begins
// recording.
TEST_F(Stream26EndToEnd, TheInformRequestMakesAnIdleBackupThePrimaryAndStartsIt) {
  settings.defaults.setValue("DeviceRole", "Backup Device");
  ASSERT_EQ(get("/inform").status, 200u);
  ASSERT_TRUE(waitFor([&] { return state->isRecording(); }));
  EXPECT_EQ(settings.defaults.stringValue("DeviceRole", ""), "Primary Device");
}

TEST_F(Stream26EndToEnd, TranslationsPostedByThePageArePublishedAtTheNextTick) {
  state->toggleRecording();
  ASSERT_TRUE(waitFor([&] { return state->isRecording(); }));
  const nlohmann::json body = {{"translation", "hola"},     {"translation2", "salut"}, {"translation3", ""},
                               {"translation4", ""},        {"translation5", ""},      {"outputLanguage", "es"},
                               {"outputLanguage2", "fr"},   {"outputLanguage3", ""},   {"outputLanguage4", ""},
                               {"outputLanguage5", ""}};
  const auto port = server->port();
  const std::string keyText = key.text();
  // The task works on copies, and the future is polled below because a blocking get() would keep
  // this thread from serving the request.
  auto reply = std::async(std::launch::async, [=] {
    TestClient client(port);
    return client.request("POST", "/translate",
                          {{sayline::ControlKey::headerName, keyText}, {"Content-Type", "application/json"}},
                          body.dump());
  });
  ASSERT_TRUE(waitFor([&] { return reply.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
  ASSERT_EQ(reply.get().status, 200u);
  // The posted text is in the snapshot before any tick; the cloud gets it with the tick that
  // follows.
  EXPECT_EQ(snapshot()["translation"], "hola");
  state->translationTick();
  ASSERT_TRUE(uploadsSettle(1));
  EXPECT_EQ(cloud.records().back().translation, "hola");
  EXPECT_EQ(cloud.records().back().translation2, "salut");
  EXPECT_EQ(cloud.records().back().outputLanguage2, "fr");
}

}  // namespace
