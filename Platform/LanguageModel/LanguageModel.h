#pragma once
// An on-device language model that answers text prompts.

#include <stdexcept>
#include <string>

namespace platform::languagemodel {

// Why a model cannot answer.
enum class Unavailability {
  deviceNotEligible = 1,  // no on-device model exists for this machine
  modelNotReady = 2,      // a model exists but is not installed or loaded
};

class LanguageModelError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class LanguageModel {
 public:
  virtual ~LanguageModel() = default;
  virtual bool isAvailable() const = 0;
  // Answers one prompt with default generation options, blocking the calling
  // thread. Throws LanguageModelError when the model cannot answer.
  virtual std::string respond(const std::string& prompt) = 0;
};

}  // namespace platform::languagemodel
