#pragma once
// A reply as a handler builds it. The server owns the framing headers: it
// sets "Content-Length" from the body (none for 1xx, 204 and 304, whose body
// is dropped) and "Connection" from the keep-alive state, and ignores those
// two and "Transfer-Encoding" when a handler sets them. Other headers are
// sent as given, in order, duplicates included.

#include <string>
#include <utility>
#include <vector>

namespace platform::http {

struct HttpResponse {
  unsigned status = 200;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
};

}  // namespace platform::http
