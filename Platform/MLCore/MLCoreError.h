#pragma once
// The one error type of the model runtime. Every failure of array creation,
// model loading, weight reading or prediction throws an MLCoreError whose
// message names the thing at fault (file, tensor, feature, offset).

#include <stdexcept>
#include <string>

namespace platform::mlcore {

class MLCoreError : public std::runtime_error {
 public:
  explicit MLCoreError(const std::string& message) : std::runtime_error(message) {}
};

// A prediction ended early because its caller cancelled it (PredictionOptions).
class PredictionCancelled : public MLCoreError {
 public:
  PredictionCancelled() : MLCoreError("prediction cancelled") {}
};

}  // namespace platform::mlcore
