/*
 * Turns element indexes into storage offsets for writing, and checks the shape of logits. A caller
 * that needs the [1, 1, V] layout runs logitsVocabularySize first, since fillElements accepts
 * other shapes too.
 */
#include "Kestrun/Decoding/LogitsFiltering.h"

#include <algorithm>

#include "Kestrun/Core/WhisperError.h"

namespace kestrun {

std::size_t fillElements(MultiArray& array, std::span<const LogitsIndex> indexes, float value) {
  if (array.isEmpty() || indexes.empty()) return 0;
  const auto& shape = array.shape();
  const auto& strides = array.strides();
  const std::size_t dims = std::min<std::size_t>(3, strides.size());
  std::size_t written = 0;
  for (const LogitsIndex& index : indexes) {
    std::int64_t offset = 0;
    bool inside = true;
    // Bounds are checked per dimension, because an entry too large for one could still give an
    // offset inside the array. With strides [V, V, 1], index [0, 0, 7] gives offset 7.
    for (std::size_t d = 0; d < dims; ++d) {
      if (index[d] < 0 || index[d] >= shape[d]) {
        inside = false;
        break;
      }
      offset += index[d] * strides[d];
    }
    if (!inside) continue;
    array.setFloat(offset, value);
    ++written;
  }
  return written;
}

std::int64_t logitsVocabularySize(const MultiArray& logits) {
  const auto& shape = logits.shape();
  if (logits.isEmpty() || logits.dataType() != platform::mlcore::DataType::float32 || shape.size() != 3 ||
      shape[0] != 1 || shape[1] != 1) {
    throw WhisperError::decodingFailed("Logits must be a [1, 1, V] array of 32-bit floats, not " +
                                       std::string(platform::mlcore::toString(logits.dataType())) + " " +
                                       MultiArray::shapeText(shape));
  }
  return shape[2];
}

}  // namespace kestrun
