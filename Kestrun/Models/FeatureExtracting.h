#pragma once
// The feature stage: one padded 30-second window of samples to log-mel
// features. A configuration may supply its own implementation.

#include <optional>

#include "Platform/MLCore/MultiArray.h"

namespace kestrun {

class FeatureExtracting {
 public:
  virtual ~FeatureExtracting() = default;

  // Number of mel bands, or nothing when unknown.
  virtual std::optional<int> melCount() const = 0;
  // The log-mel features of `audio`. Throws on failure; may be called from
  // several threads at once.
  virtual std::optional<platform::mlcore::MultiArray> logMelSpectrogram(const platform::mlcore::MultiArray& audio) = 0;
};

}  // namespace kestrun
