/*
 * Splits the query while it is still encoded and decodes each name and value afterwards, so an
 * encoded "&" or "=" stays data.
 */
#include "Platform/HttpServer/QueryString.h"

namespace platform::http {

namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string percentDecode(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Keeps both digit reads inside the text: for "%4", i + 2 is 2, not below the size 2, so the
    // "%" is copied unchanged.
    if (text[i] == '%' && i + 2 < text.size()) {
      int high = hexValue(text[i + 1]);
      int low = hexValue(text[i + 2]);
      if (high >= 0 && low >= 0) {
        // "%2F" gives 2 * 16 + 15 = 47, a "/". Decoded bytes are not scanned again: "%2541"
        // becomes "%41".
        decoded.push_back(static_cast<char>(high * 16 + low));
        i += 2;
        continue;
      }
    }
    decoded.push_back(text[i]);
  }
  return decoded;
}

std::map<std::string, std::string> parseQuery(std::string_view query) {
  std::map<std::string, std::string> items;
  while (!query.empty()) {
    std::size_t end = query.find('&');
    std::string_view item = query.substr(0, end);
    query = end == std::string_view::npos ? std::string_view{} : query.substr(end + 1);
    std::size_t equals = item.find('=');
    std::string name = percentDecode(item.substr(0, equals));
    if (name.empty()) continue;
    std::string value = equals == std::string_view::npos ? std::string{} : percentDecode(item.substr(equals + 1));
    // emplace changes nothing when the name is already there.
    items.emplace(std::move(name), std::move(value));
  }
  return items;
}

}  // namespace platform::http
