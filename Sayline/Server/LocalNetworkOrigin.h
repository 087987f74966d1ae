#pragma once
// Who may make this machine primary from a browser: a caption page of the
// event's own machines. A browser names the page that sends a cross-origin
// request in "Origin"; only a plain-http page on a local-network address
// (loopback, private IPv4 ranges, IPv4 and IPv6 link-local, IPv6 unique
// local) is such a page. A page on the internet is not, nor one with an
// opaque origin ("null").

#include <string_view>

#include "Platform/HttpServer/HttpRequest.h"

namespace sayline {

// Whether `origin` is "http://" followed by a numeric local-network address
// (IPv6 in brackets) and an optional port, and nothing else.
bool isLocalNetworkOrigin(std::string_view origin);

// Whether an "inform" request may make this machine primary: it has no
// "Origin" (not a browser's cross-origin request) or a local-network one.
bool mayInform(const platform::http::HttpRequest& request);

}  // namespace sayline
