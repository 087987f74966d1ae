#include "Sayline/Server/KeyedRoute.h"

#include <optional>
#include <string_view>
#include <utility>

#include "Sayline/Server/TextReply.h"

namespace sayline {

using platform::http::HttpRequest;
using platform::http::HttpResponder;

platform::http::HttpRouter::DeferredHandler keyedRoute(const ControlKey& key,
                                                       platform::http::HttpRouter::DeferredHandler inner) {
  return [key, inner = std::move(inner)](const HttpRequest& request, HttpResponder responder) {
    const std::string* header = request.header(ControlKey::headerName);
    const auto headerValue = header ? std::optional<std::string_view>(*header) : std::nullopt;
    if (!key.authorizes(headerValue, request.query)) {
      responder.send(textReply("Forbidden", 403));
      return;
    }
    inner(request, std::move(responder));
  };
}

}  // namespace sayline
