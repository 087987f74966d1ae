/*
 * Carries a failure as a case to branch on and, through std::runtime_error, as text from what();
 * both come from the one value given to the constructor.
 */
#pragma once
// Failures of the spoken-word transcriber. The message is the case's name
// ("localeNotSupported"), which is also what is written where one is logged.

#include <stdexcept>

namespace sayline {

class TranscriptionError : public std::runtime_error {
 public:
  enum class Case {
    couldNotDownloadModel = 1,
    failedToSetupRecognitionStream = 2,
    invalidAudioDataType = 3,
    localeNotSupported = 4,
    noInternetForModelDownload = 5,
    audioFilePathNotFound = 6,
  };

  // caseName is static, so it can supply the base class's message before kind_ is initialised.
  explicit TranscriptionError(Case kind) : std::runtime_error(caseName(kind)), kind_(kind) {}
  Case kind() const noexcept { return kind_; }
  friend bool operator==(const TranscriptionError& a, const TranscriptionError& b) { return a.kind_ == b.kind_; }

  static const char* caseName(Case kind) noexcept {
    switch (kind) {
      case Case::couldNotDownloadModel: return "couldNotDownloadModel";
      case Case::failedToSetupRecognitionStream: return "failedToSetupRecognitionStream";
      case Case::invalidAudioDataType: return "invalidAudioDataType";
      case Case::localeNotSupported: return "localeNotSupported";
      case Case::noInternetForModelDownload: return "noInternetForModelDownload";
      case Case::audioFilePathNotFound: return "audioFilePathNotFound";
    }
    // Reached only by a value outside the enumerators: static_cast<Case>(7) gets this text, while
    // kind() still returns 7.
    return "invalidAudioDataType";
  }

 private:
  Case kind_;
};

}  // namespace sayline
