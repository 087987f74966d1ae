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

std::size_t roundUp(std::size_t bytes, std::size_t unit) { return (bytes + unit - 1) / unit * unit; }

// Zeroed memory of its own of `length` bytes (whole pages), aligned to a
// large page and asking for large pages; null when none is left.
std::byte* mapAligned(std::size_t length, int protection, int flags) {
  void* p = ::mmap(nullptr, length + kLargePage, protection, MAP_PRIVATE | MAP_ANONYMOUS | flags, -1, 0);
  if (p == MAP_FAILED) return nullptr;
  const auto base = reinterpret_cast<std::uintptr_t>(p);
  const auto aligned = roundUp(base, kLargePage);
  if (aligned > base) ::munmap(p, aligned - base);
  if (base + kLargePage > aligned) ::munmap(reinterpret_cast<void*>(aligned + length), base + kLargePage - aligned);
  // Only a hint: without large pages the memory is the same. It holds for
  // pages made accessible later too.
  ::madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);
  return reinterpret_cast<std::byte*>(aligned);
}

std::shared_ptr<void> mapInLargePages(std::size_t bytes) {
  static const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  const std::size_t length = roundUp(bytes, page);
  std::byte* p = mapAligned(length, PROT_READ | PROT_WRITE, 0);
  if (!p) return nullptr;
  return std::shared_ptr<void>(p, [length](void* q) { ::munmap(q, length); });
}

[[noreturn]] void outOfMemory(std::size_t bytes) {
  throw MLCoreError("Cannot allocate " + std::to_string(bytes) + " bytes of model memory");
}

// Room for `bytes` and the slack that vector kernels may read past them.
std::size_t withSlack(std::size_t bytes) { return (bytes + 63) / 64 * 64 + 64; }

}  // namespace

// Address space aligned to a large page that costs no memory until a prefix
// of it is opened, in large pages; the part never opened can be given back.
// Lives as long as the last piece that lies in it.
class MemoryReservation {
 public:
  // Null when there is no address space for it.
  static std::shared_ptr<MemoryReservation> make(std::size_t bytes) {
    const std::size_t length = roundUp(bytes, kLargePage);
    // Inaccessible until opened: a system that counts every writable byte
    // against its limit counts only what is opened.
    std::byte* p = mapAligned(length, PROT_NONE, MAP_NORESERVE);
    if (!p) return nullptr;
    return std::shared_ptr<MemoryReservation>(new MemoryReservation(p, length));
  }
  ~MemoryReservation() {
    if (length_ > 0) ::munmap(base_, length_);
  }
  MemoryReservation(const MemoryReservation&) = delete;
  MemoryReservation& operator=(const MemoryReservation&) = delete;

  std::byte* base() const noexcept { return base_; }
  // Opens [0, bytes) (whole large pages) for reading and writing; false
  // when the system refuses the memory.
  bool open(std::size_t bytes) noexcept {
    const std::size_t end = std::min(length_, roundUp(bytes, kLargePage));
    if (end <= opened_) return true;
    if (::mprotect(base_ + opened_, end - opened_, PROT_READ | PROT_WRITE) != 0) return false;
    opened_ = end;
    return true;
  }
  // Unmaps what was never opened: it ends on a large page's edge, so no
  // large page in use is split.
  void giveBackUnopened() noexcept {
    if (opened_ < length_) ::munmap(base_ + opened_, length_ - opened_);
    length_ = opened_;
  }

 private:
  MemoryReservation(std::byte* base, std::size_t length) : base_(base), length_(length) {}
  std::byte* base_;
  std::size_t length_;
  std::size_t opened_ = 0;
};

AlignedBuffer::AlignedBuffer(std::size_t bytes) : AlignedBuffer(bytes, true) {}

AlignedBuffer AlignedBuffer::forOverwrite(std::size_t bytes) { return AlignedBuffer(bytes, false); }

std::vector<AlignedBuffer> AlignedBuffer::inLargePages(const std::vector<std::size_t>& sizes) {
  std::size_t total = 0;
  for (const std::size_t size : sizes) total += withSlack(size);
  std::vector<AlignedBuffer> buffers;
  if (total < kLargePage) {
    for (const std::size_t size : sizes) buffers.emplace_back(size);
    return buffers;
  }
  const std::shared_ptr<void> owner = mapInLargePages(roundUp(total, kLargePage));
  if (!owner) outOfMemory(total);
  auto* at = static_cast<std::byte*>(owner.get());
  for (const std::size_t size : sizes) {
    AlignedBuffer& buffer = buffers.emplace_back();
    buffer.data_ = at;
    buffer.size_ = size;
    buffer.owner_ = owner;
    at += withSlack(size);
  }
  return buffers;
}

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
    const std::size_t size = block_ ? kBlock : std::max(kBlock, 2 * expected_);
    if (block_) block_->giveBackUnopened();
    block_ = MemoryReservation::make(size);
    if (!block_) outOfMemory(bytes);
    used_ = 0;
    left_ = size;
  }
  if (!block_->open(used_ + rounded)) outOfMemory(bytes);
  // Fresh memory is zero; each piece is handed out once.
  AlignedBuffer piece;
  piece.data_ = block_->base() + used_;
  piece.size_ = bytes;
  piece.owner_ = block_;
  used_ += rounded;
  left_ -= rounded;
  return piece;
}

ModelMemory::~ModelMemory() {
  if (block_) block_->giveBackUnopened();
}

float* ModelMemory::scratch(int slot, std::size_t floats) {
  AlignedBuffer& buffer = scratch_[slot];
  if (buffer.size() < floats * sizeof(float)) buffer = AlignedBuffer::forOverwrite(floats * sizeof(float));
  return buffer.as<float>();
}

namespace {

std::size_t tensorBytes(const SafeTensorsFile& file) {
  std::size_t bytes = 0;
  for (const auto& t : file.tensors()) bytes += static_cast<std::size_t>(t.end - t.begin);
  return bytes;
}

}  // namespace

WeightSet::WeightSet(const std::string& path) : file_(SafeTensorsFile::open(path)), memory_(tensorBytes(file_)) {}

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
