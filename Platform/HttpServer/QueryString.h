#pragma once
// Query-string decoding for route handlers. Pure functions of their input;
// any byte sequence is accepted and none throws except on allocation failure.

#include <map>
#include <string>
#include <string_view>

namespace platform::http {

// Replaces every "%XY" (two hex digits) by that byte. A "%" not followed by
// two hex digits stays as it is; "+" stays "+" (only form bodies mean a space
// by it). The result may hold any byte, NUL included.
std::string percentDecode(std::string_view text);

// Splits "a=1&b=2" at "&" and the first "=" of each item and percent-decodes
// names and values. An item without "=" has the empty value; items with an
// empty name are skipped; for a repeated name the first value wins.
std::map<std::string, std::string> parseQuery(std::string_view query);

}  // namespace platform::http
