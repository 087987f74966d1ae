#pragma once
// The speech layer's one error type: a failure of recognition, of the speech
// assets or of the locale reservations, with a code and a message that names
// the thing (file, locale).

#include <cstdint>
#include <stdexcept>
#include <string>

namespace platform::speech {

enum class SpeechErrorCode : std::int32_t {
  internalServiceError = 1,
  audioReadFailed = 2,
  undefinedTemplateClassName = 7,
  malformedSupplementalModel = 8,  // a custom language model or vocabulary that cannot be loaded
  missingParameter = 13,
  unsupportedLocale = 20,          // no model for the locale on this device
  assetsNotInstalled = 21,         // the model files are missing
  tooManyReservedLocales = 22,     // the reservation limit is reached
  assetStorageFailed = 23,         // the reservation list cannot be read or written
  noSpeechRecognized = 24,         // the audio ended without a recognized word
};

class SpeechError : public std::runtime_error {
 public:
  SpeechError(SpeechErrorCode code, const std::string& message) : std::runtime_error(message), code_(code) {}
  SpeechErrorCode code() const noexcept { return code_; }
  std::int32_t errorCode() const noexcept { return static_cast<std::int32_t>(code_); }
  // The text shown to people; the same as what().
  std::string localizedDescription() const { return what(); }

 private:
  SpeechErrorCode code_;
};

}  // namespace platform::speech
