/*
 * Splits a query into decoded items and converts texts to and from percent-encoding. The
 * constructor does all the parsing; lookups then walk the items in their order of arrival, so the
 * first of several equal names wins.
 */
#include "Sayline/Server/QueryParameters.h"

namespace sayline {
namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool unreserved(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

QueryParameters::QueryParameters(std::string_view query) {
  while (!query.empty()) {
    const auto end = query.find('&');
    const std::string_view item = query.substr(0, end);
    query = end == std::string_view::npos ? std::string_view{} : query.substr(end + 1);
    // A leading, trailing or doubled "&" leaves an empty piece, which is not an item.
    if (item.empty()) continue;
    // Splitting comes before decoding, so an encoded separator stays data: "a%3Db=c" has the name
    // "a=b" and the value "c".
    const auto equals = item.find('=');
    if (equals == std::string_view::npos) {
      // "a" is stored without a value, whereas "a=" is stored with an empty one.
      items_.emplace_back(percentDecoded(item), std::nullopt);
    } else {
      items_.emplace_back(percentDecoded(item.substr(0, equals)), percentDecoded(item.substr(equals + 1)));
    }
  }
}

std::optional<std::string> QueryParameters::value(std::string_view name) const {
  for (const auto& [itemName, itemValue] : items_) {
    if (itemName == name) return itemValue;
  }
  return std::nullopt;
}

// Also true for an item without "=", for which `value` returns nothing.
bool QueryParameters::contains(std::string_view name) const {
  for (const auto& item : items_) {
    if (item.first == name) return true;
  }
  return false;
}

std::string QueryParameters::percentDecoded(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // "%41" gives 4 * 16 + 1 = 65, the letter "A"; a cut-off "%4" at the end is kept as text.
    if (text[i] == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
      decoded += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

std::string QueryParameters::percentEncoded(std::string_view text) {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string encoded;
  // Three bytes for each input byte is the worst case, so the string need not grow.
  encoded.reserve(text.size() * 3);
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (unreserved(byte)) {
      encoded += c;
    } else {
      encoded += '%';
      encoded += digits[byte >> 4];
      encoded += digits[byte & 0xF];
    }
  }
  return encoded;
}

}  // namespace sayline
