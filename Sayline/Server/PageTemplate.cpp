/*
 * Copies a template to the output while replacing its placeholders. `fill` walks the text from
 * left to right, `parse` checks and splits one placeholder, and `escapedFor` applies the escaping
 * or the check its context asks for. A placeholder that cannot be filled throws out of `fill`, so
 * the caller never receives half a page.
 */
#include "Sayline/Server/PageTemplate.h"

#include <algorithm>
#include <cstdio>

#include "Sayline/Server/PageTemplateError.h"

namespace sayline {
namespace {

// ASCII only: the process locale must not change what a page holds.
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLower(char c) { return c >= 'a' && c <= 'z'; }
bool isAlnum(char c) { return isDigit(c) || isLower(c) || (c >= 'A' && c <= 'Z'); }
bool isNameChar(char c) { return isAlnum(c) || c == '_'; }

// Changes only A to Z and leaves other bytes alone, so UTF-8 text keeps its length and its
// characters.
std::string lowered(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return result;
}

// Accepts one optional minus followed by 1 to 19 digits: "-5" and "007" pass, while "-", "+5" and
// the empty text fail. The minus does not count towards the 19.
bool isInteger(std::string_view value) {
  if (!value.empty() && value.front() == '-') value.remove_prefix(1);
  return !value.empty() && value.size() <= 19 &&
         std::all_of(value.begin(), value.end(), isDigit);
}

// Context names are compared exactly. `number` and `script` return the value unchanged, so for
// them the check is all that stands between the value and the page.
std::string escapedFor(std::string_view context, std::string_view name, const std::string& value) {
  if (context == "html" || context == "attr") return PageTemplate::htmlEscaped(value);
  if (context == "js") return PageTemplate::jsEscaped(value);
  if (context == "url") return PageTemplate::urlComponent(value);
  if (context == "number") {
    if (!isInteger(value)) throw PageTemplateError("value of \"" + std::string(name) + "\" is not an integer");
    return value;
  }
  if (context == "script") {
    // An HTML parser ends the element at this text even inside a script's string literal, so
    // escaping quotes would not help.
    if (lowered(value).find("</script") != std::string::npos) {
      throw PageTemplateError("script \"" + std::string(name) + "\" would end its own element");
    }
    return value;
  }
  throw PageTemplateError("unknown placeholder context \"" + std::string(context) + "\"");
}

// Both views point into the template text and are valid only as long as that text is.
struct Placeholder {
  std::string_view name;
  std::string_view context;
  std::size_t end;  // just past the closing braces
};

// The placeholder starting at `at` (which holds "{{"); throws when malformed.
Placeholder parse(std::string_view text, std::size_t at) {
  const std::size_t close = text.find("}}", at + 2);
  const std::string_view inner = close == std::string_view::npos ? std::string_view{} : text.substr(at + 2, close - at - 2);
  const std::size_t bar = inner.find('|');
  // The order of these tests matters: `bar` is used as an offset only after it is known to be
  // found. Missing closing braces leave `inner` empty and are caught by the first test.
  if (close == std::string_view::npos || bar == std::string_view::npos || bar == 0 || bar + 1 == inner.size() ||
      !std::all_of(inner.begin(), inner.begin() + bar, isNameChar) ||
      !std::all_of(inner.begin() + bar + 1, inner.end(), isLower)) {
    const auto line = std::count(text.begin(), text.begin() + at, '\n') + 1;
    throw PageTemplateError("malformed placeholder on line " + std::to_string(line));
  }
  // For "{{port|number}}" at offset 10, the closing braces are at 23, so the name is "port", the
  // context "number" and the end 25.
  return {inner.substr(0, bar), inner.substr(bar + 1), close + 2};
}

}  // namespace

std::string PageTemplate::fill(std::string_view text, const Values& values) {
  std::string page;
  page.reserve(text.size());
  std::size_t from = 0;
  for (std::size_t at = text.find("{{"); at != std::string_view::npos; at = text.find("{{", from)) {
    page.append(text.substr(from, at - from));
    const Placeholder placeholder = parse(text, at);
    const auto value = values.find(placeholder.name);
    if (value == values.end()) {
      throw PageTemplateError("no value for placeholder \"" + std::string(placeholder.name) + "\"");
    }
    page += escapedFor(placeholder.context, placeholder.name, value->second);
    // Both the next search and the next literal copy start here, so the placeholder itself is not
    // copied.
    from = placeholder.end;
  }
  // Copies what follows the last placeholder, or the whole template when it has none.
  page.append(text.substr(from));
  return page;
}

bool PageTemplate::uses(std::string_view text, std::string_view name) {
  // The braces and the bar make this a whole-name match: looking for "port" does not find
  // "{{portal|".
  const std::string opening = "{{" + std::string(name) + "|";
  return text.find(opening) != std::string_view::npos;
}

std::string PageTemplate::htmlEscaped(std::string_view value) {
  std::string result;
  result.reserve(value.size());
  // One pass over the input, so the ampersands written here are not escaped a second time.
  for (char c : value) {
    switch (c) {
      case '&': result += "&amp;"; break;
      case '<': result += "&lt;"; break;
      case '>': result += "&gt;"; break;
      case '"': result += "&quot;"; break;
      case '\'': result += "&#39;"; break;
      default: result += c;
    }
  }
  return result;
}

std::string PageTemplate::jsEscaped(std::string_view value) {
  std::string result;
  result.reserve(value.size());
  char code[8];
  for (std::size_t i = 0; i < value.size(); ++i) {
    const auto c = static_cast<unsigned char>(value[i]);
    // U+2028 and U+2029 end a line inside older script parsers.
    if (c == 0xE2 && i + 2 < value.size() && static_cast<unsigned char>(value[i + 1]) == 0x80 &&
        (static_cast<unsigned char>(value[i + 2]) == 0xA8 || static_cast<unsigned char>(value[i + 2]) == 0xA9)) {
      // Either character is three UTF-8 bytes, E2 80 A8 or E2 80 A9. They are replaced together,
      // and the index skips the two extra bytes.
      result += static_cast<unsigned char>(value[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
      i += 2;
      continue;
    }
    if (c < 0x20 || c == 0x7F || c == '\\' || c == '\'' || c == '"' || c == '<' || c == '>' || c == '&') {
      std::snprintf(code, sizeof code, "\\u%04X", c);
      result += code;
    } else {
      result += static_cast<char>(c);
    }
  }
  return result;
}

std::string PageTemplate::urlComponent(std::string_view value) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string result;
  result.reserve(value.size());
  for (char ch : value) {
    // Unsigned, so that the shift below gives an index from 0 to 15 for bytes above 0x7F too: 0xC3
    // becomes "%C3".
    const auto c = static_cast<unsigned char>(ch);
    if (isAlnum(ch) || c == '-' || c == '.' || c == '_' || c == '~') {
      result += ch;
    } else {
      result += '%';
      result += hex[c >> 4];
      result += hex[c & 0x0F];
    }
  }
  return result;
}

}  // namespace sayline
