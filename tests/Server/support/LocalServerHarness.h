#pragma once
// A LocalServer on 127.0.0.1 with a free port, a fixed address lookup, a
// pages folder and a fake cloud, plus helpers that run blocking HTTP clients
// on other threads while this (the GUI) thread keeps serving queued work.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Sayline/Server/ControlKey.h"
#include "Sayline/Server/FailoverNotifier.h"
#include "Sayline/Server/LocalServer.h"
#include "Sayline/Server/QtNoticeSender.h"
#include "common/qt/LineCapture.h"
#include "support/LoopbackServing.h"
#include "support/TestClient.h"

class LocalServerHarness : public ::testing::Test {
 protected:
  LocalServerHarness() {
    server.setSettings(loopbackSettings());
    server.setAddressLookup([this]() -> std::optional<std::string> {
      if (!hasAddress) return std::nullopt;
      return localAddress;
    });
    server.setPrinter(output.printer());
  }

  void startServer() {
    server.start();
    ASSERT_EQ(server.state(), sayline::LocalServer::State::running);
  }

  Headers withKey(Headers headers = {}) const {
    headers.emplace_back("X-Sayline-Key", key.text());
    return headers;
  }
  TestReply get(const std::string& target, Headers headers = {}) {
    const auto port = server.port();
    return whileServing([=] { return getOnce(port, target, headers); });
  }
  TestReply request(const std::string& method, const std::string& target, Headers headers = {},
                    std::string body = {}) {
    const auto port = server.port();
    return whileServing([=] {
      TestClient client(port);
      return client.request(method, target, headers, body);
    });
  }

  // What the address lookup answers (on this thread).
  std::string localAddress = "192.0.2.10";
  bool hasAddress = true;
  sayline::ControlKey key = sayline::ControlKey::generate();
  LineCapture output;
  sayline::QtNoticeSender sender;
  sayline::FailoverNotifier notifier{sender, std::chrono::steady_clock::now, output.printer()};
  sayline::LocalServer server{key, notifier};
};
