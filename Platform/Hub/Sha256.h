#pragma once
// SHA-256 of byte streams, for checking downloaded files against the
// checksum a repository lists. Incremental: feed update() any number of
// times, then hexDigest() once. Not thread-safe; use one object per stream.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "Platform/Hub/BlockHash.h"

namespace platform::hub {

// update(data, size) feeds bytes; hexDigest() gives the lower-case hex of
// the digest and ends the stream.
class Sha256 : public detail::BlockHash<Sha256, 8> {
 public:
  Sha256();

  // Throws HubError (fileSystem) when the file cannot be read.
  static std::string hexDigestOfFile(const std::filesystem::path& file);
  // The same, calling `chunkRead` with the size of every chunk (at most
  // 1 MiB) once it is hashed; an exception it throws ends the read and
  // passes to the caller.
  static std::string hexDigestOfFile(const std::filesystem::path& file,
                                     const std::function<void(std::uint64_t bytes)>& chunkRead);

 private:
  friend class detail::BlockHash<Sha256, 8>;
  void compress(const std::uint8_t* block);
};

}  // namespace platform::hub
