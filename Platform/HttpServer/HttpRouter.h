#pragma once
// The route table of an HttpServer: handlers by exact method and path.
//
// Matching is exact and case-sensitive on the method ("GET", "POST", ...) and
// on the request path before any "?" (not percent-decoded); there are no
// patterns and no automatic HEAD or OPTIONS routes. A path registered without
// a leading "/" gets one, so "index.html" answers "/index.html". A prefix
// route (addPrefix) answers every path that starts with its prefix and has
// no exact route; the longest such prefix wins.
//
// Two kinds of handler, both called on the server's I/O thread:
// - Handler answers at once with its return value. It must not block: the
//   I/O thread serves every connection. Reads of a SnapshotSlot fit here.
// - A snapshot route answers with the current reply of a SnapshotSlot, as
//   stored (whenEmpty while the slot is empty). The stored reply is sent
//   without copying its body, so the slot's readers cost no more than the
//   bytes they send.
// - DeferredHandler gets an HttpResponder and answers later from any thread,
//   e.g. when a callback on the GUI thread has finished. The connection waits
//   for that answer; other connections go on being served.
// A handler that throws is answered with status 500.
//
// Cross-origin: a route's `allowOrigin`, when set, is sent as
// "Access-Control-Allow-Origin" on every reply of that route (errors too) to
// requests that carry "Origin", replacing a value the handler set. The
// preflight answer, when set, answers every OPTIONS request that carries
// "Origin", on any path, without reaching a route.
//
// Thread safety: build the router before the server starts; the server only
// reads it afterwards.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/HttpServer/HttpRequest.h"
#include "Platform/HttpServer/HttpResponder.h"
#include "Platform/HttpServer/HttpResponse.h"
#include "Platform/HttpServer/SnapshotSlot.h"

namespace platform::http {

class HttpRouter {
 public:
  using Handler = std::function<HttpResponse(const HttpRequest&)>;
  using DeferredHandler = std::function<void(const HttpRequest&, HttpResponder)>;

  struct RouteOptions {
    // Value of "Access-Control-Allow-Origin" for requests with "Origin"
    // (typically "*"); none: the route sends no such header of its own.
    std::optional<std::string> allowOrigin;
  };

  struct Route {
    Handler handler;                  // set for a route that answers at once
    DeferredHandler deferredHandler;  // set for a deferred route
    std::shared_ptr<const SnapshotSlot> snapshot;  // set for a snapshot route
    HttpResponse whenEmpty;                        // a snapshot route's reply while its slot is empty
    RouteOptions options;
  };

  // A later route with the same method and path replaces the earlier one.
  void add(std::string method, std::string path, Handler handler, RouteOptions options = {});
  void addDeferred(std::string method, std::string path, DeferredHandler handler, RouteOptions options = {});
  void addSnapshot(std::string method, std::string path, std::shared_ptr<const SnapshotSlot> slot,
                   HttpResponse whenEmpty, RouteOptions options = {});
  // A handler for every path beginning with `prefix` (e.g. "/vendor/"); the
  // handler reads the rest of the path from the request itself.
  void addPrefix(std::string method, std::string prefix, Handler handler, RouteOptions options = {});

  // The reply to cross-origin preflights (status and headers; a body is
  // allowed). Unset: such requests are routed like any other.
  void setPreflight(HttpResponse answer);
  const std::optional<HttpResponse>& preflight() const noexcept { return preflight_; }

  // The route for this method and request path, or nullptr.
  const Route* find(std::string_view method, std::string_view path) const;

 private:
  void insert(std::string method, std::string path, Route route);

  // Method, then path; transparent comparators avoid copies when matching.
  std::map<std::string, std::map<std::string, Route, std::less<>>, std::less<>> routes_;
  std::map<std::string, std::map<std::string, Route, std::less<>>, std::less<>> prefixes_;
  std::optional<HttpResponse> preflight_;
};

}  // namespace platform::http
