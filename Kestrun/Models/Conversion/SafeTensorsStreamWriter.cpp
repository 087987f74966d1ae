/*
 * Builds the complete safetensors header from the declared entries, so the constructor can write
 * it before any tensor byte arrives and the finished file's size is known from the start. append()
 * and finish() then compare only running byte totals with that header; which tensor a byte belongs
 * to rests on the caller's order. Failed writes end in throwWriteFailure, which tells a full disk
 * from other failures.
 */
#include "Kestrun/Models/Conversion/SafeTensorsStreamWriter.h"

#include <algorithm>
#include <cerrno>
#include <nlohmann/json.hpp>

#include "Platform/MLCore/MLCoreError.h"
#include "Platform/System/DiskSpace.h"

namespace kestrun::conversion {

using platform::mlcore::MLCoreError;

std::uint64_t SafeTensorsStreamWriter::Entry::byteCount() const {
  // Starting from the element size makes an empty shape a single element, and a zero dimension
  // gives 0 bytes. A float16 tensor of shape [2, 3] takes 2 * 2 * 3 = 12.
  std::uint64_t count = platform::mlcore::elementSize(type);
  for (const auto d : shape) count *= static_cast<std::uint64_t>(d);
  return count;
}

namespace {

// The header of a file of `entries`, padded to a multiple of 8 bytes, and
// the bytes of their data.
std::pair<std::string, std::uint64_t> headerOf(const std::vector<SafeTensorsStreamWriter::Entry>& entries,
                                               const std::map<std::string, std::string>& metadata) {
  std::uint64_t data = 0;
  nlohmann::ordered_json header = nlohmann::ordered_json::object();
  for (const auto& e : entries) {
    const std::uint64_t bytes = e.byteCount();
    // Offsets count from the start of the tensor data, not of the file, and the end is exclusive:
    // tensors of 12 and 8 bytes get [0, 12] and [12, 20].
    header[e.name] = {{"dtype", std::string(platform::mlcore::toString(e.type))},
                      {"shape", e.shape},
                      {"data_offsets", {data, data + bytes}}};
    data += bytes;
  }
  if (!metadata.empty()) header["__metadata__"] = metadata;
  std::string text = header.dump();
  // The outer remainder keeps an already aligned header unpadded: 61 characters get 3 spaces, 64
  // get none. Trailing spaces leave the JSON valid.
  text.append((8 - text.size() % 8) % 8, ' ');
  return {std::move(text), data};
}

}  // namespace

std::uint64_t SafeTensorsStreamWriter::fileBytes(const std::vector<Entry>& entries,
                                                 const std::map<std::string, std::string>& metadata) {
  const auto [header, data] = headerOf(entries, metadata);
  return 8 + header.size() + data;
}

SafeTensorsStreamWriter::SafeTensorsStreamWriter(const std::filesystem::path& path, std::vector<Entry> entries,
                                                 const std::map<std::string, std::string>& metadata,
                                                 DiskFullNote diskFull)
    : path_(path), entries_(std::move(entries)), diskFull_(std::move(diskFull)) {
  auto [text, data] = headerOf(entries_, metadata);
  expected_ = data;
  fileBytes_ = 8 + text.size() + expected_;
  // Cleared so that an older error number is not taken for the cause of a failed open.
  errno = 0;
  out_.open(path_, std::ios::binary | std::ios::trunc);
  if (!out_) {
    if (platform::system::isDiskFull(errno)) writeFailed(errno);
    throw MLCoreError(path_.string() + ": cannot create");
  }
  char length[8];
  const std::uint64_t n = text.size();
  // Least significant byte first on any host: 304 (0x130) is written as 0x30, 0x01 and six zeros.
  for (int i = 0; i < 8; ++i) length[i] = static_cast<char>((n >> (8 * i)) & 0xff);
  out_.write(length, 8);
  out_.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (!out_) writeFailed(errno);
}

void throwWriteFailure(const std::filesystem::path& path, std::uint64_t fileBytes, const DiskFullNote& note,
                       int errorNumber) {
  std::error_code error;
  const auto onDisk = std::filesystem::file_size(path, error);
  // The cap keeps the unsigned subtraction from wrapping when the file is larger than planned; an
  // unreadable size counts as nothing written.
  const std::uint64_t unwritten = fileBytes - std::min<std::uint64_t>(fileBytes, error ? 0 : onDisk);
  const auto free = platform::system::availableDiskBytes(path);
  // Too little free room also counts as a full disk, even when the error number names another
  // cause or none.
  if (!platform::system::isDiskFull(errorNumber) && !(free && *free < unwritten)) throw MLCoreError(path.string() + ": write failed");
  const std::string what = "the rest of " + (note.file.empty() ? path.filename().string() : note.file) +
                           (note.bytesAfter > 0 ? " and the files after it" : std::string());
  throw DiskFullError(note.folder.empty() ? path.parent_path() : note.folder, what, unwritten + note.bytesAfter, free);
}

void SafeTensorsStreamWriter::writeFailed(int errorNumber) const {
  throwWriteFailure(path_, fileBytes_, diskFull_, errorNumber);
}

void SafeTensorsStreamWriter::append(const std::byte* data, std::size_t size) {
  // Compared by subtraction because written_ never exceeds expected_, while written_ + size could
  // wrap.
  if (size > expected_ - written_) {
    throw MLCoreError(path_.string() + ": more tensor data than the header declares");
  }
  errno = 0;
  out_.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out_) writeFailed(errno);
  written_ += size;
}

void SafeTensorsStreamWriter::finish() {
  if (written_ != expected_) {
    throw MLCoreError(path_.string() + ": " + std::to_string(written_) +
                      " bytes of tensor data written, the header declares " + std::to_string(expected_));
  }
  errno = 0;
  out_.flush();
  out_.close();
  // Checked after the close, since buffered bytes may fail to reach the file only then.
  if (out_.fail()) writeFailed(errno);
}

}  // namespace kestrun::conversion
