#pragma once
// UTF-8 reading and writing without failures: ill-formed input is reported
// per maximal subpart (the Unicode recommendation that decoders which
// substitute U+FFFD follow), so callers can keep raw bytes or replace them.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::unicode {

inline constexpr char32_t replacementCharacter = 0xFFFD;

struct DecodedScalar {
  char32_t scalar = replacementCharacter;  // replacementCharacter when !valid
  std::size_t length = 0;                  // bytes consumed, at least 1 when offset < size
  bool valid = false;
};

// Reads one scalar at `offset`. REQUIRES: offset < text.size(). An ill-formed
// sequence gives valid = false and the length of its maximal subpart.
DecodedScalar decodeUtf8(std::string_view text, std::size_t offset);

// `bytes` with every maximal ill-formed subpart replaced by U+FFFD.
std::string toValidUtf8(std::string_view bytes);

// Appends the UTF-8 form of a scalar; non-scalars append U+FFFD.
void appendUtf8(std::string& out, char32_t scalar);

}  // namespace platform::unicode
