#pragma once
// SHA-1 of byte streams, for the one checksum a repository listing gives for
// a file it keeps in git itself rather than in large-file storage: the git
// object id of the file's content, the SHA-1 of "blob <size>\0" followed by
// the bytes. SHA-1 no longer resists a chosen collision; it serves here only
// to tell whether a file already on disk is the listed one, never to accept
// a download. Not thread-safe; use one object per stream.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "Platform/Hub/BlockHash.h"

namespace platform::hub {

// update(data, size) feeds bytes; hexDigest() gives the lower-case hex of
// the digest and ends the stream.
class Sha1 : public detail::BlockHash<Sha1, 5> {
 public:
  Sha1();

  // The git object id of `bytes` as a file's content.
  static std::string gitBlobIdOf(std::string_view bytes);
  // The same of a file's content; throws HubError (fileSystem) when the file
  // cannot be read.
  static std::string gitBlobIdOfFile(const std::filesystem::path& file);

 private:
  friend class detail::BlockHash<Sha1, 5>;
  void compress(const std::uint8_t* block);
};

}  // namespace platform::hub
