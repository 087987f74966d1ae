#pragma once
// The capture tap of a system-recognizer recording: converts each captured
// buffer to 16 kHz mono, places it on the time line and hands it as 16-bit
// samples to the analyzer's input stream.
//
// The time line follows the device's clock: a buffer that starts where the
// previous one ended on that clock continues the converted audio without a
// seam; one that starts later leaves the gap; one that starts earlier (an
// overlap the device reported) is moved to the end of the previous one, with
// console lines.
//
// Threads: the feed calls run on the sound server's event thread or on the
// caller's; every member is guarded by one mutex, so any thread may call.
// `print` and `fed` are called on the feeding thread, with that mutex held.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "Platform/Audio/AudioConverter.h"
#include "Platform/Audio/PCMBuffer.h"
#include "Platform/Speech/AnalyzerInputStream.h"
#include "Platform/Speech/MediaTime.h"
#include "Sayline/Common/StandardOutput.h"

namespace sayline {

class SpeechCaptureTap {
 public:
  // `converter` must not be null; `fed` (may be empty) is told after each
  // buffer that reached the time line.
  SpeechCaptureTap(std::shared_ptr<platform::speech::AnalyzerInputStream> input,
                   std::unique_ptr<platform::audio::AudioConverter> converter, LinePrinter print,
                   std::function<void()> fed = {});

  SpeechCaptureTap(const SpeechCaptureTap&) = delete;
  SpeechCaptureTap& operator=(const SpeechCaptureTap&) = delete;

  // The engine's tap: the buffer follows the previous one on the device's clock.
  void tapBuffer(const platform::audio::PCMBuffer& buffer);
  // A buffer brought by a caller, right after the previous one. Dropped when
  // its format is not the converter's input format.
  void feed(const platform::audio::PCMBuffer& buffer);
  // The same at the device's own time of its first frame, in device frames.
  void feed(const platform::audio::PCMBuffer& buffer, double sampleTime);

  // The end of the last buffer placed on the time line.
  platform::speech::MediaTime lastValidEndTime() const;
  // Stops handing buffers on: later ones still move the time line.
  void detachInput();

 private:
  // REQUIRES: mutex_ held.
  void process(const platform::audio::PCMBuffer& buffer, double sampleTime);

  mutable std::mutex mutex_;
  std::shared_ptr<platform::speech::AnalyzerInputStream> input_;
  std::unique_ptr<platform::audio::AudioConverter> converter_;
  LinePrinter print_;
  std::function<void()> fed_;
  platform::speech::MediaTime lastValidEndTime_ = platform::speech::MediaTime::zero();
  std::int64_t capturedFrames_ = 0;  // device frames so far: the next buffer's sample time
  // Where the previous buffer ended on the device's clock, in device frames;
  // none before the first buffer.
  std::optional<double> previousEnd_;
};

}  // namespace sayline
