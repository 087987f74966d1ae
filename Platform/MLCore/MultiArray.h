#pragma once
// An n-dimensional numeric array: shape, per-dimension strides (in elements),
// an element type and contiguous storage. Copies share the storage (reference
// semantics), so a model output handed around is never copied.
//
// Thread safety: the array itself carries no lock; two threads may read one
// array, but a writer must be the only user while it writes.
// Failure: creation throws MLCoreError (bad shape, size overflow, no memory);
// nothing aborts the process.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace platform::mlcore {

enum class DataType { float16, float32, float64, int32 };

std::string_view toString(DataType type) noexcept;  // "float16", ...
std::size_t elementSize(DataType type) noexcept;

// The initial value of a new array. An array takes only a value of its own
// kind: float32 and float16 arrays a float, float64 arrays a double, int32
// arrays an int32_t. Any other value leaves the array zeroed.
using InitialValue = std::variant<std::monostate, float, double, std::int32_t>;

class MultiArray {
 public:
  // An empty array with no storage (shape {}, count 0).
  MultiArray() = default;

  // A new contiguous, zero-filled array. Every dimension must be positive.
  MultiArray(std::vector<std::int64_t> shape, DataType type);
  // A new array with every element set from `initialValue` (see InitialValue).
  MultiArray(std::vector<std::int64_t> shape, DataType type, const InitialValue& initialValue);

  DataType dataType() const noexcept { return type_; }
  const std::vector<std::int64_t>& shape() const noexcept { return shape_; }
  const std::vector<std::int64_t>& strides() const noexcept { return strides_; }
  std::int64_t count() const noexcept { return count_; }
  std::size_t byteCount() const noexcept { return static_cast<std::size_t>(count_) * elementSize(type_); }
  bool isEmpty() const noexcept { return !storage_; }
  // True when no other array shares this storage; the last writer through
  // another copy then happens-before the caller's next access.
  bool isUniquelyReferenced() const noexcept;

  // Raw storage. mutableData() marks the contents changed (see version()).
  const void* data() const noexcept;
  void* mutableData() noexcept;

  // Typed storage; throws MLCoreError when T does not match the element type
  // (std::uint16_t stands for float16).
  template <class T> const T* dataAs() const;
  template <class T> T* mutableDataAs();

  // One element by flat (storage-order) index, converted to or from float.
  // REQUIRES: 0 <= index < count().
  float floatAt(std::int64_t index) const noexcept;
  void setFloat(std::int64_t index, float value) noexcept;
  // Element by multi-index through the strides. REQUIRES: valid indexes.
  float floatAt(const std::vector<std::int64_t>& indexes) const noexcept;

  // Sets elements [from, to) of the last dimension of a [1, 1, N] float32
  // array. REQUIRES: that shape and from <= to <= N; from == to writes nothing.
  void fillLastDimension(std::int64_t from, std::int64_t to, float value) noexcept;

  // Identity of the storage (never reused in a process) and a counter that
  // grows each time mutableData() is taken: together they tell a model that an
  // input it derived data from has not changed since.
  std::uint64_t storageId() const noexcept;
  std::uint64_t version() const noexcept;

  // The shape as "[1, 80, 1, 3000]".
  static std::string shapeText(const std::vector<std::int64_t>& shape);

 private:
  struct Storage;
  std::vector<std::int64_t> shape_;
  std::vector<std::int64_t> strides_;
  std::int64_t count_ = 0;
  DataType type_ = DataType::float32;
  std::shared_ptr<Storage> storage_;
};

template <class T> constexpr DataType dataTypeOf();
template <> constexpr DataType dataTypeOf<float>() { return DataType::float32; }
template <> constexpr DataType dataTypeOf<double>() { return DataType::float64; }
template <> constexpr DataType dataTypeOf<std::int32_t>() { return DataType::int32; }
template <> constexpr DataType dataTypeOf<std::uint16_t>() { return DataType::float16; }

}  // namespace platform::mlcore
