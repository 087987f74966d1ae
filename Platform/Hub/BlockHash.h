#pragma once
// What SHA-1 and SHA-256 share (internal to Sha1 and Sha256): the message
// fed in blocks of 64 bytes, padded with a one bit, zeros and its length in
// bits (64 bits, big-endian), and the digest the state's 32-bit words
// big-endian, in lower-case hex. `Hash` provides compress(block), which
// mixes one block into `state_`. Not thread-safe.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace platform::hub::detail {

template <class Hash, std::size_t Words>
class BlockHash {
 public:
  void update(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    length_ += size;
    if (buffered_ > 0) {
      const std::size_t take = std::min(size, buffer_.size() - buffered_);
      std::memcpy(buffer_.data() + buffered_, bytes, take);
      buffered_ += take;
      bytes += take;
      size -= take;
      if (buffered_ < buffer_.size()) return;
      static_cast<Hash*>(this)->compress(buffer_.data());
      buffered_ = 0;
    }
    for (; size >= 64; size -= 64, bytes += 64) static_cast<Hash*>(this)->compress(bytes);
    std::memcpy(buffer_.data(), bytes, size);
    buffered_ = size;
  }

  // The lower-case hex digest of `bytes`.
  static std::string hexDigestOf(std::string_view bytes) {
    Hash hash;
    hash.update(bytes.data(), bytes.size());
    return hash.hexDigest();
  }

  // Lower-case hex of the digest. Ends the stream: call update() no more.
  std::string hexDigest() {
    const std::uint64_t bits = length_ * 8;
    const std::uint8_t one = 0x80;
    update(&one, 1);
    const std::uint8_t zero = 0;
    while (buffered_ != 56) update(&zero, 1);
    std::uint8_t tail[8];
    for (int i = 0; i < 8; ++i) tail[i] = static_cast<std::uint8_t>(bits >> (56 - 8 * i));
    update(tail, 8);
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    for (const auto word : state_) {
      for (int shift = 28; shift >= 0; shift -= 4) out.push_back(hex[(word >> shift) & 0xF]);
    }
    return out;
  }

 protected:
  explicit BlockHash(const std::array<std::uint32_t, Words>& initial) : state_(initial) {}

  // The block's 16 words, big-endian.
  static void readWords(const std::uint8_t* block, std::uint32_t* words) {
    for (int i = 0; i < 16; ++i) {
      words[i] = (std::uint32_t(block[4 * i]) << 24) | (std::uint32_t(block[4 * i + 1]) << 16) |
                 (std::uint32_t(block[4 * i + 2]) << 8) | std::uint32_t(block[4 * i + 3]);
    }
  }

  std::array<std::uint32_t, Words> state_;

 private:
  std::array<std::uint8_t, 64> buffer_{};
  std::size_t buffered_ = 0;
  std::uint64_t length_ = 0;
};

}  // namespace platform::hub::detail
