/*
 * Turns one audio buffer into the requested format and reports each failing step as its own Error
 * case. convertBuffer() keeps its converter in converter_ for the next call and replaces it when
 * either format differs.
 */
#include "Sayline/SystemSpeech/BufferConverter.h"

#include <cmath>
#include <limits>

#include "Platform/Audio/AudioError.h"

namespace sayline {

namespace audio = platform::audio;

// The base class is initialised before the members, so the message copies the detail before
// `underlying` is moved away.
BufferConverter::Error::Error(Case kind, std::optional<std::string> underlying)
    : std::runtime_error(underlying ? std::string(caseName(kind)) + ": " + *underlying : caseName(kind)),
      kind_(kind),
      underlying_(std::move(underlying)) {}

const char* BufferConverter::Error::caseName(Case kind) noexcept {
  switch (kind) {
    case Case::conversionFailed: return "conversionFailed";
    case Case::failedToCreateConverter: return "failedToCreateConverter";
    case Case::failedToCreateConversionBuffer: return "failedToCreateConversionBuffer";
  }
  // Reached only by a value outside the enumerators.
  return "conversionFailed";
}

std::shared_ptr<const audio::PCMBuffer> BufferConverter::convertBuffer(
    const std::shared_ptr<const audio::PCMBuffer>& buffer, const audio::AudioFormat& format) {
  if (!buffer) throw Error(Error::Case::conversionFailed, "no buffer was given");
  if (buffer->format() == format) return buffer;
  // One converter serves one pair of formats: a new source format needs its
  // own, or the old one would read the buffer with the wrong rate or layout.
  if (!converter_ || converter_->outputFormat() != format || converter_->inputFormat() != buffer->format()) {
    converter_ = audio::AudioConverter::make(buffer->format(), format);
  }
  if (!converter_) throw Error(Error::Case::failedToCreateConverter);

  const double ratio = converter_->outputFormat().sampleRate / converter_->inputFormat().sampleRate;
  // Rounded up so that a partial last frame has room: 4096 frames from 48000 Hz to 16000 Hz give
  // 1365.33, hence 1366.
  const double frames = std::ceil(static_cast<double>(buffer->frameLength()) * ratio);
  // Written as a negated comparison so that NaN fails too. The cast below is undefined for a value
  // beyond the 32-bit range.
  if (!(frames <= static_cast<double>(std::numeric_limits<std::uint32_t>::max()))) {
    throw Error(Error::Case::failedToCreateConversionBuffer);
  }
  auto output = audio::PCMBuffer::make(converter_->outputFormat(), static_cast<std::uint32_t>(frames));
  if (!output) throw Error(Error::Case::failedToCreateConversionBuffer);
  try {
    converter_->convert(*buffer, *output);
  } catch (const audio::AudioError& error) {
    throw Error(Error::Case::conversionFailed, std::string(error.what()));
  }
  return std::make_shared<const audio::PCMBuffer>(std::move(*output));
}

}  // namespace sayline
