#pragma once
// The control key's guard in front of a route of the local server: a request
// that does not carry the key is answered 403 "Forbidden" and reaches
// nothing. Runs on the server's I/O thread; needs no Qt.

#include "Platform/HttpServer/HttpRouter.h"
#include "Sayline/Server/ControlKey.h"

namespace sayline {

// `inner`, reached only by requests that carry `key` (ControlKey::authorizes).
platform::http::HttpRouter::DeferredHandler keyedRoute(const ControlKey& key,
                                                       platform::http::HttpRouter::DeferredHandler inner);

}  // namespace sayline
