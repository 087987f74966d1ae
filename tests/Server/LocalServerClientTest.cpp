/*
 * Drives a running server over HTTP with a fake client attached and checks both directions:
 * requests must arrive as calls on the client, and the client's settings and bindings must come
 * back in the snapshot JSON. Values set in bindings before attachLocalServer are there from the
 * first snapshot; later changes go through serve, which announces them. The fixture holds the
 * client behind a unique_ptr, so a test can destroy it while the server goes on running.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Sayline/Server/LocalServerClient.h"
#include "support/LocalServerHarness.h"

namespace sayline {
namespace {

// A screen as the server sees it: records what reaches it and serves what it is given.
class FakeClient : public LocalServerClient {
 public:
  void onStart(Completion done) override { finish("start", std::move(done)); }
  void onStop(Completion done) override { finish("stop", std::move(done)); }
  void onTranslate(const LocalTranslationModel& model, Completion done) override {
    // Records one of the translations and the fourth of the languages, enough to tell that both
    // kinds of field were parsed: translateBody gives "translate Hola it".
    finish("translate " + model.translation + " " + model.outputLanguage4, std::move(done));
  }
  void onSwap(Completion done) override { finish("swap", std::move(done)); }
  void onRestart(Completion done) override { finish("restart", std::move(done)); }
  void onPrompt(const QString& prompt) override { prompts << prompt; }
  LocalServerBindings serverBindings() const override { return bindings; }
  LocalServerSettings serverSettings(LocalServerSettings base) const override {
    // Changes the room name alone and hands the rest of base back as it came, so the server keeps
    // its other settings.
    base.roomName = "fake room";
    return base;
  }
  void setLocalUrl(const QString& address) override {
    addresses << address;
    // Reads the port during the call itself, which shows whether it is already known when the
    // address arrives.
    ports.push_back(localPort());
  }
  void setDeviceRole(const QString& role) override { roles << role; }

  void serve(std::string transcript) {
    bindings.transcript = std::move(transcript);
    // Emitted after the assignment, so that a slot reading serverBindings gets the new transcript.
    emit bindingsChanged();
  }

  std::vector<std::string> calls;
  QStringList prompts, addresses, roles;
  std::vector<std::uint16_t> ports;  // localPort as each address came
  LocalServerBindings bindings;

 private:
  // Stores the call first and then finishes it at once, so the entry is in calls before the
  // request can be answered.
  void finish(std::string call, Completion done) {
    calls.push_back(std::move(call));
    done();
  }
};

std::string translateBody() {
  nlohmann::json body = {{"translation", "Hola"}, {"outputLanguage", "es"}, {"outputLanguage4", "it"}};
  // The remaining seven fields are sent as empty strings rather than left out.
  for (const char* empty : {"translation2", "translation3", "translation4", "translation5", "outputLanguage2",
                            "outputLanguage3", "outputLanguage5"})
    body[empty] = "";
  return body.dump();
}

class LocalServerClientTest : public LocalServerHarness {
 protected:
  nlohmann::json snapshot() { return nlohmann::json::parse(get("/stream/LiteGetStream").body); }

  std::unique_ptr<FakeClient> client = std::make_unique<FakeClient>();
};

TEST_F(LocalServerClientTest, EveryRouteOfTheScreenReachesTheAttachedClient) {
  client->bindings.transcript = "first words";
  attachLocalServer(server, *client);
  startServer();

  for (const std::string command : {"start", "stop", "swap", "restart"}) {
    const TestReply reply = get("/" + command, withKey());
    EXPECT_EQ(reply.status, 200u) << command;
    EXPECT_EQ(reply.body, command);
  }
  EXPECT_EQ(request("POST", "/translate", withKey(), translateBody()).body, "translate");
  // Compares the whole list, so a command delivered twice, out of order or to the wrong method
  // fails.
  EXPECT_EQ(client->calls, (std::vector<std::string>{"start", "stop", "swap", "restart", "translate Hola it"}));

  get("/prompt?prompt=Summarise", withKey());
  EXPECT_EQ(client->prompts, QStringList{"Summarise"});

  EXPECT_EQ(client->addresses, QStringList{QString::fromStdString(localAddress)}) << "the address comes back once the server listens";
  EXPECT_EQ(client->ports, std::vector<std::uint16_t>{server.port()}) << "with the port it listens on, a free one here";
  get("/inform");
  // The role may arrive after the reply to /inform, so the event loop is kept turning until it
  // does.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !client->roles.isEmpty(); }, 5000));
  EXPECT_EQ(client->roles, QStringList{"Primary Device"});
}

TEST_F(LocalServerClientTest, TheServerServesTheClientsValuesAsTheyChange) {
  client->bindings.transcript = "first words";
  client->bindings.outputLanguage = "es";
  attachLocalServer(server, *client);
  startServer();
  EXPECT_EQ(snapshot()["roomName"], "fake room") << "the client's plain values, from the server's own";
  EXPECT_EQ(snapshot()["transcript"], "first words");
  EXPECT_EQ(snapshot()["outputLanguage"], "es");

  // Nothing waits between the change and the request: the very next snapshot must carry the new
  // transcript.
  client->serve("more words");
  EXPECT_EQ(snapshot()["transcript"], "more words");
}

TEST_F(LocalServerClientTest, AClientAttachedToARunningServerLearnsItsAddressAtOnce) {
  startServer();
  attachLocalServer(server, *client);
  // Checked with no event loop run in between, so the address has to arrive before
  // attachLocalServer returns.
  EXPECT_EQ(client->addresses, QStringList{QString::fromStdString(localAddress)});
  EXPECT_EQ(client->ports, std::vector<std::uint16_t>{server.port()});
}

TEST_F(LocalServerClientTest, ActionsAfterTheClientIsGoneOnlyFinish) {
  attachLocalServer(server, *client);
  startServer();
  // The server still holds the callbacks made while attaching; from here on they must finish their
  // requests without touching the destroyed client.
  client.reset();
  for (const char* command : {"/start", "/stop", "/swap", "/restart"}) {
    const TestReply reply = get(command, withKey());
    EXPECT_EQ(reply.status, 200u) << command;
  }
  EXPECT_EQ(request("POST", "/translate", withKey(), translateBody()).status, 200u);
  EXPECT_EQ(get("/prompt?prompt=x", withKey()).status, 200u);
  EXPECT_EQ(get("/stream/LiteGetStream").status, 200u);
}

}  // namespace
}  // namespace sayline
