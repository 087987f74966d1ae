#include "Platform/MLCore/WeightSet.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <iterator>
#include <mutex>
#include <utility>

#include "Platform/MLCore/Float16.h"
#include "Platform/MLCore/MLCoreError.h"
#include "Platform/MLCore/MultiArray.h"
#include "Platform/MLCore/ThreadPool.h"

namespace platform::mlcore {

namespace {

constexpr std::size_t kLargePage = 2u << 20;
// Blocks that ModelMemory carves kept weights out of.
constexpr std::size_t kBlock = 16u << 20;

// Zeroed memory of its own for `bytes`, aligned to a large page and asking
// for large pages; null when none is left.
std::shared_ptr<void> mapInLargePages(std::size_t bytes) {
  static const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  const std::size_t length = (bytes + page - 1) / page * page;
  void* p = ::mmap(nullptr, length + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) return nullptr;
  const auto base = reinterpret_cast<std::uintptr_t>(p);
  const auto aligned = (base + kLargePage - 1) / kLargePage * kLargePage;
  if (aligned > base) ::munmap(p, aligned - base);
  if (base + kLargePage > aligned) ::munmap(reinterpret_cast<void*>(aligned + length), base + kLargePage - aligned);
  // Only a hint: without large pages the memory is the same.
  ::madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);
  return std::shared_ptr<void>(reinterpret_cast<void*>(aligned), [length](void* q) { ::munmap(q, length); });
}

[[noreturn]] void outOfMemory(std::size_t bytes) {
  throw MLCoreError("Cannot allocate " + std::to_string(bytes) + " bytes of model memory");
}

// Room for `bytes` and the slack that vector kernels may read past them.
std::size_t withSlack(std::size_t bytes) { return (bytes + 63) / 64 * 64 + 64; }

}  // namespace

AlignedBuffer::AlignedBuffer(std::size_t bytes) : AlignedBuffer(bytes, true) {}

AlignedBuffer AlignedBuffer::forOverwrite(std::size_t bytes) { return AlignedBuffer(bytes, false); }

AlignedBuffer::AlignedBuffer(std::size_t bytes, bool zeroed) : size_(bytes) {
  const std::size_t rounded = withSlack(bytes);
  if (rounded >= kLargePage) {
    owner_ = mapInLargePages(rounded);  // zeroed by the system, page by page as it is touched
    if (!owner_) outOfMemory(bytes);
    data_ = owner_.get();
    return;
  }
  void* p = std::aligned_alloc(64, rounded);
  if (!p) outOfMemory(bytes);
  owner_ = std::shared_ptr<void>(p, std::free);
  data_ = p;
  const std::size_t from = zeroed ? 0 : bytes;
  std::memset(static_cast<std::byte*>(p) + from, 0, rounded - from);
}

AlignedBuffer::AlignedBuffer(AlignedBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)), owner_(std::move(other.owner_)) {}

AlignedBuffer& AlignedBuffer::operator=(AlignedBuffer&& other) noexcept {
  if (this != &other) {
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    owner_ = std::move(other.owner_);
  }
  return *this;
}

AlignedBuffer ModelMemory::keep(std::size_t bytes) {
  const std::size_t rounded = withSlack(bytes);
  if (rounded > kBlock / 4) return AlignedBuffer(bytes);  // in large pages of its own, zeroed by the system
  if (rounded > left_) {
    block_ = mapInLargePages(kBlock);
    if (!block_) outOfMemory(bytes);
    next_ = static_cast<std::byte*>(block_.get());
    left_ = kBlock;
  }
  // Fresh memory is zero; each piece is handed out once.
  AlignedBuffer piece;
  piece.data_ = next_;
  piece.size_ = bytes;
  piece.owner_ = block_;
  next_ += rounded;
  left_ -= rounded;
  return piece;
}

float* ModelMemory::scratch(int slot, std::size_t floats) {
  AlignedBuffer& buffer = scratch_[slot];
  if (buffer.size() < floats * sizeof(float)) buffer = AlignedBuffer::forOverwrite(floats * sizeof(float));
  return buffer.as<float>();
}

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
  Weight w;
  w.isHalf = half;
  w.shape = shape;
  w.data = memory_.keep(static_cast<std::size_t>(t.count()) * (half ? 2 : 4));
  copy(t, half, w.data.get());
  return w;
}

void WeightSet::read(const std::string& name, const std::vector<std::int64_t>& shape, bool half, void* into) const {
  copy(check(name, shape), half, into);
}

const float* WeightSet::widened(const std::string& name, const std::vector<std::int64_t>& shape, int slot) const {
  const TensorInfo& t = check(name, shape);
  float* out = memory_.scratch(slot, static_cast<std::size_t>(t.count()));
  copy(t, false, out);
  return out;
}

void WeightSet::copy(const TensorInfo& t, bool half, void* into) const {
  const auto n = static_cast<std::size_t>(t.count());
  if (n == 0) return;
  if ((half && t.type == TensorType::F16) || (!half && t.type == TensorType::F32)) {
    const std::size_t bytes = n * elementSize(t.type);
    constexpr std::size_t kPiece = 2u << 20;
    if (!pool_ || bytes < 4 * kPiece) return file_.read(t, 0, bytes, into);
    std::exception_ptr failure;
    std::mutex failed;
    pool_->parallelFor(static_cast<std::int64_t>((bytes + kPiece - 1) / kPiece), [&](std::int64_t i) {
      const std::size_t at = static_cast<std::size_t>(i) * kPiece;
      try {
        file_.read(t, at, std::min(kPiece, bytes - at), static_cast<std::byte*>(into) + at);
      } catch (...) {
        std::lock_guard lock(failed);
        if (!failure) failure = std::current_exception();
      }
    });
    if (failure) std::rethrow_exception(failure);
    return;
  }
  // Converted in blocks as they are read.
  const std::size_t size = elementSize(t.type);
  alignas(64) std::byte raw[16384];
  float block[std::size(raw) / 2];
  const std::size_t step = std::size(raw) / size;
  for (std::size_t i = 0; i < n; i += step) {
    const std::size_t m = std::min(step, n - i);
    file_.read(t, i * size, m * size, raw);
    if (half) {
      widenToFloat(t.type, raw, m, block);
      floatToHalf(block, static_cast<std::uint16_t*>(into) + i, m);
    } else {
      widenToFloat(t.type, raw, m, static_cast<float*>(into) + i);
    }
  }
}

bool WeightSet::isHalf() const noexcept {
  for (const auto& t : file_.tensors()) {
    if (t.type == TensorType::F16) return true;
    if (t.type == TensorType::F32) return false;
  }
  return false;
}

}  // namespace platform::mlcore
