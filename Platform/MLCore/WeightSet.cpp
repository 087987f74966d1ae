#include "Platform/MLCore/WeightSet.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>

#include "Platform/MLCore/Float16.h"
#include "Platform/MLCore/MLCoreError.h"
#include "Platform/MLCore/MultiArray.h"

namespace platform::mlcore {

AlignedBuffer::AlignedBuffer(std::size_t bytes) : size_(bytes) {
  const std::size_t rounded = (bytes + 63) / 64 * 64 + 64;
  void* p = std::aligned_alloc(64, rounded);
  if (!p) throw MLCoreError("Cannot allocate " + std::to_string(bytes) + " bytes of model memory");
  std::memset(p, 0, rounded);
  data_.reset(p);
}

namespace {

// Lets the system drop the mapped file pages that lie wholly inside `bytes`
// once they are copied out, so that a model's load does not hold both the
// file and its copy in memory. They would be read from the file again.
void dropPages(std::span<const std::byte> bytes) noexcept {
  static const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto begin = (reinterpret_cast<std::uintptr_t>(bytes.data()) + page - 1) / page * page;
  const auto end = (reinterpret_cast<std::uintptr_t>(bytes.data()) + bytes.size()) / page * page;
  if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
}

}  // namespace

const TensorInfo& WeightSet::check(const std::string& name, const std::vector<std::int64_t>& shape) const {
  const TensorInfo* t = file_.find(name);
  if (!t) throw MLCoreError(file_.path() + ": missing tensor \"" + name + "\"");
  if (t->shape != shape) {
    throw MLCoreError(file_.path() + ": tensor \"" + name + "\" has shape " + MultiArray::shapeText(t->shape) +
                      ", expected " + MultiArray::shapeText(shape));
  }
  if (t->type != TensorType::F32 && t->type != TensorType::F16 && t->type != TensorType::BF16 && t->type != TensorType::F64) {
    throw MLCoreError(file_.path() + ": tensor \"" + name + "\" has dtype " + std::string(toString(t->type)) +
                      ", expected a floating-point type");
  }
  return *t;
}

Weight WeightSet::float32(const std::string& name, const std::vector<std::int64_t>& shape) const { return as(name, shape, false); }

Weight WeightSet::stored(const std::string& name, const std::vector<std::int64_t>& shape) const {
  const TensorInfo& t = check(name, shape);
  return as(name, shape, t.type == TensorType::F16);
}

Weight WeightSet::as(const std::string& name, const std::vector<std::int64_t>& shape, bool half) const {
  const TensorInfo& t = check(name, shape);
  const auto n = static_cast<std::size_t>(t.count());
  Weight w;
  w.isHalf = half;
  w.shape = shape;
  w.data = AlignedBuffer(n * (half ? 2 : 4));
  const auto raw = file_.bytes(t);
  if (n == 0) return w;  // nothing to copy, and the sources may be null
  if (half && t.type == TensorType::F16) {
    std::memcpy(w.data.get(), raw.data(), n * 2);
  } else if (!half && t.type == TensorType::F32) {
    std::memcpy(w.data.get(), raw.data(), n * 4);
  } else {
    std::vector<float> f = file_.toFloat(t);
    if (half) {
      floatToHalf(f.data(), w.data.as<std::uint16_t>(), n);
    } else {
      std::memcpy(w.data.get(), f.data(), n * 4);
    }
  }
  dropPages(raw);
  return w;
}

bool WeightSet::isHalf() const noexcept {
  for (const auto& t : file_.tensors()) {
    if (t.type == TensorType::F16) return true;
    if (t.type == TensorType::F32) return false;
  }
  return false;
}

}  // namespace platform::mlcore
