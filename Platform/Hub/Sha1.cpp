/*
 * Hashes data with SHA-1 and builds git blob ids from it, for bytes in memory or for a file read
 * in chunks. Both id functions feed a header with the content's length first and the content after
 * it, so the length must be known before the first byte is hashed. The block step works on state
 * held by the base class.
 */
#include "Platform/Hub/Sha1.h"

#include <fstream>
#include <vector>

#include "Platform/Hub/HubError.h"

namespace platform::hub {
namespace {

// `n` must be 1 to 31, since a shift by 32 is undefined.
constexpr std::uint32_t rotl(std::uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

}  // namespace

Sha1::Sha1() : BlockHash({0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0}) {}

void Sha1::compress(const std::uint8_t* block) {
  std::uint32_t w[80];
  readWords(block, w);
  for (int i = 16; i < 80; ++i) w[i] = rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
  // These are copies: state_ keeps the values from before the block until the sums at the end.
  auto [a, b, c, d, e] = state_;
  for (int i = 0; i < 80; ++i) {
    std::uint32_t f = 0, k = 0;
    if (i < 20) {
      f = (b & c) | (~b & d);
      k = 0x5A827999;
    } else if (i < 40) {
      f = b ^ c ^ d;
      k = 0x6ED9EBA1;
    } else if (i < 60) {
      f = (b & c) | (b & d) | (c & d);
      k = 0x8F1BBCDC;
    } else {
      f = b ^ c ^ d;
      k = 0xCA62C1D6;
    }
    const std::uint32_t t = rotl(a, 5) + f + e + k + w[i];
    e = d;
    d = c;
    c = rotl(b, 30);
    b = a;
    a = t;
  }
  state_[0] += a;
  state_[1] += b;
  state_[2] += c;
  state_[3] += d;
  state_[4] += e;
}

std::string Sha1::gitBlobIdOf(std::string_view bytes) {
  Sha1 hash;
  const std::string header = "blob " + std::to_string(bytes.size());
  // For 5 bytes of content this hashes the six characters "blob 5" and a zero, 7 bytes.
  hash.update(header.data(), header.size() + 1);  // with its terminating zero
  hash.update(bytes.data(), bytes.size());
  return hash.hexDigest();
}

std::string Sha1::gitBlobIdOfFile(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  std::ifstream in(file, std::ios::binary);
  if (error || !in) throw HubError(HubError::Kind::fileSystem, "Cannot read " + file.string());
  Sha1 hash;
  const std::string header = "blob " + std::to_string(size);
  hash.update(header.data(), header.size() + 1);
  std::vector<char> chunk(1 << 20);
  std::uintmax_t read = 0;
  // The last, short read sets the stream's fail state but its bytes still count through gcount, so
  // they are hashed before the loop ends.
  while (in) {
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    const auto count = static_cast<std::size_t>(in.gcount());
    hash.update(chunk.data(), count);
    read += count;
  }
  // A file that changed size while it was read is not the one listed.
  if (in.bad() || read != size) throw HubError(HubError::Kind::fileSystem, "Cannot read " + file.string());
  return hash.hexDigest();
}

}  // namespace platform::hub
