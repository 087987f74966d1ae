#pragma once
// A text as a JSON string literal, quotes included: double quotes,
// backslashes and control characters escaped, everything else kept as UTF-8;
// bytes that are not valid UTF-8 become U+FFFD. Never throws on bad input.
//
// Thread: any.

#include <string>
#include <string_view>

namespace sayline {

std::string jsonText(std::string_view text);

}  // namespace sayline
