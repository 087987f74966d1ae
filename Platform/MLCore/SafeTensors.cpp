/*
 * Reads and writes files made of an 8-byte length, a JSON header and raw tensor bytes. Opening
 * maps the file, streams the header through HeaderReader, which checks entries as they close, and
 * then compares the kept tensors for overlap. Later access relies on those checks: bytes() hands
 * out views into the mapping without testing offsets again, read() copies through the descriptor,
 * and toFloat() widens floating-point data. The writer collects entries in memory and lays them
 * out in the order they were added.
 */
#include "Platform/MLCore/SafeTensors.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_set>

#include "Platform/MLCore/Float16.h"
#include "Platform/MLCore/MLCoreError.h"
#include "Platform/System/FileDescriptor.h"

namespace platform::mlcore {

namespace {

using Json = nlohmann::ordered_json;
// The header of a large checkpoint (about 1,300 tensors) is some 150 kB; a
// header far beyond that is no real weight file.
constexpr std::uint64_t kMaxHeaderBytes = 16u << 20;

// The match is exact and case-sensitive; an unlisted name gives nullopt, which HeaderReader turns
// into an error naming the tensor.
std::optional<TensorType> tensorTypeNamed(std::string_view name) {
  static const std::pair<std::string_view, TensorType> names[] = {
      {"F64", TensorType::F64}, {"F32", TensorType::F32}, {"F16", TensorType::F16}, {"BF16", TensorType::BF16},
      {"I64", TensorType::I64}, {"I32", TensorType::I32}, {"I16", TensorType::I16}, {"I8", TensorType::I8},
      {"U8", TensorType::U8},   {"BOOL", TensorType::BOOL}};
  for (const auto& [n, t] : names) {
    if (n == name) return t;
  }
  return std::nullopt;
}


// Reads the header in one pass, without building a document: each tensor
// entry is checked as soon as it closes, a shape is refused at the first
// dimension past the limits, and names are looked up in a hash set, so time
// and memory grow linearly with the header. Every fault throws MLCoreError.
class HeaderReader final : public nlohmann::json_sax<nlohmann::json> {
 public:
  // Path and limits are kept by reference, so both must outlive the reader.
  HeaderReader(const std::string& path, std::uint64_t dataSize, const SafeTensorsLimits& limits)
      : path_(path), dataSize_(dataSize), limits_(limits) {}

  // Filled during the parse; open() moves both out once sax_parse has returned.
  std::vector<TensorInfo> tensors;
  std::map<std::string, std::string> metadata;

  bool null() override { return scalar("null"); }
  bool boolean(bool) override { return scalar("a boolean"); }
  bool number_integer(number_integer_t value) override {
    return value >= 0 ? number_unsigned(static_cast<std::uint64_t>(value)) : scalar("a negative number");
  }
  bool number_unsigned(number_unsigned_t value) override {
    if (skip_ > 0) return true;
    if (depth_ == 3 && field_ == Field::shape) return dimension(value);
    if (depth_ == 3 && field_ == Field::offsets) {
      // Counting goes on past two while storing stops, so a list of three offsets stays inside the
      // array and is refused in finishTensor.
      if (offsetCount_ < 2) offsets_[offsetCount_] = value;
      ++offsetCount_;
      return true;
    }
    return scalar("a number");
  }
  bool number_float(number_float_t, const string_t&) override { return scalar("a fractional number"); }
  bool string(string_t& value) override {
    if (skip_ > 0) return true;
    if (depth_ == 2 && inMetadata_) {
      metadata.emplace(std::move(metadataKey_), std::move(value));
      return true;
    }
    if (depth_ == 2 && field_ == Field::dtype) {
      type_ = tensorTypeNamed(value);
      if (!type_) fail(where() + " has the unknown dtype \"" + value + "\"");
      return true;
    }
    return scalar("a string");
  }
  bool binary(binary_t&) override { return scalar("binary data"); }

  bool start_object(std::size_t) override {
    // Containers under an unknown field raise skip_ and leave depth_ alone, so depth_ keeps
    // describing only the known structure.
    if (skip_ > 0 || inUnknownField()) return enterSkipped();
    if (depth_ == 0 || depth_ == 1) {
      ++depth_;
      // Depth 2 is either a tensor entry or the metadata object; startEntry tells them apart by
      // the name that key() stored.
      if (depth_ == 2) startEntry();
      return true;
    }
    return scalar("an object");
  }
  bool key(string_t& name) override {
    if (skip_ > 0) return true;
    if (depth_ == 1) {
      // The name is copied into the set before it is moved into name_. Names of tensors that
      // `keep` later drops count as well.
      if (!names_.insert(name).second) fail(path_ + ": the header names \"" + name + "\" twice");
      name_ = std::move(name);
      return true;
    }
    if (inMetadata_) {
      if (metadata.contains(name)) fail(path_ + ": metadata \"" + name + "\" appears twice");
      metadataKey_ = std::move(name);
      return true;
    }
    field_ = name == "dtype" ? Field::dtype : name == "shape" ? Field::shape : name == "data_offsets" ? Field::offsets
                                                                                                       : Field::other;
    if (field_ != Field::other) {
      // One bit per known field, taken from the enum's order: dtype 1, shape 2, data_offsets 4.
      const unsigned bit = 1u << static_cast<unsigned>(field_);
      if (seen_ & bit) fail(where() + " has \"" + name + "\" twice");
      seen_ |= bit;
    }
    return true;
  }
  bool end_object() override {
    if (skip_ > 0) return leaveSkipped();
    // Closing the entry is the first moment when its fields can be checked together, as they may
    // come in any order.
    if (depth_ == 2 && !inMetadata_) finishTensor();
    inMetadata_ = false;
    --depth_;
    return true;
  }
  bool start_array(std::size_t) override {
    if (skip_ > 0 || inUnknownField()) return enterSkipped();
    // Only the two list fields lead to depth 3. A list nested inside one of them fails this test
    // and is reported by scalar().
    if (depth_ == 2 && (field_ == Field::shape || field_ == Field::offsets)) {
      ++depth_;
      return true;
    }
    return scalar("a list");
  }
  bool end_array() override {
    if (skip_ > 0) return leaveSkipped();
    --depth_;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
    // fail() throws, so this function needs no return value and the parse ends here.
    fail(path_ + ": header is not valid JSON: " + error.what());
  }

 private:
  // The order matters: finishTensor tests the bits of seen_ by number, so a reordered enumerator
  // would be checked as another field.
  enum class Field { dtype, shape, offsets, other };

  [[noreturn]] void fail(const std::string& message) const { throw MLCoreError(message); }
  std::string where() const { return path_ + ": tensor \"" + name_ + "\""; }
  // Inside a tensor entry's field that the format does not define: skipped.
  bool inUnknownField() const { return depth_ == 2 && !inMetadata_ && field_ == Field::other; }

  // A value where the format has none of its kind.
  bool scalar(const char* kind) {
    if (skip_ > 0 || inUnknownField()) return true;
    switch (depth_) {
      case 0: fail(path_ + ": header is not a JSON object");
      case 1: fail(name_ == "__metadata__" ? path_ + ": __metadata__ is not an object" : where() + " is not an object");
      case 2:
        if (inMetadata_) fail(path_ + ": metadata \"" + metadataKey_ + "\" is not a string");
        if (field_ == Field::dtype) fail(where() + " has no dtype");
        if (field_ == Field::shape) fail(where() + " has no shape");
        fail(where() + " has no pair of data_offsets");
      default:
        if (field_ == Field::shape) fail(where() + " has a shape entry that is not a non-negative integer");
        fail(where() + " has data_offsets that are not non-negative integers, but " + kind);
    }
  }

  // Counts nesting so that the matching close ends the skip: for an unknown field holding {"a":
  // [1]} skip_ goes 1, 2, 1, 0.
  bool enterSkipped() {
    ++skip_;
    return true;
  }
  bool leaveSkipped() {
    --skip_;
    return true;
  }

  // Clears what the previous entry left behind, so its dtype or shape can't stand in for a missing
  // one. count_ starts at 1 because an empty shape means a single value.
  void startEntry() {
    inMetadata_ = name_ == "__metadata__";
    field_ = Field::other;
    seen_ = 0;
    type_.reset();
    shape_.clear();
    count_ = 1;
    offsetCount_ = 0;
  }

  bool dimension(std::uint64_t value) {
    // Tested before the push, so shape_ can't grow beyond maxRank however long the list in the
    // header is.
    if (shape_.size() == limits_.maxRank) {
      fail(where() + " has a shape of more than " + std::to_string(limits_.maxRank) + " dimensions");
    }
    if (value > limits_.maxDimension) {
      fail(where() + " has a dimension of " + std::to_string(value) +
           (limits_.maxDimensionOrigin.empty()
                ? ", above the limit of " + std::to_string(limits_.maxDimension)
                : ", above the largest dimension " + limits_.maxDimensionOrigin + " states (" +
                      std::to_string(limits_.maxDimension) + ")"));
    }
    // Keeps the element count at 2^62 or below, dividing so that the test itself can't wrap: with
    // a count of 2^40, a dimension of 2^23 is refused because 2^62 / 2^23 is 2^39. A dimension of
    // 0 makes the count 0, and it stays 0 whatever follows.
    if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) ||
        (value != 0 && count_ > (1ull << 62) / value)) {
      fail(where() + " has a shape too large");
    }
    count_ *= value;
    shape_.push_back(static_cast<std::int64_t>(value));
    return true;
  }

  void finishTensor() {
    constexpr unsigned all = (1u << 0) | (1u << 1) | (1u << 2);
    if (!(seen_ & 1u)) fail(where() + " has no dtype");
    if (!(seen_ & 2u)) fail(where() + " has no shape");
    if ((seen_ & all) != all || offsetCount_ != 2) fail(where() + " has no pair of data_offsets");
    TensorInfo info;
    info.name = name_;
    // Holds a value here: a dtype that is not a known string has already thrown by now.
    info.type = *type_;
    info.begin = offsets_[0];
    info.end = offsets_[1];
    // begin <= end keeps the subtraction below from wrapping, and end <= dataSize_ keeps the view
    // from bytes() inside the mapping.
    if (info.begin > info.end || info.end > dataSize_) {
      fail(where() + " has data offsets [" + std::to_string(info.begin) + ", " + std::to_string(info.end) +
           ") outside the " + std::to_string(dataSize_) + " bytes of data");
    }
    // The count may reach 2^62, and eight bytes per element would then exceed 64 bits, so the
    // limit is tested before multiplying.
    if (count_ > std::numeric_limits<std::uint64_t>::max() / elementSize(info.type)) {
      fail(where() + " has a shape too large");
    }
    const std::uint64_t bytes = count_ * elementSize(info.type);
    // The range must match exactly: F16 with shape [3, 4] has 12 elements and needs 24 bytes.
    if (info.end - info.begin != bytes) {
      fail(where() + " holds " + std::to_string(info.end - info.begin) + " bytes at offset " +
           std::to_string(info.begin) + ", its shape and dtype need " + std::to_string(bytes));
    }
    // The filter comes after the checks, so a malformed entry fails the file even if nobody wants
    // it. Dropped tensors do not take part in the overlap test in open().
    if (limits_.keep && !limits_.keep(info.name)) return;
    info.shape = shape_;
    tensors.push_back(std::move(info));
  }

  const std::string& path_;
  const std::uint64_t dataSize_;
  const SafeTensorsLimits& limits_;
  std::unordered_set<std::string> names_;
  int depth_ = 0;      // open containers of the format: header, entry, shape or offsets
  std::size_t skip_ = 0;  // open containers inside a field the format does not know
  std::string name_;
  bool inMetadata_ = false;
  std::string metadataKey_;
  Field field_ = Field::other;
  unsigned seen_ = 0;
  std::optional<TensorType> type_;
  std::vector<std::int64_t> shape_;
  std::uint64_t count_ = 1;
  std::uint64_t offsets_[2] = {0, 0};
  std::size_t offsetCount_ = 0;
};

}  // namespace

std::string_view toString(TensorType type) noexcept {
  switch (type) {
    case TensorType::F64: return "F64";
    case TensorType::F32: return "F32";
    case TensorType::F16: return "F16";
    case TensorType::BF16: return "BF16";
    case TensorType::I64: return "I64";
    case TensorType::I32: return "I32";
    case TensorType::I16: return "I16";
    case TensorType::I8: return "I8";
    case TensorType::U8: return "U8";
    case TensorType::BOOL: return "BOOL";
  }
  return "?";
}

std::size_t elementSize(TensorType type) noexcept {
  switch (type) {
    case TensorType::F64:
    case TensorType::I64: return 8;
    case TensorType::F32:
    case TensorType::I32: return 4;
    case TensorType::F16:
    case TensorType::BF16:
    case TensorType::I16: return 2;
    case TensorType::I8:
    case TensorType::U8:
    case TensorType::BOOL: return 1;
  }
  return 1;
}

// An empty shape gives 1. For tensors read from a file the product fits, since dimension() bounded
// it.
std::int64_t TensorInfo::count() const noexcept {
  std::int64_t n = 1;
  for (auto d : shape) n *= d;
  return n;
}

SafeTensorsFile::SafeTensorsFile(SafeTensorsFile&& other) noexcept { *this = std::move(other); }

// Releases the mapping held so far, then takes over the other's and leaves it null, so that only
// one object unmaps it. data_ points into the same mapping and stays valid because the address
// does not change.
SafeTensorsFile& SafeTensorsFile::operator=(SafeTensorsFile&& other) noexcept {
  if (this != &other) {
    if (map_) ::munmap(const_cast<std::byte*>(map_), mapSize_);
    path_ = std::move(other.path_);
    map_ = std::exchange(other.map_, nullptr);
    mapSize_ = std::exchange(other.mapSize_, 0);
    data_ = std::exchange(other.data_, nullptr);
    fd_ = std::move(other.fd_);
    tensors_ = std::move(other.tensors_);
    metadata_ = std::move(other.metadata_);
  }
  return *this;
}

SafeTensorsFile::~SafeTensorsFile() {
  if (map_) ::munmap(const_cast<std::byte*>(map_), mapSize_);
}

// Throws MLCoreError when the file can't be used. The mapping goes into `file` right after mmap,
// so its destructor unmaps it if a later step throws.
SafeTensorsFile SafeTensorsFile::open(const std::string& path, const SafeTensorsLimits& limits) {
  SafeTensorsFile file;
  file.path_ = path;
  // Non-blocking, so that a named pipe or a device at the path is refused
  // below instead of waiting for a writer; no effect on a regular file.
  platform::system::FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) throw MLCoreError(path + ": cannot open: " + std::strerror(errno));
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) throw MLCoreError(path + ": not a regular file");
  const std::uint64_t size = static_cast<std::uint64_t>(st.st_size);
  // Needed before the length bytes are read, and it keeps size - 8 from wrapping below.
  if (size < 8) throw MLCoreError(path + ": file of " + std::to_string(size) + " bytes is too short for a header");
  void* map = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd.get(), 0);
  if (map == MAP_FAILED) throw MLCoreError(path + ": cannot map: " + std::strerror(errno));
  file.map_ = static_cast<const std::byte*>(map);
  file.mapSize_ = size;

  std::uint64_t headerLength = 0;
  // The length is little-endian, read from the highest byte down: bytes 10 01 followed by zeros
  // (hex) give 0x110 = 272.
  for (int i = 7; i >= 0; --i) headerLength = (headerLength << 8) | static_cast<std::uint8_t>(file.map_[i]);
  if (headerLength > size - 8) {
    throw MLCoreError(path + ": header length " + std::to_string(headerLength) + " exceeds the file (" +
                      std::to_string(size) + " bytes)");
  }
  if (headerLength > kMaxHeaderBytes) {
    throw MLCoreError(path + ": header length " + std::to_string(headerLength) + " is above the limit of " +
                      std::to_string(kMaxHeaderBytes) + " bytes");
  }
  // Tensor offsets count from the end of the header: a file of 1000 bytes with a header of 272 has
  // 720 bytes of data starting at byte 280.
  const std::uint64_t dataSize = size - 8 - headerLength;
  file.data_ = file.map_ + 8 + headerLength;

  HeaderReader reader(path, dataSize, limits);
  const char* headerBegin = reinterpret_cast<const char*>(file.map_ + 8);
  nlohmann::json::sax_parse(headerBegin, headerBegin + headerLength, &reader);
  file.fd_ = std::move(fd);
  file.tensors_ = std::move(reader.tensors);
  file.metadata_ = std::move(reader.metadata);

  // Sorts pointers, which leaves tensors_ in header order.
  std::vector<const TensorInfo*> order;
  for (const auto& t : file.tensors_) order.push_back(&t);
  std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->begin < b->begin; });
  // With begins in ascending order, comparing neighbours is enough. Ranges may touch, as [0, 24)
  // and [24, 32) do, and gaps between them are accepted.
  for (std::size_t i = 1; i < order.size(); ++i) {
    if (order[i]->begin < order[i - 1]->end) {
      throw MLCoreError(path + ": tensor \"" + order[i]->name + "\" at offset " + std::to_string(order[i]->begin) +
                        " overlaps tensor \"" + order[i - 1]->name + "\"");
    }
  }
  return file;
}

// A linear search; the result points into this object's list, or is null if the name is absent or
// was filtered out.
const TensorInfo* SafeTensorsFile::find(const std::string& name) const noexcept {
  for (const auto& t : tensors_) {
    if (t.name == name) return &t;
  }
  return nullptr;
}

// A view without a copy, valid while the mapping exists. `tensor` must come from this file, as its
// offsets are not checked again.
std::span<const std::byte> SafeTensorsFile::bytes(const TensorInfo& tensor) const noexcept {
  return {data_ + tensor.begin, static_cast<std::size_t>(tensor.end - tensor.begin)};
}

// `raw` may be unaligned, hence the memcpy in each case. For other types `out` is left as it was,
// so callers must rule them out first, as toFloat does.
void widenToFloat(TensorType type, const std::byte* raw, std::size_t count, float* out) noexcept {
  if (count == 0) return;  // the sources may be null
  switch (type) {
    case TensorType::F32:
      std::memcpy(out, raw, count * 4);
      break;
    case TensorType::F16: {
      // Through aligned memory in blocks: the data may lie at any offset.
      std::uint16_t block[1024];
      // 2500 values go through in blocks of 1024, 1024 and 452.
      for (std::size_t i = 0; i < count; i += std::size(block)) {
        const std::size_t n = std::min(std::size(block), count - i);
        std::memcpy(block, raw + 2 * i, n * 2);
        halfToFloat(block, out + i, n);
      }
      break;
    }
    case TensorType::BF16:
      for (std::size_t i = 0; i < count; ++i) {
        std::uint16_t b;
        std::memcpy(&b, raw + 2 * i, 2);
        // A bfloat16 is the upper half of a float32, so the shift converts it exactly: 0x3F80
        // becomes 0x3F800000, which is 1.0.
        const std::uint32_t bits = static_cast<std::uint32_t>(b) << 16;
        std::memcpy(&out[i], &bits, 4);
      }
      break;
    case TensorType::F64:
      for (std::size_t i = 0; i < count; ++i) {
        double d;
        std::memcpy(&d, raw + 8 * i, 8);
        out[i] = static_cast<float>(d);
      }
      break;
    default:
      break;
  }
}

// Copies part of a tensor through the descriptor instead of the mapping, so an I/O error or a file
// cut short arrives as an exception rather than a signal. pread takes its own position and leaves
// the descriptor's alone.
void SafeTensorsFile::read(const TensorInfo& tensor, std::size_t offset, std::size_t length, void* into) const {
  const auto data = bytes(tensor);
  // Compares with the bytes remaining, since offset + length could wrap.
  if (offset > data.size() || length > data.size() - offset) {
    throw MLCoreError(path_ + ": bytes past the end of tensor \"" + tensor.name + "\" asked for");
  }
  // The mapping starts at byte 0 of the file, so the distance from map_ is also the file position.
  auto at = static_cast<off_t>(data.data() - map_) + static_cast<off_t>(offset);
  auto* out = static_cast<std::byte*>(into);
  while (length > 0) {
    const ssize_t n = ::pread(fd_.get(), out, length, at);
    if (n < 0 && errno == EINTR) continue;
    // Zero means end of file while bytes are still due; without this test the loop would not end.
    if (n <= 0) {
      throw MLCoreError(path_ + ": cannot read tensor \"" + tensor.name + "\": " +
                        (n < 0 ? std::string(std::strerror(errno)) : std::string("the file is shorter than when it was opened")));
    }
    // pread may deliver less than asked for, so the loop carries on from where it stopped.
    out += n;
    at += n;
    length -= static_cast<std::size_t>(n);
  }
}

// Integer and boolean tensors are refused here because widenToFloat would leave the zeros of `out`
// in place without any error.
std::vector<float> SafeTensorsFile::toFloat(const TensorInfo& tensor) const {
  if (tensor.type != TensorType::F32 && tensor.type != TensorType::F16 && tensor.type != TensorType::BF16 &&
      tensor.type != TensorType::F64) {
    throw MLCoreError(path_ + ": tensor \"" + tensor.name + "\" has dtype " + std::string(toString(tensor.type)) +
                      ", not a floating-point type");
  }
  std::vector<float> out(static_cast<std::size_t>(tensor.count()));
  widenToFloat(tensor.type, bytes(tensor).data(), out.size(), out.data());
  return out;
}

// The size must match the shape: F32 with shape [2, 3] needs 24 bytes. The bytes are moved in and
// held in memory until write().
void SafeTensorsWriter::add(std::string name, TensorType type, std::vector<std::int64_t> shape, std::vector<std::byte> data) {
  std::uint64_t count = 1;
  for (auto d : shape) count *= static_cast<std::uint64_t>(d);
  if (count * elementSize(type) != data.size()) {
    throw MLCoreError("Tensor \"" + name + "\": " + std::to_string(data.size()) + " bytes do not match its shape");
  }
  entries_.push_back({std::move(name), type, std::move(shape), std::move(data)});
}

// Copies the values, so the caller's buffer is free again on return. If a dimension is 0, `values`
// is not read.
void SafeTensorsWriter::addFloat32(std::string name, std::vector<std::int64_t> shape, const float* values) {
  std::uint64_t count = 1;
  for (auto d : shape) count *= static_cast<std::uint64_t>(d);
  std::vector<std::byte> data(count * 4);
  if (!data.empty()) std::memcpy(data.data(), values, data.size());
  add(std::move(name), TensorType::F32, std::move(shape), std::move(data));
}

void SafeTensorsWriter::write(const std::string& path) const {
  Json header = Json::object();
  std::uint64_t offset = 0;
  // Offsets are handed out in the order of entries_, and the data loop below must follow the same
  // order. Entries of 24 and 8 bytes get [0, 24] and [24, 32].
  for (const auto& e : entries_) {
    header[e.name] = {{"dtype", std::string(toString(e.type))}, {"shape", e.shape}, {"data_offsets", {offset, offset + e.data.size()}}};
    offset += e.data.size();
  }
  if (!metadata_.empty()) header["__metadata__"] = metadata_;
  std::string text = header.dump();
  // Trailing spaces are valid JSON whitespace and count towards the length, so the data starts at
  // a multiple of 8: a text of 130 bytes gets 6 and becomes 136. The outer % 8 adds none when the
  // text already fits.
  text.append((8 - text.size() % 8) % 8, ' ');
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw MLCoreError(path + ": cannot create");
  std::uint64_t n = text.size();
  char length[8];
  // Lowest byte first on any host, as open() reads it.
  for (int i = 0; i < 8; ++i) length[i] = static_cast<char>((n >> (8 * i)) & 0xff);
  out.write(length, 8);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  for (const auto& e : entries_) out.write(reinterpret_cast<const char*>(e.data.data()), static_cast<std::streamsize>(e.data.size()));
  // Flushing first brings failures of buffered writes into the stream's state before it is tested.
  // On an error the partly written file stays at the path.
  out.flush();
  if (!out) throw MLCoreError(path + ": write failed");
}

}  // namespace platform::mlcore
