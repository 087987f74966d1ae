/*
 * Measures repetitiveness as raw size over deflated size. Both overloads reduce their input to
 * bytes and share one helper, which turns compression and memory failures into infinity.
 */
#include "Kestrun/Decoding/CompressionRatio.h"

#include <cstdint>
#include <new>
#include <string>
#include <limits>
#include <span>

#include "Kestrun/Core/Logging.h"
#include "Platform/Compression/Deflate.h"

namespace kestrun {

namespace {

constexpr int kLevel = 5;

float ratio(std::span<const std::uint8_t> bytes) {
  try {
    const auto compressed = platform::compression::deflateRaw(bytes, kLevel);
    return static_cast<float>(bytes.size()) / static_cast<float>(compressed.size());
  } catch (const platform::compression::CompressionError& error) {
    Logging::debug("Compression error: " + std::string(error.what()));
    // Infinity exceeds every finite limit, so a failed measurement reads as extremely repetitive
    // output rather than as normal text.
    return std::numeric_limits<float>::infinity();
  } catch (const std::bad_alloc&) {
    Logging::debug("Compression error: out of memory");
    return std::numeric_limits<float>::infinity();
  }
}

}  // namespace

float compressionRatio(const std::vector<int>& tokens) {
  std::vector<std::uint8_t> bytes(tokens.size() * 4);
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    // Unsigned, so the shifts below work on plain bits even for a negative id. Id 258 is stored as
    // the bytes 2, 1, 0, 0.
    const auto value = static_cast<std::uint32_t>(static_cast<std::int32_t>(tokens[i]));
    // Little-endian whatever the host, so ratios match across machines.
    bytes[4 * i] = static_cast<std::uint8_t>(value);
    bytes[4 * i + 1] = static_cast<std::uint8_t>(value >> 8);
    bytes[4 * i + 2] = static_cast<std::uint8_t>(value >> 16);
    bytes[4 * i + 3] = static_cast<std::uint8_t>(value >> 24);
  }
  return ratio(bytes);
}

float compressionRatio(std::string_view text) {
  // Returns before compressing, so no debug line is logged for an empty text.
  if (text.empty()) return std::numeric_limits<float>::infinity();
  return ratio({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

}  // namespace kestrun
