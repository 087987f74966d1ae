#pragma once
// Writes a safetensors file tensor by tensor, so that no more than the
// caller's pieces is ever in memory: the header (every tensor's name, dtype,
// shape and offsets, padded to 8 bytes) goes out first, then the caller
// appends each tensor's bytes in the declared order, in pieces of any size.
//
// Failure: throws platform::mlcore::MLCoreError when the file cannot be
// written (on a full disk DiskFullError, saying so, where, and how much the
// rest of the file and what follows it need), when more bytes arrive than the tensors declare, or when
// finish() finds a tensor short. A writer that is not finished leaves an incomplete
// file behind; the caller removes it. Not thread-safe.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Platform/MLCore/MLCoreError.h"
#include "Platform/MLCore/SafeTensors.h"
#include "Platform/System/DiskSpace.h"
#include "Platform/System/OutputFile.h"

namespace kestrun::conversion {

// How a writer tells a full disk: the folder named and the file's name there
// (default: the file's own), and the bytes still to be written after it.
struct DiskFullNote {
  std::filesystem::path folder;
  std::string file;
  std::uint64_t bytesAfter = 0;
};

// A write that found the disk full. The message says where, and what the
// rest of the file and what follows it need there against what was free;
// a caller that removes what was written says what a new try needs instead.
using DiskFullError = platform::system::DiskFullError;

// Throws the failure of a write to `path`, a file that is to hold
// `fileBytes`: DiskFullError (as `note` names it) when `errorNumber` or the
// room left says the disk is full, else MLCoreError "PATH: write failed".
[[noreturn]] void throwWriteFailure(const std::filesystem::path& path, std::uint64_t fileBytes, const DiskFullNote& note,
                                    int errorNumber);

class SafeTensorsStreamWriter {
 public:
  struct Entry {
    std::string name;
    platform::mlcore::TensorType type;
    std::vector<std::int64_t> shape;
    std::uint64_t byteCount() const;
  };

  SafeTensorsStreamWriter(const std::filesystem::path& path, std::vector<Entry> entries,
                          const std::map<std::string, std::string>& metadata, DiskFullNote diskFull = {});

  // The size of the file such a writer writes: header and tensors.
  static std::uint64_t fileBytes(const std::vector<Entry>& entries, const std::map<std::string, std::string>& metadata);

  // The next bytes of the tensors, in order.
  void append(const std::byte* data, std::size_t size);
  // Checks that every tensor is complete and flushes the file.
  void finish();

 private:
  [[noreturn]] void writeFailed(int errorNumber) const;

  std::filesystem::path path_;
  std::vector<Entry> entries_;
  DiskFullNote diskFull_;
  platform::system::OutputFile out_;  // open for the whole conversion; close-on-exec
  std::uint64_t expected_ = 0;
  std::uint64_t fileBytes_ = 0;  // the header's and the tensors' together
  std::uint64_t written_ = 0;
};

}  // namespace kestrun::conversion
