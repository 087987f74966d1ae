#pragma once
// Internal: the checked tensors of one model package, copied out of the
// mapped weight file into aligned memory owned by the network.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Platform/MLCore/SafeTensors.h"

namespace platform::mlcore {

// Aligned, owned storage for numeric data.
class AlignedBuffer {
 public:
  AlignedBuffer() = default;
  explicit AlignedBuffer(std::size_t bytes);  // zeroed; throws MLCoreError when out of memory
  void* get() const noexcept { return data_.get(); }
  std::size_t size() const noexcept { return size_; }
  template <class T> T* as() const noexcept { return static_cast<T*>(data_.get()); }

 private:
  struct Free {
    void operator()(void* p) const noexcept { std::free(p); }
  };
  std::unique_ptr<void, Free> data_;
  std::size_t size_ = 0;
};

// One weight tensor in float32 or float16.
struct Weight {
  bool isHalf = false;
  std::vector<std::int64_t> shape;
  AlignedBuffer data;
  const float* f32() const noexcept { return data.as<const float>(); }
  const std::uint16_t* f16() const noexcept { return data.as<const std::uint16_t>(); }
};

class WeightSet {
 public:
  explicit WeightSet(const std::string& path) : file_(SafeTensorsFile::open(path)) {}

  bool contains(const std::string& name) const noexcept { return file_.find(name) != nullptr; }
  // Throws as float32() does for a tensor that is missing, not floating-point
  // or of another shape; reads none of its data.
  void require(const std::string& name, const std::vector<std::int64_t>& shape) const { check(name, shape); }
  // The tensor widened to float32. Throws MLCoreError naming the tensor when
  // it is missing, of a non-float dtype or of another shape.
  Weight float32(const std::string& name, const std::vector<std::int64_t>& shape) const;
  // The tensor as stored when it is float16 or float32 (others are widened).
  Weight stored(const std::string& name, const std::vector<std::int64_t>& shape) const;
  // The tensor as float16 or float32 by choice.
  Weight as(const std::string& name, const std::vector<std::int64_t>& shape, bool half) const;
  // Whether the file's floating-point tensors are float16.
  bool isHalf() const noexcept;

 private:
  const TensorInfo& check(const std::string& name, const std::vector<std::int64_t>& shape) const;
  SafeTensorsFile file_;
};

}  // namespace platform::mlcore
