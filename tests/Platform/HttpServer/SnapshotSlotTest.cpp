/*
 * Checks that a snapshot slot hands out whole replies while its content is replaced. Two short
 * tests fix the basics: an empty slot loads null, and a loaded reply outlives its replacement. The
 * long test lets 200 clients poll a server whose handler reads the slot while the main thread
 * stores 1000 new versions. A client rebuilds the expected body from the version header of the
 * reply, so a header of one version with a body of another counts as wrong.
 */
#include "Platform/HttpServer/SnapshotSlot.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Platform/HttpServer/HttpServer.h"
#include "support/LoopbackServer.h"
#include "support/TestClient.h"

namespace {

using namespace platform::http;

// A snapshot of about 2 KB whose every byte depends on its version, so a
// reply mixing two versions, or cut short, cannot pass for a whole one.
std::string snapshotBody(int version) {
  std::string body = "{\"version\":" + std::to_string(version) + ",\"text\":\"";
  // The text starts at letter (version * 7) % 26, so version 1 starts at h and version 2 at o. The
  // letters repeat after 26 versions; the number at both ends tells those apart.
  for (int i = 0; i < 2000; ++i) body.push_back(static_cast<char>('a' + (version * 7 + i) % 26));
  return body + "\",\"end\":" + std::to_string(version) + "}";
}

std::shared_ptr<const HttpResponse> snapshot(int version) {
  return std::make_shared<const HttpResponse>(HttpResponse{
      200,
      {{"Content-Type", "application/json; charset=utf-8"}, {"X-Snapshot-Version", std::to_string(version)}},
      snapshotBody(version)});
}

TEST(SnapshotSlot, HoldsNothingUntilAReplyIsStored) {
  SnapshotSlot slot;
  EXPECT_EQ(slot.load(), nullptr);
  slot.store(snapshot(1));
  EXPECT_EQ(slot.load()->body, snapshotBody(1));
}

TEST(SnapshotSlot, KeepsALoadedReplyAliveAfterItWasReplaced) {
  SnapshotSlot slot(snapshot(1));
  auto held = slot.load();
  slot.store(snapshot(2));
  EXPECT_EQ(held->body, snapshotBody(1));
  EXPECT_EQ(slot.load()->body, snapshotBody(2));
}

TEST(SnapshotSlot, GivesEveryPollerOneWholeSnapshotWhileAnotherThreadSwapsThem) {
  constexpr int clientCount = 200;
  constexpr int swapCount = 1000;
  SnapshotSlot slot(snapshot(0));
  HttpRouter router;
  // The loaded pointer keeps its reply alive until the copy is made, even if a swap comes in
  // between. The handler refers to the local slot, which must therefore be declared before the
  // server and so outlive it.
  router.add("GET", "/stream/LiteGetStream", [&slot](const HttpRequest&) { return *slot.load(); });
  auto server = startLoopbackServer(std::move(router));

  std::atomic<int> ready{0};
  std::atomic<bool> swapping{true};
  std::atomic<int> replies{0};
  std::atomic<int> wrong{0};
  std::atomic<int> failures{0};
  // Each client writes to its own set and the sets are read after the join, so they need no lock.
  std::vector<std::set<int>> seen(clientCount);
  std::vector<std::thread> clients;
  for (int c = 0; c < clientCount; ++c) {
    clients.emplace_back([&, c] {
      try {
        TestClient client(server->port());
        bool first = true;
        // The first poll happens regardless of the flag, and the swaps wait for it.
        while (first || swapping) {
          TestReply reply = client.request("GET", "/stream/LiteGetStream");
          auto version = reply.header("X-Snapshot-Version");
          if (reply.status != 200 || !version || reply.body != snapshotBody(std::stoi(*version)) ||
              reply.header("Content-Length") != std::to_string(reply.body.size())) {
            ++wrong;
          } else {
            seen[c].insert(std::stoi(*version));
          }
          ++replies;
          if (first) ++ready;
          first = false;
        }
      } catch (const std::exception&) {
        ++failures;
        // A client that fails before its first reply still has to be counted, or the main thread
        // would wait for ever.
        if (ready < clientCount) ++ready;
      }
    });
  }
  while (ready < clientCount) std::this_thread::yield();
  for (int version = 1; version <= swapCount; ++version) {
    slot.store(snapshot(version));
    // Spread the swaps over many polls, as the GUI thread's changes are.
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  swapping = false;
  for (auto& client : clients) client.join();

  EXPECT_EQ(failures.load(), 0);
  EXPECT_EQ(wrong.load(), 0);
  // 400 replies from 200 clients: on average, each polled again after its first reply.
  EXPECT_GE(replies.load(), clientCount * 2);
  std::set<int> allVersions;
  for (const auto& versions : seen) allVersions.insert(versions.begin(), versions.end());
  // The polls overlapped the swaps rather than running before or after them.
  EXPECT_GT(allVersions.size(), 10u);
}

}  // namespace
