#pragma once
// The encoder stage: log-mel features to encoder embeddings. A configuration
// may supply its own implementation.

#include <optional>

#include "Platform/MLCore/MultiArray.h"

namespace kestrun {

class AudioEncoding {
 public:
  virtual ~AudioEncoding() = default;

  // Width of one embedding, or nothing when unknown.
  virtual std::optional<int> embedSize() const = 0;
  // The embeddings of `features`. Throws on failure; may be called from
  // several threads at once.
  virtual std::optional<platform::mlcore::MultiArray> encodeFeatures(const platform::mlcore::MultiArray& features) = 0;
};

}  // namespace kestrun
