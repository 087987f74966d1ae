/*
 * Hashes data with SHA-256, and whole files through a 1 MiB buffer so that memory use does not
 * grow with the file. The file functions feed each chunk to a local hash object and take the
 * digest only after the stream ended without a read error. The block step mixes 64 bytes at a time
 * into state held by the base class.
 */
#include "Platform/Hub/Sha256.h"

#include <fstream>
#include <vector>

#include "Platform/Hub/HubError.h"

namespace platform::hub {
namespace {

constexpr std::array<std::uint32_t, 64> roundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5, 0xd807aa98, 0x12835b01,
    0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174, 0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc,
    0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da, 0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147,
    0x06ca6351, 0x14292967, 0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070, 0x19a4c116, 0x1e376c08,
    0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3, 0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208,
    0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// `n` must stay between 1 and 31 here, as a shift by the full width is undefined.
constexpr std::uint32_t rotr(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

}  // namespace

Sha256::Sha256()
    : BlockHash({0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19}) {}

void Sha256::compress(const std::uint8_t* block) {
  std::uint32_t w[64];
  readWords(block, w);
  // Must run upward: w[18] already needs w[16], which this loop made two steps before.
  for (int i = 16; i < 64; ++i) {
    const auto s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
    const auto s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
    w[i] = w[i - 16] + s0 + w[i - 7] + s1;
  }
  auto [a, b, c, d, e, f, g, h] = state_;
  for (int i = 0; i < 64; ++i) {
    const auto s1 = rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25);
    const auto ch = (e & f) ^ (~e & g);
    const auto t1 = h + s1 + ch + roundConstants[i] + w[i];
    const auto s0 = rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22);
    const auto maj = (a & b) ^ (a & c) ^ (b & c);
    const auto t2 = s0 + maj;
    h = g;
    g = f;
    f = e;
    // The shift goes from h down to a so that each variable is read before it is overwritten; this
    // line needs d before it takes c.
    e = d + t1;
    d = c;
    c = b;
    b = a;
    a = t1 + t2;
  }
  state_[0] += a;
  state_[1] += b;
  state_[2] += c;
  state_[3] += d;
  state_[4] += e;
  state_[5] += f;
  state_[6] += g;
  state_[7] += h;
}

// The empty function tests false in the loop below, so no chunk is reported.
std::string Sha256::hexDigestOfFile(const std::filesystem::path& file) { return hexDigestOfFile(file, {}); }

std::string Sha256::hexDigestOfFile(const std::filesystem::path& file,
                                    const std::function<void(std::uint64_t bytes)>& chunkRead) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw HubError(HubError::Kind::fileSystem, "Cannot read " + file.string());
  Sha256 hash;
  std::vector<char> chunk(1 << 20);
  while (in) {
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    const auto read = static_cast<std::size_t>(in.gcount());
    hash.update(chunk.data(), read);
    // A file of 2.5 MiB reports 1 MiB, 1 MiB and 512 KiB. One of exactly 1 MiB needs a second read
    // to find its end, which brings no bytes and is not reported.
    if (chunkRead && read > 0) chunkRead(read);
  }
  // Reaching the end sets eof and fail but not bad, so only a real read error throws.
  if (in.bad()) throw HubError(HubError::Kind::fileSystem, "Cannot read " + file.string());
  return hash.hexDigest();
}

}  // namespace platform::hub
