/*
 * Escapes text for a pipeline whose framing uses special characters, and undoes the escapes on the
 * way back. NULs go first, then the UTF-8 is repaired, and only then are backslashes added.
 */
#include "Platform/Translation/StreamFormat.h"

#include "Platform/Unicode/Utf8.h"

namespace platform::translation {

namespace {
bool isStreamFormatCharacter(char c) {
  switch (c) {
    case '^': case '$': case '/': case '<': case '>': case '@':
    case '[': case ']': case '{': case '}': case '\\':
      return true;
    default:
      return false;
  }
}
}  // namespace

std::string escapeForStream(std::string_view text) {
  std::string withoutNul;
  withoutNul.reserve(text.size());
  for (char c : text) {
    if (c != '\0') withoutNul.push_back(c);
  }
  const std::string valid = unicode::toValidUtf8(withoutNul);
  std::string out;
  out.reserve(valid.size() + valid.size() / 8);
  // The special characters are all ASCII, so going byte by byte cannot split a multi-byte UTF-8
  // character.
  for (char c : valid) {
    if (isStreamFormatCharacter(c)) out.push_back('\\');
    out.push_back(c);
  }
  return out;
}

std::string unescapeFromStream(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) ++i;
    out.push_back(text[i]);
  }
  return out;
}

}  // namespace platform::translation
