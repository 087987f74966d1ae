#include "Platform/MLCore/SafeTensors.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "Platform/MLCore/Float16.h"
#include "Platform/MLCore/MLCoreError.h"
#include "Platform/System/FileDescriptor.h"

namespace platform::mlcore {

namespace {

using Json = nlohmann::ordered_json;
constexpr std::uint64_t kMaxHeaderBytes = 100u << 20;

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

std::int64_t TensorInfo::count() const noexcept {
  std::int64_t n = 1;
  for (auto d : shape) n *= d;
  return n;
}

SafeTensorsFile::SafeTensorsFile(SafeTensorsFile&& other) noexcept { *this = std::move(other); }

SafeTensorsFile& SafeTensorsFile::operator=(SafeTensorsFile&& other) noexcept {
  if (this != &other) {
    if (map_) ::munmap(const_cast<std::byte*>(map_), mapSize_);
    path_ = std::move(other.path_);
    map_ = std::exchange(other.map_, nullptr);
    mapSize_ = std::exchange(other.mapSize_, 0);
    data_ = std::exchange(other.data_, nullptr);
    tensors_ = std::move(other.tensors_);
    metadata_ = std::move(other.metadata_);
  }
  return *this;
}

SafeTensorsFile::~SafeTensorsFile() {
  if (map_) ::munmap(const_cast<std::byte*>(map_), mapSize_);
}

SafeTensorsFile SafeTensorsFile::open(const std::string& path) {
  SafeTensorsFile file;
  file.path_ = path;
  // Non-blocking, so that a named pipe or a device at the path is refused
  // below instead of waiting for a writer; no effect on a regular file.
  const platform::system::FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) throw MLCoreError(path + ": cannot open: " + std::strerror(errno));
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) throw MLCoreError(path + ": not a regular file");
  const std::uint64_t size = static_cast<std::uint64_t>(st.st_size);
  if (size < 8) throw MLCoreError(path + ": file of " + std::to_string(size) + " bytes is too short for a header");
  void* map = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd.get(), 0);
  if (map == MAP_FAILED) throw MLCoreError(path + ": cannot map: " + std::strerror(errno));
  file.map_ = static_cast<const std::byte*>(map);
  file.mapSize_ = size;

  std::uint64_t headerLength = 0;
  for (int i = 7; i >= 0; --i) headerLength = (headerLength << 8) | static_cast<std::uint8_t>(file.map_[i]);
  if (headerLength > size - 8 || headerLength > kMaxHeaderBytes) {
    throw MLCoreError(path + ": header length " + std::to_string(headerLength) + " exceeds the file (" +
                      std::to_string(size) + " bytes)");
  }
  const std::uint64_t dataSize = size - 8 - headerLength;
  file.data_ = file.map_ + 8 + headerLength;

  Json header;
  try {
    header = Json::parse(reinterpret_cast<const char*>(file.map_ + 8), reinterpret_cast<const char*>(file.data_));
  } catch (const std::exception& e) {
    throw MLCoreError(path + ": header is not valid JSON: " + e.what());
  }
  if (!header.is_object()) throw MLCoreError(path + ": header is not a JSON object");

  for (const auto& [name, entry] : header.items()) {
    if (name == "__metadata__") {
      if (!entry.is_object()) throw MLCoreError(path + ": __metadata__ is not an object");
      for (const auto& [k, v] : entry.items()) {
        if (!v.is_string()) throw MLCoreError(path + ": metadata \"" + k + "\" is not a string");
        file.metadata_[k] = v.get<std::string>();
      }
      continue;
    }
    const std::string where = path + ": tensor \"" + name + "\"";
    if (!entry.is_object()) throw MLCoreError(where + " is not an object");
    if (!entry.contains("dtype") || !entry["dtype"].is_string()) throw MLCoreError(where + " has no dtype");
    auto type = tensorTypeNamed(entry["dtype"].get<std::string>());
    if (!type) throw MLCoreError(where + " has the unknown dtype \"" + entry["dtype"].get<std::string>() + "\"");
    if (!entry.contains("shape") || !entry["shape"].is_array()) throw MLCoreError(where + " has no shape");
    if (!entry.contains("data_offsets") || !entry["data_offsets"].is_array() || entry["data_offsets"].size() != 2) {
      throw MLCoreError(where + " has no pair of data_offsets");
    }
    TensorInfo info;
    info.name = name;
    info.type = *type;
    std::uint64_t count = 1;
    for (const auto& d : entry["shape"]) {
      if (!d.is_number_unsigned()) throw MLCoreError(where + " has a shape entry that is not a non-negative integer");
      const std::uint64_t v = d.get<std::uint64_t>();
      if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) || (v != 0 && count > (1ull << 62) / v)) {
        throw MLCoreError(where + " has a shape too large");
      }
      count *= v;
      info.shape.push_back(static_cast<std::int64_t>(v));
    }
    const auto& offsets = entry["data_offsets"];
    if (!offsets[0].is_number_unsigned() || !offsets[1].is_number_unsigned()) {
      throw MLCoreError(where + " has data_offsets that are not non-negative integers");
    }
    info.begin = offsets[0].get<std::uint64_t>();
    info.end = offsets[1].get<std::uint64_t>();
    if (info.begin > info.end || info.end > dataSize) {
      throw MLCoreError(where + " has data offsets [" + std::to_string(info.begin) + ", " + std::to_string(info.end) +
                        ") outside the " + std::to_string(dataSize) + " bytes of data");
    }
    if (count > std::numeric_limits<std::uint64_t>::max() / elementSize(info.type)) {
      throw MLCoreError(where + " has a shape too large");
    }
    const std::uint64_t bytes = count * elementSize(info.type);
    if (info.end - info.begin != bytes) {
      throw MLCoreError(where + " holds " + std::to_string(info.end - info.begin) + " bytes at offset " +
                        std::to_string(info.begin) + ", its shape and dtype need " + std::to_string(bytes));
    }
    file.tensors_.push_back(std::move(info));
  }

  std::vector<const TensorInfo*> order;
  for (const auto& t : file.tensors_) order.push_back(&t);
  std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->begin < b->begin; });
  for (std::size_t i = 1; i < order.size(); ++i) {
    if (order[i]->begin < order[i - 1]->end) {
      throw MLCoreError(path + ": tensor \"" + order[i]->name + "\" at offset " + std::to_string(order[i]->begin) +
                        " overlaps tensor \"" + order[i - 1]->name + "\"");
    }
  }
  return file;
}

const TensorInfo* SafeTensorsFile::find(const std::string& name) const noexcept {
  for (const auto& t : tensors_) {
    if (t.name == name) return &t;
  }
  return nullptr;
}

std::span<const std::byte> SafeTensorsFile::bytes(const TensorInfo& tensor) const noexcept {
  return {data_ + tensor.begin, static_cast<std::size_t>(tensor.end - tensor.begin)};
}

std::vector<float> SafeTensorsFile::toFloat(const TensorInfo& tensor) const {
  const auto raw = bytes(tensor);
  const auto n = static_cast<std::size_t>(tensor.count());
  std::vector<float> out(n);
  // An empty vector's data() may be null, which memcpy must never be given.
  switch (tensor.type) {
    case TensorType::F32:
      if (n > 0) std::memcpy(out.data(), raw.data(), n * 4);
      break;
    case TensorType::F16: {
      if (n == 0) break;
      std::vector<std::uint16_t> h(n);
      std::memcpy(h.data(), raw.data(), n * 2);
      halfToFloat(h.data(), out.data(), n);
      break;
    }
    case TensorType::BF16:
      for (std::size_t i = 0; i < n; ++i) {
        std::uint16_t b;
        std::memcpy(&b, raw.data() + 2 * i, 2);
        const std::uint32_t bits = static_cast<std::uint32_t>(b) << 16;
        std::memcpy(&out[i], &bits, 4);
      }
      break;
    case TensorType::F64:
      for (std::size_t i = 0; i < n; ++i) {
        double d;
        std::memcpy(&d, raw.data() + 8 * i, 8);
        out[i] = static_cast<float>(d);
      }
      break;
    default:
      throw MLCoreError(path_ + ": tensor \"" + tensor.name + "\" has dtype " + std::string(toString(tensor.type)) +
                        ", not a floating-point type");
  }
  return out;
}

void SafeTensorsWriter::add(std::string name, TensorType type, std::vector<std::int64_t> shape, std::vector<std::byte> data) {
  std::uint64_t count = 1;
  for (auto d : shape) count *= static_cast<std::uint64_t>(d);
  if (count * elementSize(type) != data.size()) {
    throw MLCoreError("Tensor \"" + name + "\": " + std::to_string(data.size()) + " bytes do not match its shape");
  }
  entries_.push_back({std::move(name), type, std::move(shape), std::move(data)});
}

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
  for (const auto& e : entries_) {
    header[e.name] = {{"dtype", std::string(toString(e.type))}, {"shape", e.shape}, {"data_offsets", {offset, offset + e.data.size()}}};
    offset += e.data.size();
  }
  if (!metadata_.empty()) header["__metadata__"] = metadata_;
  std::string text = header.dump();
  text.append((8 - text.size() % 8) % 8, ' ');
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw MLCoreError(path + ": cannot create");
  std::uint64_t n = text.size();
  char length[8];
  for (int i = 0; i < 8; ++i) length[i] = static_cast<char>((n >> (8 * i)) & 0xff);
  out.write(length, 8);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  for (const auto& e : entries_) out.write(reinterpret_cast<const char*>(e.data.data()), static_cast<std::streamsize>(e.data.size()));
  out.flush();
  if (!out) throw MLCoreError(path + ": write failed");
}

}  // namespace platform::mlcore
