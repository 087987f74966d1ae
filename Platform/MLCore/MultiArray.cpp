/*
 * Implements arrays whose copies share one reference-counted storage block, zeroed on creation and
 * freed or kept for reuse when the last copy goes. Creation checks the shape, computes the strides
 * and then takes a block, from a process-wide pool of released ones if a block of equal size is
 * there. Each storage carries an id and a change counter, shared by the copies that refer to it.
 * Writers get their pointer through a call that raises the counter, which lets a reader notice
 * that the contents may have changed.
 */
#include "Platform/MLCore/MultiArray.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <limits>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

#include <unistd.h>

#include "Platform/MLCore/Float16.h"
#include "Platform/MLCore/MLCoreError.h"

namespace platform::mlcore {

namespace {
// Starts at 1 because storageId() returns 0 for an array without storage.
std::atomic<std::uint64_t> nextStorageId{1};
constexpr std::size_t kAlignment = 64;

// The storage of released large arrays, kept for the next array of the same
// size: a live stream makes the same few large arrays every pass (features,
// encoder output, decoder caches), and fresh memory costs a page fault per
// page each time. Bounded, oldest out first.
class ReleasedBlocks {
 public:
  // Blocks below 128 KiB bypass the pool in both take() and give(). A float32 array of shape [1,
  // 80, 1, 3000] needs 960000 bytes and so takes part.
  static constexpr std::size_t kSmallest = std::size_t(128) << 10;
  static constexpr std::size_t kHeld = std::size_t(16) << 20;

  static ReleasedBlocks& shared() {
    static ReleasedBlocks* blocks = new ReleasedBlocks;  // never destroyed: arrays may outlive statics
    return *blocks;
  }

  // Only an exact size matches, which works because Storage passes its rounded size both here and
  // to give(). The block leaves the list under the lock, so two threads cannot receive the same
  // one. Its old contents are still in it.
  void* take(std::size_t bytes) {
    if (bytes < kSmallest) return nullptr;
    std::lock_guard lock(mutex_);
    for (auto it = blocks_.begin(); it != blocks_.end(); ++it) {
      if (it->second == bytes) {
        void* p = it->first;
        held_ -= bytes;
        blocks_.erase(it);
        return p;
      }
    }
    return nullptr;
  }

  void give(void* p, std::size_t bytes) {
    // A block above 16 MiB could not stay within the bound even alone, and would push out all the
    // others first.
    if (bytes < kSmallest || bytes > kHeld) return std::free(p);
    std::vector<void*> evicted;
    {
      std::lock_guard lock(mutex_);
      blocks_.emplace_back(p, bytes);
      held_ += bytes;
      // With 10 MiB held, giving 8 MiB makes 18, so the 10 MiB block goes and 8 remain. The block
      // just added always stays, since it fits the bound by itself.
      while (held_ > kHeld) {
        evicted.push_back(blocks_.front().first);
        held_ -= blocks_.front().second;
        blocks_.pop_front();
      }
    }
    // Freed after the lock is released, so other threads do not wait on the allocator.
    for (void* e : evicted) std::free(e);
  }

 private:
  std::mutex mutex_;
  std::deque<std::pair<void*, std::size_t>> blocks_;
  std::size_t held_ = 0;
};

}  // namespace

struct MultiArray::Storage {
  // Rounds the size up to a multiple of 64, as aligned_alloc expects: 100 becomes 128, and 0
  // becomes 64. In the body, plain `bytes` is the requested size and this->bytes the rounded one.
  // The id needs only to be unique, so relaxed order is enough.
  explicit Storage(std::size_t bytes)
      : bytes((bytes + kAlignment - 1) / kAlignment * kAlignment + (bytes == 0 ? kAlignment : 0)),
        id(nextStorageId.fetch_add(1, std::memory_order_relaxed)) {
    data = ReleasedBlocks::shared().take(this->bytes);
    if (!data) data = std::aligned_alloc(kAlignment, this->bytes);
    if (!data) throw MLCoreError("Cannot allocate " + std::to_string(bytes) + " bytes for a multi-array");
    // Needed for both sources: a pooled block holds its former array's values, and aligned_alloc
    // does not clear memory.
    std::memset(data, 0, this->bytes);
  }
  ~Storage() { ReleasedBlocks::shared().give(data, bytes); }
  Storage(const Storage&) = delete;
  Storage& operator=(const Storage&) = delete;

  void* data = nullptr;
  std::size_t bytes;
  std::uint64_t id;
  std::atomic<std::uint64_t> version{0};
};

std::string_view toString(DataType type) noexcept {
  switch (type) {
    case DataType::float16: return "float16";
    case DataType::float32: return "float32";
    case DataType::float64: return "float64";
    case DataType::int32: return "int32";
  }
  return "unknown";
}

std::size_t elementSize(DataType type) noexcept {
  switch (type) {
    case DataType::float16: return 2;
    case DataType::float32: return 4;
    case DataType::float64: return 8;
    case DataType::int32: return 4;
  }
  return 0;
}

std::string MultiArray::shapeText(const std::vector<std::int64_t>& shape) {
  std::string text = "[";
  for (std::size_t i = 0; i < shape.size(); ++i) {
    if (i) text += ", ";
    text += std::to_string(shape[i]);
  }
  return text + "]";
}

MultiArray::MultiArray(std::vector<std::int64_t> shape, DataType type) : shape_(std::move(shape)), type_(type) {
  if (shape_.empty()) throw MLCoreError("A multi-array needs at least one dimension");
  std::int64_t count = 1;
  // The largest element has 8 bytes, so a count within this limit can be multiplied by any element
  // size without overflow.
  const std::int64_t limit = std::numeric_limits<std::int64_t>::max() / 8;
  for (std::int64_t d : shape_) {
    if (d <= 0) throw MLCoreError("Multi-array shape " + shapeText(shape_) + " has a dimension that is not positive");
    // Dividing the limit tests the product before it is formed, as signed overflow would be
    // undefined. The test above has already ruled out a zero divisor.
    if (count > limit / d) throw MLCoreError("Multi-array shape " + shapeText(shape_) + " is too large");
    count *= d;
  }
  count_ = count;
  // No array larger than the machine's memory: such a request can only fail
  // later, in a worse place.
  const long pages = ::sysconf(_SC_PHYS_PAGES), pageSize = ::sysconf(_SC_PAGESIZE);
  // sysconf returns -1 when it cannot tell; the check is then skipped.
  if (pages > 0 && pageSize > 0 &&
      static_cast<std::uint64_t>(count_) * elementSize(type_) > static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize)) {
    throw MLCoreError("Multi-array shape " + shapeText(shape_) + " needs more memory than this machine has");
  }
  strides_.assign(shape_.size(), 1);
  // Works from the last dimension back: [1, 80, 1, 3000] gets the strides [240000, 3000, 3000, 1].
  for (std::size_t i = shape_.size() - 1; i > 0; --i) strides_[i - 1] = strides_[i] * shape_[i];
  try {
    storage_ = std::make_shared<Storage>(static_cast<std::size_t>(count_) * elementSize(type_));
  } catch (const std::bad_alloc&) {
    throw MLCoreError("Cannot allocate a multi-array of shape " + shapeText(shape_));
  }
}

// Nothing is converted between kinds: an int32 array given the float 1.0 stays zero. The fill
// writes to the storage directly, so a new array still has version 0.
MultiArray::MultiArray(std::vector<std::int64_t> shape, DataType type, const InitialValue& initialValue)
    : MultiArray(std::move(shape), type) {
  void* p = storage_->data;
  switch (type_) {
    case DataType::float32:
      if (auto v = std::get_if<float>(&initialValue)) {
        float* f = static_cast<float*>(p);
        for (std::int64_t i = 0; i < count_; ++i) f[i] = *v;
      }
      break;
    case DataType::float16:
      if (auto v = std::get_if<float>(&initialValue)) {
        const std::uint16_t h = floatToHalf(*v);
        auto* u = static_cast<std::uint16_t*>(p);
        for (std::int64_t i = 0; i < count_; ++i) u[i] = h;
      }
      break;
    case DataType::float64:
      if (auto v = std::get_if<double>(&initialValue)) {
        double* d = static_cast<double*>(p);
        for (std::int64_t i = 0; i < count_; ++i) d[i] = *v;
      }
      break;
    case DataType::int32:
      if (auto v = std::get_if<std::int32_t>(&initialValue)) {
        auto* n = static_cast<std::int32_t*>(p);
        for (std::int64_t i = 0; i < count_; ++i) n[i] = *v;
      }
      break;
  }
}

const void* MultiArray::data() const noexcept { return storage_ ? storage_->data : nullptr; }

void* MultiArray::mutableData() noexcept {
  if (!storage_) return nullptr;
  // Counts pointers taken, not writes. Code that keeps the pointer and writes again later must
  // call this again, or a reader comparing versions will miss the change.
  storage_->version.fetch_add(1, std::memory_order_relaxed);
  return storage_->data;
}

template <class T> const T* MultiArray::dataAs() const {
  if (type_ != dataTypeOf<T>() || !storage_) {
    throw MLCoreError("Multi-array holds " + std::string(toString(type_)) + ", not " + std::string(toString(dataTypeOf<T>())));
  }
  return static_cast<const T*>(storage_->data);
}

template <class T> T* MultiArray::mutableDataAs() {
  // Checked before mutableData(), so a refused call leaves the version as it was.
  if (type_ != dataTypeOf<T>() || !storage_) {
    throw MLCoreError("Multi-array holds " + std::string(toString(type_)) + ", not " + std::string(toString(dataTypeOf<T>())));
  }
  return static_cast<T*>(mutableData());
}

// The template bodies exist only in this source file, so each element type that other files use
// must be instantiated here; a call with another type would fail to link.
template const float* MultiArray::dataAs<float>() const;
template const double* MultiArray::dataAs<double>() const;
template const std::int32_t* MultiArray::dataAs<std::int32_t>() const;
template const std::uint16_t* MultiArray::dataAs<std::uint16_t>() const;
template float* MultiArray::mutableDataAs<float>();
template double* MultiArray::mutableDataAs<double>();
template std::int32_t* MultiArray::mutableDataAs<std::int32_t>();
template std::uint16_t* MultiArray::mutableDataAs<std::uint16_t>();

// The result has float precision: a float64 is narrowed, and an int32 beyond 2^24 may be rounded,
// as 16777217 becomes 16777216.
float MultiArray::floatAt(std::int64_t index) const noexcept {
  const void* p = data();
  switch (type_) {
    case DataType::float16: return halfToFloat(static_cast<const std::uint16_t*>(p)[index]);
    case DataType::float32: return static_cast<const float*>(p)[index];
    case DataType::float64: return static_cast<float>(static_cast<const double*>(p)[index]);
    case DataType::int32: return static_cast<float>(static_cast<const std::int32_t*>(p)[index]);
  }
  return 0;
}

// Raises the version on each call, so a loop over many elements is cheaper through one
// mutableDataAs() pointer. For int32 the fraction is cut off: 2.7 stores 2 and -2.7 stores -2.
void MultiArray::setFloat(std::int64_t index, float value) noexcept {
  void* p = mutableData();
  switch (type_) {
    case DataType::float16: static_cast<std::uint16_t*>(p)[index] = floatToHalf(value); break;
    case DataType::float32: static_cast<float*>(p)[index] = value; break;
    case DataType::float64: static_cast<double*>(p)[index] = value; break;
    case DataType::int32: static_cast<std::int32_t*>(p)[index] = static_cast<std::int32_t>(value); break;
  }
}

float MultiArray::floatAt(const std::vector<std::int64_t>& indexes) const noexcept {
  std::int64_t offset = 0;
  // In an array of shape [1, 80, 1, 3000], {0, 2, 0, 5} gives 2 * 3000 + 5 = 6005. Missing
  // trailing indexes count as 0.
  for (std::size_t i = 0; i < indexes.size() && i < strides_.size(); ++i) offset += indexes[i] * strides_[i];
  return floatAt(offset);
}

void MultiArray::fillLastDimension(std::int64_t from, std::int64_t to, float value) noexcept {
  // Returns before mutableData(), so a call that writes nothing does not look like a change.
  if (from >= to || type_ != DataType::float32) return;
  float* p = static_cast<float*>(mutableData());
  const std::int64_t stride = strides_.back();
  for (std::int64_t i = from; i < to; ++i) p[i * stride] = value;
}

// The answer holds only while no other thread copies this same array object. An array without
// storage reports false.
bool MultiArray::isUniquelyReferenced() const noexcept {
  if (!storage_ || storage_.use_count() != 1) return false;
  // Pairs with the release of the other copy's destruction.
  std::atomic_thread_fence(std::memory_order_acquire);
  return true;
}

// Compare ids, not addresses: the pool can hand a released block to a new array at the same
// address, but that array's Storage draws a new id.
std::uint64_t MultiArray::storageId() const noexcept { return storage_ ? storage_->id : 0; }
std::uint64_t MultiArray::version() const noexcept {
  // The relaxed load orders no other memory; a reader on another thread needs its own
  // synchronization with the writer before it reads the elements.
  return storage_ ? storage_->version.load(std::memory_order_relaxed) : 0;
}

}  // namespace platform::mlcore
