/*
 * Drives a real HTTP server over loopback connections and checks which route answers, which
 * headers and body go out, and whether the connection stays open. One router builder supplies the
 * routes for all the tests. The table-driven cases share one server for the whole suite, while the
 * other tests start their own and read its port to connect. Tests that send several requests
 * through one client also check that an earlier reply left the connection in a usable state.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>

#include "Platform/HttpServer/HttpServer.h"
#include "support/LoopbackServer.h"
#include "support/TestClient.h"

namespace {

using namespace platform::http;

// Builds a fresh router per call, so a test can add to its copy without affecting others. The
// pointer is captured by value in the "translate" handler, so the counter must outlive any server
// using the router. With null, calls are simply not counted.
HttpRouter exampleRouter(std::atomic<int>* translateCalls = nullptr) {
  HttpRouter router;
  router.add("GET", "/stream/LiteGetStream", [](const HttpRequest&) { return textReply("snapshot"); });
  // Registered without a leading slash, unlike the route above. Requests reach both with the
  // slash, which pins down that the two spellings are equivalent.
  router.add("GET", "index.html", [](const HttpRequest&) { return textReply("index"); });
  HttpRouter::RouteOptions takesABody;
  takesABody.maxBodyBytes = 1024;
  router.add(
      "POST", "translate",
      [translateCalls](const HttpRequest& request) {
        if (translateCalls) ++*translateCalls;
        return textReply("got " + request.body);
      },
      takesABody);
  router.add("GET", "echo", [](const HttpRequest& request) {
    auto it = request.queryItems.find("prompt");
    return textReply(it == request.queryItems.end() ? "No prompt" : it->second);
  });
  router.add("GET", "throws", [](const HttpRequest&) -> HttpResponse { throw std::runtime_error("handler failed"); });
  // The 204 reply deliberately carries a body, so a test can check that it never reaches the
  // client.
  router.add("GET", "nothing", [](const HttpRequest&) { return HttpResponse{204, {}, "dropped"}; });
  router.add("GET", "badheader", [](const HttpRequest&) {
    // The first value contains a line break that would start a separate Set-Cookie header if
    // written out unchanged. The Content-Length of 999 contradicts the four bytes of "body", so
    // the test can tell which length was sent.
    return HttpResponse{200, {{"X-Injected", "a\r\nSet-Cookie: x=1"}, {"X-Fine", "ok"}, {"Content-Length", "999"}}, "body"};
  });
  router.add(
      "GET", "open",
      [](const HttpRequest&) { return HttpResponse{200, {{"Access-Control-Allow-Origin", "https://handler.example"}}, "open"}; },
      HttpRouter::RouteOptions{"*"});
  router.add("GET", "closed", [](const HttpRequest&) { return textReply("closed"); });
  // The shorter prefix is added before the longer one, and the exact route last. A lookup that
  // took the first match in registration order would answer "files" for all three and fail the
  // cases below.
  router.addPrefix("GET", "/files/", [](const HttpRequest& request) { return textReply("files " + request.path); });
  router.addPrefix("GET", "files/deep/", [](const HttpRequest& request) { return textReply("deep " + request.path); });
  router.add("GET", "/files/exact", [](const HttpRequest&) { return textReply("exact"); });
  return router;
}

struct RouteCase {
  const char* name;
  const char* method;
  const char* target;
  unsigned status;
  const char* body;  // nullptr: not checked
};

// Runs each table row against one shared server. This works because the handlers keep no state
// between requests, so the rows do not depend on their order.
class ServerRouting : public testing::TestWithParam<RouteCase> {
 protected:
  // Ownership passes from the smart pointer to the raw static, which TearDownTestSuite must
  // delete.
  static void SetUpTestSuite() { server_ = startLoopbackServer(exampleRouter()).release(); }
  static void TearDownTestSuite() { delete server_; }
  static HttpServer* server_;
};
HttpServer* ServerRouting::server_ = nullptr;

TEST_P(ServerRouting, AnswersWithTheMatchingRouteOr404) {
  const RouteCase& c = GetParam();
  TestClient client(server_->port());
  // Only POST rows send a body. The single "x" comes back as "got x", which shows that the body
  // reached the handler.
  TestReply reply = client.request(c.method, c.target, {}, std::string(c.method) == "POST" ? "x" : "");
  EXPECT_EQ(reply.status, c.status);
  if (c.body) {
    EXPECT_EQ(reply.body, c.body);
  }
}

// The first field becomes the test name, so it must be unique and contain only characters that
// GoogleTest accepts, such as letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Routes, ServerRouting,
    testing::Values(RouteCase{"RouteRegisteredWithSlash", "GET", "/stream/LiteGetStream", 200, "snapshot"},
                    RouteCase{"RouteRegisteredWithoutSlash", "GET", "/index.html", 200, "index"},
                    RouteCase{"QueryIsNotPartOfThePath", "GET", "/index.html?room=a", 200, "index"},
                    RouteCase{"PostRoute", "POST", "/translate", 200, "got x"},
                    RouteCase{"CapitalFirstLetter", "GET", "/Index.html", 404, nullptr},
                    RouteCase{"TrailingSlash", "GET", "/index.html/", 404, nullptr},
                    RouteCase{"DoubleSlash", "GET", "//index.html", 404, nullptr},
                    RouteCase{"WrongMethod", "POST", "/index.html", 404, nullptr},
                    RouteCase{"NoAutomaticHead", "HEAD", "/index.html", 404, nullptr},
                    RouteCase{"LowerCaseMethod", "get", "/index.html", 404, nullptr},
                    RouteCase{"UnknownPath", "GET", "/missing", 404, nullptr},
                    RouteCase{"Root", "GET", "/", 404, nullptr},
                    RouteCase{"HandlerThrows", "GET", "/throws", 500, nullptr},
                    RouteCase{"UnderAPrefix", "GET", "/files/a/b.css?x=1", 200, "files /files/a/b.css"},
                    RouteCase{"LongestPrefixWins", "GET", "/files/deep/c.js", 200, "deep /files/deep/c.js"},
                    RouteCase{"ExactRouteBeforePrefix", "GET", "/files/exact", 200, "exact"},
                    RouteCase{"PrefixWithoutItsSlash", "GET", "/files", 404, nullptr},
                    RouteCase{"PrefixOtherMethod", "POST", "/files/a", 404, nullptr}),
    [](const testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.name); });

TEST(HttpServer, HandsThePercentDecodedQueryToTheHandler) {
  auto server = startLoopbackServer(exampleRouter());
  // The query has to be split before it is decoded: %26 becomes "&" inside the value. Decoding
  // first would end the prompt at that "&" and lose " bye".
  EXPECT_EQ(getOnce(server->port(), "/echo?prompt=Say%20%22hi%22%20%26%20bye").body, "Say \"hi\" & bye");
  EXPECT_EQ(getOnce(server->port(), "/echo").body, "No prompt");
}

TEST(HttpServer, SetsContentLengthItselfAndDropsHeadersThatWouldSplitTheReply) {
  auto server = startLoopbackServer(exampleRouter());
  TestReply reply = getOnce(server->port(), "/badheader");
  EXPECT_EQ(reply.body, "body");
  // "body" is four bytes long. If the handler's 999 were sent, a client would wait for 995 bytes
  // that never come.
  EXPECT_EQ(reply.header("Content-Length"), "4");
  EXPECT_EQ(reply.header("X-Fine"), "ok");
  // The offending header is dropped whole, not cut at the line break, while its harmless neighbour
  // X-Fine survives.
  EXPECT_FALSE(reply.header("X-Injected"));
  EXPECT_FALSE(reply.header("Set-Cookie"));
}

TEST(HttpServer, SendsNoBodyWithA204) {
  auto server = startLoopbackServer(exampleRouter());
  TestClient client(server->port());
  TestReply reply = client.request("GET", "/nothing");
  EXPECT_EQ(reply.status, 204u);
  EXPECT_EQ(reply.body, "");
  EXPECT_FALSE(reply.header("Content-Length"));
  // The connection stays usable, so nothing stray was left in it.
  EXPECT_EQ(client.request("GET", "/index.html").body, "index");
}

TEST(HttpServer, KeepsServingAConnectionAfterAHandlerThrew) {
  auto server = startLoopbackServer(exampleRouter());
  TestClient client(server->port());
  EXPECT_EQ(client.request("GET", "/throws").status, 500u);
  EXPECT_EQ(client.request("GET", "/index.html").body, "index");
}

// Covers the combinations: with Origin the route's "*" replaces the handler's value, and without
// it the handler's value stays. A route with no configured origin and an unmatched path get no
// such header.
TEST(HttpServer, AddsTheRoutesAllowedOriginOnlyToCrossOriginRequests) {
  auto server = startLoopbackServer(exampleRouter());
  const std::vector<std::pair<std::string, std::string>> origin{{"Origin", "http://page.example"}};

  EXPECT_EQ(getOnce(server->port(), "/open", origin).header("Access-Control-Allow-Origin"), "*");
  EXPECT_EQ(getOnce(server->port(), "/open").header("Access-Control-Allow-Origin"), "https://handler.example");
  EXPECT_FALSE(getOnce(server->port(), "/closed", origin).header("Access-Control-Allow-Origin"));
  EXPECT_FALSE(getOnce(server->port(), "/missing", origin).header("Access-Control-Allow-Origin"));
}

TEST(HttpServer, AnswersPreflightsWithTheConfiguredReplyWithoutReachingTheRoute) {
  // Declared before the server, so it is destroyed after it and the handlers' references stay
  // valid. It is atomic because handlers may run on a different thread from the test.
  std::atomic<int> translateCalls{0};
  HttpRouter router = exampleRouter(&translateCalls);
  router.setPreflight(HttpResponse{204,
                                   {{"Access-Control-Allow-Origin", "*"},
                                    {"Access-Control-Allow-Headers", "Content-Type, Authorization, X-Content-Type-Options"},
                                    {"Access-Control-Allow-Methods", "GET, POST, OPTIONS, HEAD"}},
                                   ""});
  // This route has the same path as the preflight request and bumps the same counter, so a count
  // of zero shows that neither the POST nor the OPTIONS handler ran.
  router.add("OPTIONS", "translate", [&](const HttpRequest&) {
    ++translateCalls;
    return textReply("options route");
  });
  auto server = startLoopbackServer(std::move(router));

  TestClient client(server->port());
  TestReply preflight = client.request("OPTIONS", "/translate", {{"Origin", "http://page.example"}});
  EXPECT_EQ(preflight.status, 204u);
  EXPECT_EQ(preflight.header("Access-Control-Allow-Origin"), "*");
  EXPECT_EQ(preflight.header("Access-Control-Allow-Headers"), "Content-Type, Authorization, X-Content-Type-Options");
  EXPECT_EQ(preflight.header("Access-Control-Allow-Methods"), "GET, POST, OPTIONS, HEAD");
  EXPECT_FALSE(preflight.header("Access-Control-Allow-Credentials"));
  EXPECT_FALSE(preflight.header("Access-Control-Max-Age"));
  // Must be checked before the OPTIONS request without Origin further down, which does reach the
  // route and raises the count to 1.
  EXPECT_EQ(translateCalls.load(), 0);

  // The configured reply does not depend on the path: even one with no route gets 204 instead of
  // 404.
  EXPECT_EQ(client.request("OPTIONS", "/unknown", {{"Origin", "http://page.example"}}).status, 204u);
  // Without "Origin" it is no preflight and goes to the route table.
  EXPECT_EQ(client.request("OPTIONS", "/translate").body, "options route");
  EXPECT_EQ(client.request("OPTIONS", "/index.html").status, 404u);
}

TEST(HttpServer, RoutesPreflightsLikeOtherRequestsWhenNoneIsConfigured) {
  auto server = startLoopbackServer(exampleRouter());
  EXPECT_EQ(getOnce(server->port(), "/index.html").status, 200u);
  TestClient client(server->port());
  // The router has "translate" for POST but not for OPTIONS, so the ordinary lookup ends in 404.
  EXPECT_EQ(client.request("OPTIONS", "/translate", {{"Origin", "http://page.example"}}).status, 404u);
}

TEST(HttpServer, AnswersManyRequestsOnOneKeptAliveConnection) {
  auto server = startLoopbackServer(exampleRouter());
  TestClient client(server->port());
  for (int i = 0; i < 5; ++i) {
    TestReply reply = client.request("GET", "/index.html");
    EXPECT_EQ(reply.body, "index");
    EXPECT_TRUE(reply.keepAlive);
  }
}

TEST(HttpServer, AnswersPipelinedRequestsInOrder) {
  auto server = startLoopbackServer(exampleRouter());
  TestClient client(server->port());
  // Both requests are written before any reply is read, so the server may receive the second while
  // still handling the first. The differing bodies reveal swapped replies.
  client.sendRaw(
      "GET /index.html HTTP/1.1\r\nHost: a\r\n\r\n"
      "GET /echo?prompt=second HTTP/1.1\r\nHost: a\r\n\r\n");
  EXPECT_EQ(client.readReply().body, "index");
  EXPECT_EQ(client.readReply().body, "second");
}

TEST(HttpServer, ClosesTheConnectionWhenTheClientAsksForIt) {
  auto server = startLoopbackServer(exampleRouter());
  {
    TestClient client(server->port());
    TestReply reply = client.request("GET", "/index.html", {{"Connection", "close"}});
    EXPECT_EQ(reply.body, "index");
    EXPECT_FALSE(reply.keepAlive);
    EXPECT_TRUE(client.closedByServerWithin(std::chrono::seconds(5)));
  }
  {
    TestClient client(server->port());
    // An HTTP/1.0 request without a Connection header also ends in a close, since that version
    // does not keep connections open by default.
    TestReply reply = client.request("GET", "/index.html", {}, "", 10);
    EXPECT_EQ(reply.body, "index");
    EXPECT_TRUE(client.closedByServerWithin(std::chrono::seconds(5)));
  }
}

TEST(HttpServer, KeepsAnHttp10ConnectionThatAsksForKeepAlive) {
  auto server = startLoopbackServer(exampleRouter());
  TestClient client(server->port());
  TestReply first = client.request("GET", "/index.html", {{"Connection", "keep-alive"}}, "", 10);
  EXPECT_TRUE(first.keepAlive);
  // Reusing the same client shows that the connection really stayed open, beyond what the first
  // reply's header claims.
  EXPECT_EQ(client.request("GET", "/index.html", {{"Connection", "keep-alive"}}, "", 10).body, "index");
}

}  // namespace
