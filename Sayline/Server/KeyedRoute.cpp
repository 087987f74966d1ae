/*
 * Builds route options whose admit hook passes a request's key header and query to ControlKey.
 */
#include "Sayline/Server/KeyedRoute.h"

#include <optional>
#include <string_view>

#include "Sayline/Server/TextReply.h"

namespace sayline {

using platform::http::HttpRequest;
using platform::http::HttpResponse;

platform::http::HttpRouter::RouteOptions keyedRoute(const ControlKey& key, std::size_t maxBodyBytes) {
  platform::http::HttpRouter::RouteOptions options;
  options.maxBodyBytes = maxBodyBytes;
  // The key is captured by value, so the hook does not depend on the caller's object living on.
  options.admit = [key](const HttpRequest& request) -> std::optional<HttpResponse> {
    const std::string* header = request.header(ControlKey::headerName);
    const auto headerValue = header ? std::optional<std::string_view>(*header) : std::nullopt;
    // Returning no response lets the request through.
    if (key.authorizes(headerValue, request.query)) return std::nullopt;
    return textReply("Forbidden", 403);
  };
  return options;
}

}  // namespace sayline
