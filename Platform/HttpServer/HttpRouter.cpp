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

void HttpRouter::insert(std::string method, std::string path, Route route) {
  if (path.empty() || path.front() != '/') path.insert(path.begin(), '/');
  routes_[std::move(method)].insert_or_assign(std::move(path), std::move(route));
}

void HttpRouter::setPreflight(HttpResponse answer) { preflight_ = std::move(answer); }

const HttpRouter::Route* HttpRouter::find(std::string_view method, std::string_view path) const {
  auto byMethod = routes_.find(method);
  if (byMethod == routes_.end()) return nullptr;
  auto it = byMethod->second.find(path);
  return it == byMethod->second.end() ? nullptr : &it->second;
}

}  // namespace platform::http
