#pragma once
// Key/value cache contents handed between the text decoder and its callers:
// one step's cache updates, a prefill's caches, or the decoder's state after
// a window. The arrays share storage with their source (no copies).

#include <optional>

#include "Platform/MLCore/MultiArray.h"

namespace kestrun {

struct DecodingCache {
  std::optional<platform::mlcore::MultiArray> keyCache;    // [1, E, 1, n]
  std::optional<platform::mlcore::MultiArray> valueCache;  // [1, E, 1, n]
  std::optional<platform::mlcore::MultiArray> alignmentWeights;
};

}  // namespace kestrun
