#pragma once
// Raw DEFLATE compression (RFC 1951: no zlib header, no checksum) on zlib.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

namespace platform::compression {

// A compression failure; what() names zlib's reason.
class CompressionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One reusable raw DEFLATE compressor (window bits 15, memory level 8).
// Owns its zlib stream. Not thread-safe: use one per thread.
class RawDeflater {
 public:
  // REQUIRES: 0 <= level <= 9. Throws CompressionError when zlib cannot start.
  explicit RawDeflater(int level);
  ~RawDeflater();
  RawDeflater(const RawDeflater&) = delete;
  RawDeflater& operator=(const RawDeflater&) = delete;

  int level() const { return level_; }
  // The complete compressed stream of `input`. Throws CompressionError.
  std::vector<std::uint8_t> compress(std::span<const std::uint8_t> input);

 private:
  struct Stream;
  std::unique_ptr<Stream> stream_;
  int level_;
};

// Compresses with a compressor kept per thread and level, so repeated calls
// allocate only the output. Thread-safe. Throws CompressionError, also for a
// level outside 0 to 9.
std::vector<std::uint8_t> deflateRaw(std::span<const std::uint8_t> input, int level);

}  // namespace platform::compression
