/*
 * Runs a loopback server whose deferred routes answer through an HttpResponder, possibly later and
 * from another thread. The "later" handler pushes its responder into a queue and returns; the test
 * pops it and decides when, where and whether to send. Tests that hold a reply back send the
 * request raw, because a call that waits for the reply would never reach the pop. The remaining
 * routes answer inside the handler, drop the responder or throw.
 */
#include "Platform/HttpServer/HttpResponder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "Platform/HttpServer/HttpServer.h"
#include "support/LoopbackServer.h"
#include "support/TestClient.h"

namespace {

using namespace platform::http;
using namespace std::chrono_literals;

// Hands the responders of a deferred route to the test thread, as the GUI
// thread's queue would receive them.
class ResponderQueue {
 public:
  void push(HttpResponder responder) {
    std::lock_guard lock(mutex_);
    responders_.push_back(std::move(responder));
    changed_.notify_all();
  }
  // Takes responders in order of arrival. The predicate also covers a push that came before the
  // wait began, and a request that never comes ends in an exception after ten seconds instead of a
  // hang.
  HttpResponder pop() {
    std::unique_lock lock(mutex_);
    if (!changed_.wait_for(lock, 10s, [&] { return !responders_.empty(); })) throw std::runtime_error("no request arrived");
    HttpResponder responder = std::move(responders_.front());
    responders_.erase(responders_.begin());
    return responder;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<HttpResponder> responders_;
};

// The server is declared after the queue and so destroyed before it, since the "later" handler
// reaches the queue through the captured fixture.
class DeferredRoute : public testing::Test {
 protected:
  void SetUp() override {
    HttpRouter router;
    router.addDeferred("GET", "later", [this](const HttpRequest&, HttpResponder responder) { queue_.push(responder); });
    // The responder is destroyed unsent when the handler returns, which the server has to turn
    // into a reply of its own.
    router.addDeferred("GET", "forgotten", [](const HttpRequest&, HttpResponder) {});
    router.addDeferred("GET", "atonce", [](const HttpRequest& request, HttpResponder responder) {
      responder.send(textReply("at once " + request.query));
    });
    router.addDeferred("GET", "throws", [](const HttpRequest&, HttpResponder) { throw std::runtime_error("failed"); });
    router.add("GET", "read", [](const HttpRequest&) { return textReply("read"); });
    HttpServerOptions options = loopbackOptions();
    // Tests that leave a request unanswered end within this.
    options.stopGracePeriod = std::chrono::milliseconds(500);
    server_ = startLoopbackServer(std::move(router), options);
  }

  ResponderQueue queue_;
  std::unique_ptr<HttpServer> server_;
};

TEST_F(DeferredRoute, SendsTheReplyCompletedOnAnotherThread) {
  TestClient client(server_->port());
  std::thread gui([&] {
    HttpResponder responder = queue_.pop();
    // The delay makes it likely that the handler has long returned when the reply is sent.
    std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(responder.send(textReply("done on another thread")));
  });
  TestReply reply = client.request("GET", "/later");
  gui.join();
  EXPECT_EQ(reply.status, 200u);
  EXPECT_EQ(reply.body, "done on another thread");
  // The connection goes on with the next request.
  EXPECT_EQ(client.request("GET", "/read").body, "read");
}

TEST_F(DeferredRoute, ServesOtherConnectionsWhileAReplyIsPending) {
  TestClient waiting(server_->port());
  waiting.sendRaw("GET /later HTTP/1.1\r\nHost: a\r\n\r\n");
  HttpResponder responder = queue_.pop();
  // Another connection gets its answer while the first request is still open, so a pending reply
  // does not hold up the server.
  EXPECT_EQ(getOnce(server_->port(), "/read").body, "read");
  responder.send(textReply("finally"));
  EXPECT_EQ(waiting.readReply().body, "finally");
}

TEST_F(DeferredRoute, CountsOnlyTheFirstSend) {
  TestClient client(server_->port());
  client.sendRaw("GET /later HTTP/1.1\r\nHost: a\r\n\r\n");
  HttpResponder responder = queue_.pop();
  // Copies share one reply: a send through either uses it up, and both then report it as sent.
  HttpResponder copy = responder;
  EXPECT_TRUE(copy.send(textReply("first")));
  EXPECT_FALSE(responder.send(textReply("second")));
  EXPECT_TRUE(responder.sent());
  EXPECT_EQ(client.readReply().body, "first");
  // Had the second reply gone out too, this request would read "second" from the connection
  // instead of "read".
  EXPECT_EQ(client.request("GET", "/read").body, "read");
}

TEST_F(DeferredRoute, AnswersARequestThatNoResponderAnswered500) {
  EXPECT_EQ(getOnce(server_->port(), "/forgotten").status, 500u);
  EXPECT_EQ(getOnce(server_->port(), "/throws").status, 500u);
}

TEST_F(DeferredRoute, AcceptsAReplySentInsideTheHandler) {
  // The query arrives without its question mark, so "/atonce?x" gives "at once x".
  EXPECT_EQ(getOnce(server_->port(), "/atonce?x").body, "at once x");
}

TEST_F(DeferredRoute, DropsAReplyWhoseClientHasLeft) {
  {
    TestClient client(server_->port());
    client.sendRaw("GET /later HTTP/1.1\r\nHost: a\r\n\r\n");
    HttpResponder responder = queue_.pop();
    // The client is gone before the reply is ready.
    std::thread([responder] {
      std::this_thread::sleep_for(100ms);
      responder.send(textReply("nobody listens"));
    }).detach();
  }
  // Waits past the 100 ms of the detached thread, so the server has met the late reply before it
  // is asked again.
  std::this_thread::sleep_for(200ms);
  EXPECT_EQ(getOnce(server_->port(), "/read").body, "read");
}

TEST_F(DeferredRoute, DropsAReplySentAfterTheServerWasDestroyed) {
  TestClient client(server_->port());
  client.sendRaw("GET /later HTTP/1.1\r\nHost: a\r\n\r\n");
  // Held in an optional so that the test can choose the moment of its destruction, after the
  // server's.
  std::optional<HttpResponder> responder = queue_.pop();
  server_.reset();
  // True says that this was the first send, not that anyone received the reply.
  EXPECT_TRUE(responder->send(textReply("too late")));
  responder.reset();
  EXPECT_TRUE(client.closedByServerWithin(1s));
}

}  // namespace
