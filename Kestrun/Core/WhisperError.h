#pragma once
// The engine's one error type. Every engine operation that fails for a reason
// of its own throws a WhisperError carrying one of the messages below.

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace kestrun {

class WhisperError : public std::exception {
 public:
  enum class Kind {
    tokenizerUnavailable,
    modelsUnavailable,
    prefillFailed,
    audioProcessingFailed,
    decodingLogitsFailed,
    segmentingFailed,
    loadAudioFailed,
    prepareDecoderInputsFailed,
    transcriptionFailed,
    decodingFailed,
    microphoneUnavailable,
  };

  WhisperError(Kind kind, std::string message) : kind_(kind), message_(std::move(message)) {}

  static WhisperError tokenizerUnavailable(std::string message = "Tokenizer is unavailable") { return {Kind::tokenizerUnavailable, std::move(message)}; }
  static WhisperError modelsUnavailable(std::string message = "Models are unavailable") { return {Kind::modelsUnavailable, std::move(message)}; }
  static WhisperError prefillFailed(std::string message = "") { return {Kind::prefillFailed, std::move(message)}; }
  static WhisperError audioProcessingFailed(std::string message) { return {Kind::audioProcessingFailed, std::move(message)}; }
  static WhisperError decodingLogitsFailed(std::string message = "Unable to decode logits") { return {Kind::decodingLogitsFailed, std::move(message)}; }
  static WhisperError segmentingFailed(std::string message) { return {Kind::segmentingFailed, std::move(message)}; }
  static WhisperError loadAudioFailed(std::string message) { return {Kind::loadAudioFailed, std::move(message)}; }
  static WhisperError prepareDecoderInputsFailed(std::string message) { return {Kind::prepareDecoderInputsFailed, std::move(message)}; }
  static WhisperError transcriptionFailed(std::string message) { return {Kind::transcriptionFailed, std::move(message)}; }
  static WhisperError decodingFailed(std::string message = "Decoding failed") { return {Kind::decodingFailed, std::move(message)}; }
  static WhisperError microphoneUnavailable(std::string message = "") { return {Kind::microphoneUnavailable, std::move(message)}; }

  // Messages that carry a value.
  static WhisperError modelFileNotFound(std::string_view path) { return modelsUnavailable("Model file not found at " + std::string(path)); }
  static WhisperError multipleModelsFound(std::string_view pattern) {
    return modelsUnavailable("Multiple models found matching \"" + std::string(pattern) + "\"");
  }
  static WhisperError modelNotFound(std::string_view underlying) {
    return modelsUnavailable("Model not found. Please check the model or repo name and try again.\nError: " + std::string(underlying));
  }
  static WhisperError converterFailed(std::string_view underlying) { return audioProcessingFailed("Error converting audio: " + std::string(underlying)); }
  static WhisperError resourcePathMissing(std::string_view path) { return loadAudioFailed("Resource path does not exist " + std::string(path)); }

  // A model the engine refuses to install for a file of it that does not
  // fit the model or does not load: `file` by its path in the repository
  // it came from ("tokenizer.json"), else on this computer; `message` why.
  static WhisperError refusedFile(std::string file, std::string message) {
    WhisperError error = modelsUnavailable(std::move(message));
    error.refusedFile_ = std::move(file);
    return error;
  }

  // A model the engine does not put in place for a file or folder of the
  // user's, at `file` on this computer, whose name the new model needs.
  static WhisperError usersFileInTheWay(std::string file, std::string message) {
    WhisperError error = modelsUnavailable(std::move(message));
    error.usersFile_ = std::move(file);
    return error;
  }

  Kind kind() const noexcept { return kind_; }
  const std::string& message() const noexcept { return message_; }
  // The file a refusal names; empty for any other error.
  const std::string& refusedFile() const noexcept { return refusedFile_; }
  // The user's file an update would overwrite; empty for any other error.
  const std::string& usersFile() const noexcept { return usersFile_; }

  // The error's text. Each reading writes the message to the engine logger
  // at error level.
  std::string errorDescription() const;

  // The message, without logging (for generic exception handlers).
  const char* what() const noexcept override { return message_.c_str(); }

  friend bool operator==(const WhisperError& a, const WhisperError& b) { return a.kind_ == b.kind_ && a.message_ == b.message_; }

 private:
  Kind kind_;
  std::string message_;
  std::string refusedFile_;
  std::string usersFile_;
};

// The message of any captured failure: a WhisperError's message, another
// exception's what(), or "Unknown error".
std::string errorText(const std::exception_ptr& error);

// Name of a kind as written in code ("modelsUnavailable").
std::string_view toString(WhisperError::Kind kind);

}  // namespace kestrun
