#pragma once
// A typed copy of a multi-array: its shape and its elements in row-major
// order. std::uint16_t elements are 16-bit floats (their bit patterns).

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "Platform/MLCore/Float16.h"
#include "Platform/MLCore/MultiArray.h"

namespace kestrun {

template <class T>
struct ShapedArray {
  std::vector<std::int64_t> shape;
  std::vector<T> scalars;

  // A new contiguous multi-array of T's element type holding the scalars.
  // Throws platform::mlcore::MLCoreError for a bad shape and
  // std::invalid_argument when the scalar count does not match it.
  platform::mlcore::MultiArray toMultiArray() const {
    platform::mlcore::MultiArray array(shape, platform::mlcore::dataTypeOf<T>());
    if (static_cast<std::int64_t>(scalars.size()) != array.count()) {
      throw std::invalid_argument("ShapedArray: " + std::to_string(scalars.size()) + " scalars for the shape " +
                                  platform::mlcore::MultiArray::shapeText(shape));
    }
    T* out = array.mutableDataAs<T>();
    for (std::size_t i = 0; i < scalars.size(); ++i) out[i] = scalars[i];
    return array;
  }
};

// The elements of any multi-array as 16-bit floats, in index order.
inline ShapedArray<std::uint16_t> halfShapedArray(const platform::mlcore::MultiArray& array) {
  ShapedArray<std::uint16_t> result;
  result.shape = array.shape();
  result.scalars.reserve(static_cast<std::size_t>(array.count()));
  const auto& shape = array.shape();
  std::vector<std::int64_t> index(shape.size(), 0);
  for (std::int64_t n = 0; n < array.count(); ++n) {
    result.scalars.push_back(platform::mlcore::floatToHalf(array.floatAt(index)));
    for (std::size_t d = shape.size(); d-- > 0;) {
      if (++index[d] < shape[d]) break;
      index[d] = 0;
    }
  }
  return result;
}

}  // namespace kestrun
