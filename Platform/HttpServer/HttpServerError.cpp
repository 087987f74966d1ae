/*
 * Turns an error kind into its enumerator's spelling, a string literal that stays valid for the
 * whole run and is not freed.
 */
#include "Platform/HttpServer/HttpServerError.h"

namespace platform::http {

const char* toString(HttpServerError::Kind kind) {
  switch (kind) {
    case HttpServerError::Kind::invalidAddress: return "invalidAddress";
    case HttpServerError::Kind::addressInUse: return "addressInUse";
    case HttpServerError::Kind::addressUnavailable: return "addressUnavailable";
    case HttpServerError::Kind::listenFailed: return "listenFailed";
    case HttpServerError::Kind::invalidState: return "invalidState";
  }
  // Reached only by a value matching no case, such as 0 cast to Kind, since the enumerators start
  // at 1.
  return "unknown";
}

}  // namespace platform::http
