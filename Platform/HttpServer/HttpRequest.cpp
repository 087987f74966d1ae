/*
 * Finds a header by a linear scan over the fields, comparing names without regard to case.
 */
#include "Platform/HttpServer/HttpRequest.h"

#include <algorithm>
#include <cctype>

namespace platform::http {

const std::string* HttpRequest::header(std::string_view name) const {
  auto sameName = [name](const std::pair<std::string, std::string>& field) {
    // Comparing both ranges to their ends makes the lengths count: "Host" does not match
    // "Hostname".
    return std::equal(field.first.begin(), field.first.end(), name.begin(), name.end(),
                      [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
  };
  auto it = std::find_if(headers.begin(), headers.end(), sameName);
  return it == headers.end() ? nullptr : &it->second;
}

}  // namespace platform::http
