/*
 * Decodes and encodes UTF-8 with explicit byte ranges. The repair function walks its input by the
 * length each decode reports; that length is at least 1 even for bad bytes, so the walk always
 * ends.
 */
#include "Platform/Unicode/Utf8.h"

namespace platform::unicode {

DecodedScalar decodeUtf8(std::string_view text, std::size_t offset) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(offset);
  if (lead < 0x80) return {lead, 1, true};

  std::size_t need = 0;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  char32_t value = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    need = 1;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    need = 2;
    value = lead & 0x0F;
    // After E0 a second byte below A0 would be an overlong form, and after ED one above 9F a
    // surrogate. F0 and F4 below likewise exclude overlong forms and values above U+10FFFF.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    need = 3;
    value = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    // Stray continuation bytes, C0 and C1 (overlong only) and F5 to FF.
    return {replacementCharacter, 1, false};
  }

  std::size_t length = 1;
  for (std::size_t k = 0; k < need; ++k) {
    const std::size_t i = offset + length;
    if (i >= text.size()) return {replacementCharacter, length, false};
    const unsigned char b = byte(i);
    const unsigned char lo = k == 0 ? low : 0x80;
    const unsigned char hi = k == 0 ? high : 0xBF;
    // The offending byte is not counted, so the next decode starts at it: E2 82 41 gives length 2,
    // then a valid "A".
    if (b < lo || b > hi) return {replacementCharacter, length, false};
    // E2 82 AC builds 0x2, 0x82, then 0x20AC.
    value = (value << 6) | (b & 0x3F);
    ++length;
  }
  return {value, length, true};
}

std::string toValidUtf8(std::string_view bytes) {
  std::string out;
  // Only a starting size: one bad byte grows to three.
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto decoded = decodeUtf8(bytes, i);
    if (decoded.valid) {
      out.append(bytes.substr(i, decoded.length));
    } else {
      out.append("\xEF\xBF\xBD");
    }
    i += decoded.length;
  }
  return out;
}

void appendUtf8(std::string& out, char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = replacementCharacter;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

}  // namespace platform::unicode
