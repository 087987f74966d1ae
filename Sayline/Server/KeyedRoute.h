#pragma once
// The control key's guard in front of a route of the local server: a request
// that does not carry the key is answered 403 "Forbidden" as soon as its
// header block is in, before any body is read, and reaches nothing. Runs on
// the server's I/O thread; needs no Qt.

#include <cstddef>

#include "Platform/HttpServer/HttpRouter.h"
#include "Sayline/Server/ControlKey.h"

namespace sayline {

// The options of a route reached only by requests that carry `key`
// (ControlKey::authorizes), taking a body of at most `maxBodyBytes` once the
// key has checked out.
platform::http::HttpRouter::RouteOptions keyedRoute(const ControlKey& key, std::size_t maxBodyBytes = 0);

}  // namespace sayline
