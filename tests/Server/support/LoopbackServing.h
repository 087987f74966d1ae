#pragma once
// The real local server on 127.0.0.1 for tests: loopback settings, start-up
// with a screen attached, and requests made from another thread while this
// (the GUI) thread keeps serving queued work.

#include <gtest/gtest.h>

#include <QTest>
#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Sayline/Server/LocalServer.h"
#include "Sayline/Server/LocalServerSettings.h"
#include "support/TestClient.h"

using Headers = std::vector<std::pair<std::string, std::string>>;

// Waits for `work` on a thread of its own while this thread runs its events.
template <class Work>
auto whileServing(Work work) {
  auto result = std::async(std::launch::async, std::move(work));
  const bool done = QTest::qWaitFor(
      [&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 20000);
  EXPECT_TRUE(done) << "client still waiting";
  return result.get();
}

// A streaming room on 127.0.0.1 with a free port.
inline sayline::LocalServerSettings loopbackSettings() {
  sayline::LocalServerSettings settings;
  settings.roomName = "Main Hall";
  settings.isActivelyStreaming = true;
  settings.port = 0;
  settings.bindAddress = "127.0.0.1";
  return settings;
}

// Starts `server` on 127.0.0.1 with a free port (whatever `settings` says of
// them), its address lookup answering 127.0.0.1 and its log going to
// `printer`; `attach` hooks a screen to it before it starts. False, with a
// test failure, when it does not run.
template <class Attach>
bool serveOnLoopback(sayline::LocalServer& server, sayline::LocalServerSettings settings,
                     sayline::LinePrinter printer, Attach attach) {
  settings.port = 0;
  settings.bindAddress = "127.0.0.1";
  server.setSettings(settings);
  server.setAddressLookup([] { return std::optional<std::string>("127.0.0.1"); });
  server.setPrinter(std::move(printer));
  attach();
  server.start();
  EXPECT_EQ(server.state(), sayline::LocalServer::State::running);
  return server.state() == sayline::LocalServer::State::running;
}

// A GET of `target` on the server at `port`, asked while this thread serves.
inline TestReply getWhileServing(std::uint16_t port, const std::string& target, Headers headers = {}) {
  return whileServing([=] { return getOnce(port, target, headers); });
}
