#pragma once
// Converts captured audio buffers to the format the speech analyzer reads,
// keeping one converter from one buffer to the next while the source and
// target formats stay the same.
//
// Thread: one caller at a time (the transcriber awaits each buffer).

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "Platform/Audio/AudioConverter.h"
#include "Platform/Audio/AudioFormat.h"
#include "Platform/Audio/PCMBuffer.h"

namespace sayline {

class BufferConverter {
 public:
  // Why a buffer could not be converted. `underlying()` carries the
  // converter's own report for conversionFailed, when it gave one.
  class Error : public std::runtime_error {
   public:
    enum class Case { conversionFailed = 1, failedToCreateConverter = 2, failedToCreateConversionBuffer = 3 };

    explicit Error(Case kind, std::optional<std::string> underlying = std::nullopt);
    Case kind() const noexcept { return kind_; }
    const std::optional<std::string>& underlying() const noexcept { return underlying_; }
    // "conversionFailed" and the like.
    static const char* caseName(Case kind) noexcept;

   private:
    Case kind_;
    std::optional<std::string> underlying_;
  };

  // `buffer` in `format`. A buffer already in that format comes back as the
  // same object. Each conversion makes one new buffer whose capacity is the
  // frame length times the rate ratio, rounded up. Throws Error.
  std::shared_ptr<const platform::audio::PCMBuffer> convertBuffer(
      const std::shared_ptr<const platform::audio::PCMBuffer>& buffer, const platform::audio::AudioFormat& format);

  // The converter kept from the last conversion; null before the first.
  const platform::audio::AudioConverter* converter() const { return converter_.get(); }

 private:
  std::unique_ptr<platform::audio::AudioConverter> converter_;
};

}  // namespace sayline
