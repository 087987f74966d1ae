// The Stream16 screen's logic behind the real local caption server on
// 127.0.0.1: the panel's commands through the routes, the served transcript,
// relayed translations from a page, and the caption page's fail-over
// "inform", which starts a backup and is ignored by a primary.

#include <gtest/gtest.h>

#include <future>
#include <nlohmann/json.hpp>

#include "Sayline/Server/ControlKey.h"
#include "Sayline/Server/FailoverNotifier.h"
#include "Sayline/Server/LocalServer.h"
#include "Sayline/Server/LocalServerSettings.h"
#include "Sayline/Server/QtNoticeSender.h"
#include "support/Stream16Fixture.h"
#include "Server/support/LoopbackServing.h"
#include "support/TestClient.h"

using namespace sayline;
using enginestreams::word;
using enginestreams::words;
using stream16::Stream16Fixture;

namespace {

// The members are initialised in declaration order, so sender must stand before notifier, which is
// built from it. The server stays null until a test calls serve(), which lets that test write its
// settings before the state is made.
class Stream16Served : public Stream16Fixture {
 protected:
  ControlKey key = ControlKey::generate();
  QtNoticeSender sender;
  FailoverNotifier notifier{sender, std::chrono::steady_clock::now, output.printer()};
  std::unique_ptr<LocalServer> server;

  // Makes the state first, because the lambda handed to serveOnLoopback dereferences it when it
  // attaches the server to it.
  void serve() {
    makeState();
    server = std::make_unique<LocalServer>(key, notifier);
    ASSERT_TRUE(serveOnLoopback(*server, loopbackSettings(), output.printer(),
                                [&] { sayline::attachLocalServer(*server, *state); }));
  }

  // The order matters: the server stops before the state it is attached to is destroyed, and the
  // server object goes last. The null check covers a test that ends without having called serve().
  void TearDown() override {
    if (server) server->stop();
    state.reset();
    server.reset();
  }

  // A route, asked from another thread while this one serves.
  TestReply call(const std::string& method, const std::string& target, bool withKey, std::string body = {}) {
    // Read here, on the test's thread, so that the request lambda below works only on copies
    // captured by value and touches no member of the fixture.
    const auto port = server->port();
    std::vector<std::pair<std::string, std::string>> headers;
    // Leaving the key out is how a test shows that a route refuses strangers (/start answers 403)
    // or is open to pages.
    if (withKey) headers.emplace_back("X-Sayline-Key", key.text());
    if (!body.empty()) headers.emplace_back("Content-Type", "application/json");
    return whileServing([=] {
      TestClient client(port);
      return client.request(method, target, headers, body);
    });
  }
};

TEST_F(Stream16Served, ThePanelStartsTheStreamItsTranscriptIsServedWithApostrophesAndStopKeepsItActive) {
  // Both answers share their first four words. The last two of an agreement are held back, so "
  // say \"hi\"" is confirmed and " now please thanks" remains the hypothesis.
  engine->script({{word(" say", 0), word(" \"hi\"", 0.5f), word(" now", 1.0f), word(" please", 1.5f)},
                  {word(" say", 0), word(" \"hi\"", 0.5f), word(" now", 1.0f), word(" please", 1.5f),
                   word(" thanks", 2.0f)}});
  serve();
  ASSERT_EQ(call("GET", "/start", false).status, 403u);
  ASSERT_EQ(call("GET", "/start", true).status, 200u);
  ASSERT_TRUE(waitFor([&] { return state->isRecording(); }));
  hear(" say \"hi\" now please");
  hear(" now please thanks");
  EXPECT_EQ(state->confirmedText(), " say \"hi\"");
  // The served form turns double quotes into apostrophes, while confirmedText() keeps the words as
  // they were decoded.
  EXPECT_EQ(state->iOS18confirmedText(), " say 'hi'");
  const auto snapshot = nlohmann::json::parse(call("GET", "/stream/LiteGetStream", false).body);
  EXPECT_EQ(snapshot["transcript"], " say 'hi'");

  ASSERT_EQ(call("GET", "/stop", true).status, 200u);
  EXPECT_FALSE(state->isRecording());
  // The uploaded transcript is the confirmed " say 'hi'" followed by the unconfirmed " now please
  // thanks", so stopping loses no words.
  ASSERT_TRUE(waitForUploads(1));
  EXPECT_TRUE(cloud.lastRecord()->isActivelyStreaming) << "a remote stop leaves the stream announced";
  EXPECT_EQ(cloud.lastRecord()->transcript, " say 'hi' now please thanks") << "with the hypothesis on screen";
  const auto stopped = nlohmann::json::parse(call("GET", "/stream/LiteGetStream", false).body);
  EXPECT_EQ(stopped["transcript"], cloud.lastRecord()->transcript) << "the local pages show the same last words";
}

TEST_F(Stream16Served, ATranslatorPagesTranslationsReachTheStateOnlyUnderKnownCodes) {
  settings.defaults.setValue("UsingChrome", true);
  serve();
  // The two raw literals join into one JSON object. Its second language decodes to fr"); DROP,
  // which is no known code, so the translation "x" beside it must be dropped too.
  const std::string body =
      R"({"translation":"Bonjour","translation2":"x","translation3":"","translation4":"","translation5":"",)"
      R"("outputLanguage":"fr","outputLanguage2":"fr\"); DROP","outputLanguage3":"","outputLanguage4":"","outputLanguage5":""})";
  ASSERT_EQ(call("POST", "/translate", true, body).status, 200u);
  EXPECT_EQ(state->targetText(1), "Bonjour");
  EXPECT_EQ(state->targetText(2), "");
  // Getting the fallback "?" back proves that nothing was stored under the key, not even an empty
  // string.
  EXPECT_EQ(settings.defaults.stringValue("OutputLanguage2", "?"), "?");
  const auto snapshot = nlohmann::json::parse(call("GET", "/stream/LiteGetStream", false).body);
  EXPECT_EQ(snapshot["translation"], "Bonjour");
}

TEST_F(Stream16Served, InformMakesABackupPrimaryAndStartsItsStreamWhileAPrimaryIgnoresIt) {
  settings.defaults.setValue("DeviceRole", "Backup Device");
  serve();
  // Sent without the key, unlike /start, since the caption page makes this call.
  ASSERT_EQ(call("GET", "/inform", false).status, 200u);
  EXPECT_EQ(settings.defaults.stringValue("DeviceRole", ""), "Primary Device");
  ASSERT_TRUE(waitFor([&] { return state->isRecording(); }));
  EXPECT_EQ(microphone->starts, 1);

  state->toggleRecording(true, false);  // the organizer stops the stream
  ASSERT_FALSE(state->isRecording());
  ASSERT_EQ(call("GET", "/inform", false).status, 200u);
  // A start that must not happen cannot be waited for, so the event loop gets 100 ms in which a
  // wrong one would show. The microphone's count staying at 1 also catches a start that ended
  // again.
  QTest::qWait(100);
  EXPECT_FALSE(state->isRecording()) << "a primary is not started by a page";
  EXPECT_EQ(microphone->starts, 1);
}

}  // namespace
