#pragma once
// How well a decoder output compresses: repetitive (looping) output
// compresses far better than ordinary text. Thread-safe; never fails.

#include <string_view>
#include <vector>

namespace kestrun {

// Bytes of the ids as little-endian 32-bit integers divided by the length of
// their raw DEFLATE stream (level 5). Positive infinity, with a debug log
// line, when compression fails. Allocates only the byte buffer and the output.
float compressionRatio(const std::vector<int>& tokens);

// UTF-8 bytes of `text` over their compressed length; positive infinity for
// an empty text or a failed compression.
float compressionRatio(std::string_view text);

}  // namespace kestrun
