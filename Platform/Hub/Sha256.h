#pragma once
// SHA-256 of byte streams, for checking downloaded files against the
// checksum a repository lists. Incremental: feed update() any number of
// times, then hexDigest() once. Not thread-safe; use one object per stream.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform::hub {

class Sha256 {
 public:
  Sha256();
  void update(const void* data, std::size_t size);
  // Lower-case hex of the digest. Ends the stream: call update() no more.
  std::string hexDigest();

  static std::string hexDigestOf(std::string_view bytes);
  // Throws HubError (fileSystem) when the file cannot be read.
  static std::string hexDigestOfFile(const std::filesystem::path& file);
  // The same, calling `chunkRead` with the size of every chunk (at most
  // 1 MiB) once it is hashed; an exception it throws ends the read and
  // passes to the caller.
  static std::string hexDigestOfFile(const std::filesystem::path& file,
                                     const std::function<void(std::uint64_t bytes)>& chunkRead);

 private:
  void compress(const std::uint8_t* block);

  std::array<std::uint32_t, 8> state_;
  std::array<std::uint8_t, 64> buffer_{};
  std::size_t buffered_ = 0;
  std::uint64_t length_ = 0;
};

}  // namespace platform::hub
