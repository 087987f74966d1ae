#include "Sayline/Server/KeyedRoute.h"

#include <optional>
#include <string_view>
#include <utility>

namespace sayline {

using platform::http::HttpRequest;
using platform::http::HttpResponder;
using platform::http::HttpResponse;

platform::http::HttpRouter::DeferredHandler keyedRoute(const ControlKey& key,
                                                       platform::http::HttpRouter::DeferredHandler inner) {
  return [key, inner = std::move(inner)](const HttpRequest& request, HttpResponder responder) {
    const std::string* header = request.header(ControlKey::headerName);
    const auto headerValue = header ? std::optional<std::string_view>(*header) : std::nullopt;
    if (!key.authorizes(headerValue, request.query)) {
      responder.send(HttpResponse{403, {{"Content-Type", "text/plain; charset=utf-8"}}, "Forbidden"});
      return;
    }
    inner(request, std::move(responder));
  };
}

}  // namespace sayline
