#pragma once
// SHA-1 of byte streams, for the one checksum a repository listing gives for
// a file it keeps in git itself rather than in large-file storage: the git
// object id of the file's content, the SHA-1 of "blob <size>\0" followed by
// the bytes. SHA-1 no longer resists a chosen collision; it serves here only
// to tell whether a file already on disk is the listed one, never to accept
// a download. Not thread-safe; use one object per stream.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform::hub {

class Sha1 {
 public:
  Sha1();
  void update(const void* data, std::size_t size);
  // Lower-case hex of the digest. Ends the stream: call update() no more.
  std::string hexDigest();

  static std::string hexDigestOf(std::string_view bytes);
  // The git object id of `bytes` as a file's content.
  static std::string gitBlobIdOf(std::string_view bytes);
  // The same of a file's content; throws HubError (fileSystem) when the file
  // cannot be read.
  static std::string gitBlobIdOfFile(const std::filesystem::path& file);

 private:
  void compress(const std::uint8_t* block);

  std::array<std::uint32_t, 5> state_;
  std::array<std::uint8_t, 64> buffer_{};
  std::size_t buffered_ = 0;
  std::uint64_t length_ = 0;
};

}  // namespace platform::hub
