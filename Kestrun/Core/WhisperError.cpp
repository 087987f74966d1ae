/*
 * Turns engine errors and captured exceptions into text. Only errorDescription logs; errorText
 * reads message() directly, so it can be called repeatedly without filling the log.
 */
#include "Kestrun/Core/WhisperError.h"

#include "Kestrun/Core/Logging.h"

namespace kestrun {

std::string WhisperError::errorDescription() const {
  Logging::error(message_);
  return message_;
}

std::string errorText(const std::exception_ptr& error) {
  try {
    // `error` must hold an exception, as rethrowing a null pointer is undefined. WhisperError is
    // caught before its base std::exception, since the first matching handler wins.
    std::rethrow_exception(error);
  } catch (const WhisperError& failure) {
    return failure.message();
  } catch (const std::exception& failure) {
    return failure.what();
  } catch (...) {
    return "Unknown error";
  }
}

std::string_view toString(WhisperError::Kind kind) {
  switch (kind) {
    case WhisperError::Kind::tokenizerUnavailable: return "tokenizerUnavailable";
    case WhisperError::Kind::modelsUnavailable: return "modelsUnavailable";
    case WhisperError::Kind::prefillFailed: return "prefillFailed";
    case WhisperError::Kind::audioProcessingFailed: return "audioProcessingFailed";
    case WhisperError::Kind::decodingLogitsFailed: return "decodingLogitsFailed";
    case WhisperError::Kind::segmentingFailed: return "segmentingFailed";
    case WhisperError::Kind::loadAudioFailed: return "loadAudioFailed";
    case WhisperError::Kind::prepareDecoderInputsFailed: return "prepareDecoderInputsFailed";
    case WhisperError::Kind::transcriptionFailed: return "transcriptionFailed";
    case WhisperError::Kind::decodingFailed: return "decodingFailed";
    case WhisperError::Kind::microphoneUnavailable: return "microphoneUnavailable";
  }
  // Reached only by a value outside the enumerators; a new kind needs its own case above.
  return "unknown";
}

}  // namespace kestrun
