#pragma once
// A complete request as the server read it, handed to route handlers.
// Plain value: handlers may copy it or move parts of it to other threads.

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::http {

struct HttpRequest {
  std::string method;  // as sent, e.g. "GET"
  std::string target;  // path and query as sent
  std::string path;    // target before "?", not decoded
  std::string query;   // target after "?", not decoded; empty when absent
  std::map<std::string, std::string> queryItems;  // parseQuery(query)
  std::vector<std::pair<std::string, std::string>> headers;  // in the order received
  std::string body;

  // The first header with this name (ASCII case-insensitive), or nullptr.
  const std::string* header(std::string_view name) const;
};

}  // namespace platform::http
