/*
 * Builds and searches the route table. Each add function fills a Route with the one kind of answer
 * it registers and stores it under its method, with exact paths and prefixes in separate maps.
 * find tries the exact paths first, then the prefixes. The pointer it returns leads into these
 * maps, so registering the same route again changes what it points to.
 */
#include "Platform/HttpServer/HttpRouter.h"

namespace platform::http {

void HttpRouter::add(std::string method, std::string path, Handler handler, RouteOptions options) {
  Route route;
  route.handler = std::move(handler);
  route.options = std::move(options);
  insert(std::move(method), std::move(path), std::move(route));
}

void HttpRouter::addDeferred(std::string method, std::string path, DeferredHandler handler, RouteOptions options) {
  Route route;
  route.deferredHandler = std::move(handler);
  route.options = std::move(options);
  insert(std::move(method), std::move(path), std::move(route));
}

void HttpRouter::addSnapshot(std::string method, std::string path, std::shared_ptr<const SnapshotSlot> slot,
                             HttpResponse whenEmpty, RouteOptions options) {
  Route route;
  route.snapshot = std::move(slot);
  route.whenEmpty = std::move(whenEmpty);
  route.options = std::move(options);
  insert(std::move(method), std::move(path), std::move(route));
}

void HttpRouter::addPrefix(std::string method, std::string prefix, Handler handler, RouteOptions options) {
  Route route;
  route.handler = std::move(handler);
  route.options = std::move(options);
  // An empty prefix becomes "/", which catches every path that starts with a slash.
  if (prefix.empty() || prefix.front() != '/') prefix.insert(prefix.begin(), '/');
  prefixes_[std::move(method)].insert_or_assign(std::move(prefix), std::move(route));
}

void HttpRouter::insert(std::string method, std::string path, Route route) {
  if (path.empty() || path.front() != '/') path.insert(path.begin(), '/');
  // Replaces the whole Route, so a handler registered over a snapshot route leaves no snapshot
  // behind.
  routes_[std::move(method)].insert_or_assign(std::move(path), std::move(route));
}

void HttpRouter::setPreflight(HttpResponse answer) { preflight_ = std::move(answer); }

const HttpRouter::Route* HttpRouter::find(std::string_view method, std::string_view path) const {
  if (auto byMethod = routes_.find(method); byMethod != routes_.end()) {
    if (auto it = byMethod->second.find(path); it != byMethod->second.end()) return &it->second;
  }
  // Also reached when the method has exact routes but none for this path.
  auto byMethod = prefixes_.find(method);
  if (byMethod == prefixes_.end()) return nullptr;
  const Route* longest = nullptr;
  std::size_t longestSize = 0;
  for (const auto& [prefix, route] : byMethod->second) {
    // For "/a/b/c", "/a/" matches with size 3, then "/a/b/" with size 5, and the second wins.
    // substr stops at the path's end, so a path shorter than the prefix compares unequal.
    if (prefix.size() >= longestSize && path.substr(0, prefix.size()) == prefix) {
      longest = &route;
      longestSize = prefix.size();
    }
  }
  return longest;
}

}  // namespace platform::http
