/*
 * Runs a real server on the loopback address with one route that answers from a snapshot slot, and
 * looks at the replies through a socket client. The fixture keeps the slot that the route was
 * given, so a test can swap the stored reply while the server runs and see the change in the next
 * request. The tests cover the framing headers, the cross-origin header, the closing of
 * connections for both HTTP versions, and the fallback for an empty slot.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "Platform/HttpServer/HttpServer.h"
#include "Platform/HttpServer/SnapshotSlot.h"
#include "support/LoopbackServer.h"
#include "support/TestClient.h"

namespace {

using namespace platform::http;

std::shared_ptr<const HttpResponse> snapshotReply(std::string body) {
  return std::make_shared<const HttpResponse>(HttpResponse{
      200,
      {{"Content-Type", "application/json"}, {"Access-Control-Allow-Origin", "https://stored.example"}},
      std::move(body)});
}

// The stored reply is sent as it is, but the framing and cross-origin headers
// still follow each request.
class SnapshotRoute : public testing::Test {
 protected:
  SnapshotRoute() {
    HttpRouter router;
    // The route shares ownership of the slot with the fixture. The 503 text is the fallback reply,
    // and "*" is an origin that differs from the stored one, so a test can tell which of the two
    // was sent.
    router.addSnapshot("GET", "/stream/LiteGetStream", slot_, textReply("Service Unavailable", 503),
                       HttpRouter::RouteOptions{"*"});
    server_ = startLoopbackServer(std::move(router));
  }

  std::shared_ptr<SnapshotSlot> slot_ = std::make_shared<SnapshotSlot>(snapshotReply("{\"n\":1}"));
  std::unique_ptr<HttpServer> server_;
};

TEST_F(SnapshotRoute, SendsTheStoredReplyAndKeepsTheConnectionAlive) {
  TestClient client(server_->port());
  for (int i = 0; i < 3; ++i) {
    // The changing query shows that the route is matched by its path alone. All three requests use
    // one connection, so the second would already fail if the server had closed it.
    TestReply reply = client.request("GET", "/stream/LiteGetStream?cache=" + std::to_string(i));
    EXPECT_EQ(reply.status, 200u);
    EXPECT_EQ(reply.body, "{\"n\":1}");
    EXPECT_EQ(reply.header("Content-Type"), "application/json");
    EXPECT_EQ(reply.header("Content-Length"), "7");
    EXPECT_TRUE(reply.keepAlive);
    EXPECT_FALSE(reply.header("Connection"));
  }
}

TEST_F(SnapshotRoute, GivesCrossOriginRequestsTheRoutesOriginInsteadOfTheStoredOne) {
  TestReply crossOrigin = getOnce(server_->port(), "/stream/LiteGetStream", {{"Origin", "http://page.example"}});
  EXPECT_EQ(crossOrigin.header("Access-Control-Allow-Origin"), "*");
  int origins = 0;
  // The client's header lookup returns the first match and would hide a second one, so the headers
  // are counted here.
  for (const auto& [name, value] : crossOrigin.headers) origins += name == "Access-Control-Allow-Origin";
  EXPECT_EQ(origins, 1);
  EXPECT_EQ(getOnce(server_->port(), "/stream/LiteGetStream").header("Access-Control-Allow-Origin"),
            "https://stored.example");
}

TEST_F(SnapshotRoute, ClosesAfterTheReplyWhenTheClientAsksForIt) {
  {
    TestClient client(server_->port());
    TestReply reply = client.request("GET", "/stream/LiteGetStream", {{"Connection", "close"}});
    EXPECT_EQ(reply.body, "{\"n\":1}");
    EXPECT_EQ(reply.header("Connection"), "close");
    EXPECT_TRUE(client.closedByServerWithin(std::chrono::seconds(5)));
  }
  {
    TestClient client(server_->port());
    // Version 10 is HTTP/1.0, where a connection closes after the reply unless the client asks to
    // keep it. The request below does ask, and the server has to confirm that with a header of its
    // own.
    EXPECT_EQ(client.request("GET", "/stream/LiteGetStream", {}, "", 10).body, "{\"n\":1}");
    EXPECT_TRUE(client.closedByServerWithin(std::chrono::seconds(5)));
  }
  TestClient keptAlive(server_->port());
  TestReply reply = keptAlive.request("GET", "/stream/LiteGetStream", {{"Connection", "keep-alive"}}, "", 10);
  EXPECT_EQ(reply.header("Connection"), "keep-alive");
  EXPECT_EQ(keptAlive.request("GET", "/stream/LiteGetStream", {{"Connection", "keep-alive"}}, "", 10).status, 200u);
}

TEST_F(SnapshotRoute, SendsEachSwappedInReplyAndTheFallbackWhileTheSlotIsEmpty) {
  TestClient client(server_->port());
  EXPECT_EQ(client.request("GET", "/stream/LiteGetStream").body, "{\"n\":1}");
  slot_->store(snapshotReply("{\"n\":22}"));
  TestReply swapped = client.request("GET", "/stream/LiteGetStream");
  EXPECT_EQ(swapped.body, "{\"n\":22}");
  // The length must follow the new body: {"n":1} has 7 bytes, {"n":22} has 8.
  EXPECT_EQ(swapped.header("Content-Length"), "8");
  slot_->store(nullptr);
  TestReply empty = client.request("GET", "/stream/LiteGetStream");
  EXPECT_EQ(empty.status, 503u);
  EXPECT_EQ(empty.body, "Service Unavailable");
  EXPECT_TRUE(empty.keepAlive);
}

}  // namespace
