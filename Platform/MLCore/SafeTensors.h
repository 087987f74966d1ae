#pragma once
// Reading and writing the safetensors format: an 8-byte little-endian header
// length, a JSON header {name: {dtype, shape, data_offsets}} and the raw
// little-endian tensor data.
//
// Weight files are untrusted input: open() checks the header length, every
// dtype, shape, offset pair and size, and that no two tensors overlap, before
// any data is handed out. A bad file throws MLCoreError naming the file, the
// tensor and the offending value.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Platform/System/FileDescriptor.h"

namespace platform::mlcore {

enum class TensorType { F64, F32, F16, BF16, I64, I32, I16, I8, U8, BOOL };

std::string_view toString(TensorType type) noexcept;
std::size_t elementSize(TensorType type) noexcept;
// Widens `count` elements of a floating-point `type` (F16, BF16, F32, F64) at
// `raw`, which may lie at any address, into `out`; other types write nothing.
void widenToFloat(TensorType type, const std::byte* raw, std::size_t count, float* out) noexcept;

struct TensorInfo {
  std::string name;
  TensorType type = TensorType::F32;
  std::vector<std::int64_t> shape;
  std::uint64_t begin = 0;  // byte offsets into the data section
  std::uint64_t end = 0;
  std::int64_t count() const noexcept;
};

// Bounds for reading an untrusted header, beyond the fixed header cap.
struct SafeTensorsLimits {
  std::size_t maxRank = 64;
  std::uint64_t maxDimension = std::numeric_limits<std::uint64_t>::max();
  // The file that sets maxDimension, which a shape past it contradicts
  // ("config.json"); empty when it is a bound of its own.
  std::string maxDimensionOrigin;
  // The tensors to keep, by name; the others are checked and left out.
  // Default (empty): all.
  std::function<bool(const std::string& name)> keep;
};

// A checked, read-only, memory-mapped safetensors file. Movable, not copyable.
class SafeTensorsFile {
 public:
  // Opens and checks `path`; throws MLCoreError on any fault, among them a
  // tensor name given twice and a shape past `limits`. Anything but a
  // regular file (a named pipe, a device) is refused without blocking. Time
  // and memory grow linearly with the header, which is at most 16 MiB.
  static SafeTensorsFile open(const std::string& path, const SafeTensorsLimits& limits = {});

  SafeTensorsFile(SafeTensorsFile&&) noexcept;
  SafeTensorsFile& operator=(SafeTensorsFile&&) noexcept;
  ~SafeTensorsFile();

  const std::string& path() const noexcept { return path_; }
  const std::vector<TensorInfo>& tensors() const noexcept { return tensors_; }
  const std::map<std::string, std::string>& metadata() const noexcept { return metadata_; }
  // The tensor of that name, or nullptr.
  const TensorInfo* find(const std::string& name) const noexcept;
  // The raw bytes of a tensor of this file (checked at open).
  std::span<const std::byte> bytes(const TensorInfo& tensor) const noexcept;
  // Copies `length` of a tensor's bytes from byte `offset` of it into `into`,
  // read from the file rather than through the mapping (on some virtual
  // machines every page first touched through a mapping costs a trip to the
  // host). Throws MLCoreError for a range past the tensor and when the file
  // no longer holds the bytes (it shrank since it was opened).
  void read(const TensorInfo& tensor, std::size_t offset, std::size_t length, void* into) const;
  // The tensor's elements widened to float (F16, BF16, F32, F64); throws for
  // other types.
  std::vector<float> toFloat(const TensorInfo& tensor) const;

 private:
  SafeTensorsFile() = default;
  std::string path_;
  const std::byte* map_ = nullptr;
  std::size_t mapSize_ = 0;
  const std::byte* data_ = nullptr;
  platform::system::FileDescriptor fd_;
  std::vector<TensorInfo> tensors_;
  std::map<std::string, std::string> metadata_;
};

// Writes a safetensors file, data 8-byte aligned. Throws MLCoreError on a
// write failure or when a tensor's byte count does not match its shape.
class SafeTensorsWriter {
 public:
  void add(std::string name, TensorType type, std::vector<std::int64_t> shape, std::vector<std::byte> data);
  void addFloat32(std::string name, std::vector<std::int64_t> shape, const float* values);
  void setMetadata(std::string key, std::string value) { metadata_[std::move(key)] = std::move(value); }
  void write(const std::string& path) const;

 private:
  struct Entry {
    std::string name;
    TensorType type;
    std::vector<std::int64_t> shape;
    std::vector<std::byte> data;
  };
  std::vector<Entry> entries_;
  std::map<std::string, std::string> metadata_;
};

}  // namespace platform::mlcore
