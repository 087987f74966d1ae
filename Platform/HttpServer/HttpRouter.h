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
// Bodies and admission are decided once a request's header block is in,
// before any body is read: a route takes a body only up to its
// `maxBodyBytes` (none by default), and its `admit` check may refuse the
// request there (e.g. a missing key). A refused request, or one announcing
// too large a body (413), never has its body read; when one was still to come,
// the connection closes after the reply. A request that matches no route is
// answered 404 at the same point.
//
// Cross-origin: a route's `allowOrigin`, when set, is sent as
// "Access-Control-Allow-Origin" on every reply of that route (errors too) to
// requests that carry "Origin", replacing a value the handler set. The
// preflight answer, when set, answers every OPTIONS request that carries
// "Origin", on any path, without reaching a route.
//
// Thread safety: build the router before the server starts; the server only
// reads it afterwards.

#include <cstddef>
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

// Asked on the I/O thread with a request whose body has not been read
// (`body` is empty): a reply refuses the request with it, nothing lets it
// through. Must not block.
using HttpRouteAdmission = std::function<std::optional<HttpResponse>(const HttpRequest&)>;

// How a route answers beyond its handler (HttpRouter::RouteOptions).
struct HttpRouteOptions {
  // Value of "Access-Control-Allow-Origin" for requests with "Origin"
  // (typically "*"); none: the route sends no such header of its own.
  std::optional<std::string> allowOrigin;
  // The largest request body the route takes, at most
  // HttpServerOptions::maxBodyBytes. Default: 0 (no body).
  std::size_t maxBodyBytes = 0;
  // The check a request must pass before its body is read and the route is
  // called. Default: none (every request passes).
  HttpRouteAdmission admit;
};

class HttpRouter {
 public:
  using Handler = std::function<HttpResponse(const HttpRequest&)>;
  using DeferredHandler = std::function<void(const HttpRequest&, HttpResponder)>;

  using RouteOptions = HttpRouteOptions;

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
