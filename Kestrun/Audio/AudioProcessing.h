#pragma once
// The engine's audio input as the facade, the stream transcriber and the
// screens see it: live capture into a growing 16 kHz mono float buffer with
// one energy entry per 0.1 s buffer, and (type-level) audio file loading and
// window padding. AudioProcessor is the implementation.

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Kestrun/Audio/AudioDevice.h"
#include "Platform/Audio/PCMBuffer.h"
#include "Platform/MLCore/MultiArray.h"

namespace kestrun {

// Energy of one captured buffer.
struct AudioEnergy {
  float rel = 0;  // relative energy, 0 to 1: between the quietest recent buffer and full scale
  float avg = 0;  // root mean square
  float max = 0;  // largest absolute sample
  float min = 0;  // smallest absolute sample

  friend bool operator==(const AudioEnergy&, const AudioEnergy&) = default;
};

// Outcome of loading one file: its samples, or the failure (a WhisperError or
// a platform::audio::AudioError).
struct AudioLoadResult {
  std::vector<float> samples;
  std::exception_ptr error;

  bool succeeded() const { return !error; }
  // The failure's message, empty on success.
  std::string errorMessage() const;
};

// A waveform drawn as raw bytes: 32-bit pixels, alpha first, premultiplied.
struct WaveformImage {
  int width = 0;
  int height = 0;
  int bytesPerRow = 0;
  std::vector<std::uint8_t> pixels;  // bytesPerRow * height bytes
};

// Receives the 16 kHz samples of each captured buffer on the capture thread;
// must return quickly.
using AudioBufferCallback = std::function<void(const std::vector<float>&)>;

class AudioProcessing {
 public:
  virtual ~AudioProcessing() = default;

  // --- Type-level file services (forward to AudioProcessor) ---

  // The file's audio from `startTime` to `endTime` (seconds; absent: start,
  // end of file) as a 16 kHz mono float buffer, resampled in pieces of at
  // most `maxReadFrameSize` file frames. Throws WhisperError::loadAudioFailed
  // ("Resource path does not exist " + path, ...) or platform::audio::AudioError.
  static platform::audio::PCMBuffer loadAudio(const std::string& path, std::optional<double> startTime = std::nullopt,
                                              std::optional<double> endTime = std::nullopt,
                                              std::optional<std::uint32_t> maxReadFrameSize = std::nullopt);
  // Loads every path concurrently; result i belongs to path i. Never throws.
  static std::vector<AudioLoadResult> loadAudio(const std::vector<std::string>& paths);
  // A window of `toLength` samples from `startAt`, zero-padded; none (with an
  // error log) when startAt is outside the array. With `saveSegment` the
  // window is also written to the "KestrunSegments" folder of Downloads.
  static std::optional<platform::mlcore::MultiArray> padOrTrimAudio(const std::vector<float>& audioArray, int startAt = 0,
                                                                    int toLength = 480000, bool saveSegment = false);

  // --- Live capture ---

  // Copy of every sample captured since the last start, oldest first.
  virtual std::vector<float> audioSamples() const = 0;
  // Drops the oldest samples so that at most `keepingLast` remain. Energies stay.
  virtual void purgeAudioSamples(int keepingLast) = 0;
  // Drops the `count` oldest samples (all when fewer are held) under the
  // capture's own lock, so samples arriving meanwhile are never taken; gives
  // how many went. Energies stay.
  virtual int dropFirstAudioSamples(int count) = 0;
  // Copy of the relative energy of every captured buffer, oldest first.
  virtual std::vector<float> relativeEnergy() const = 0;
  virtual int relativeEnergyWindow() const = 0;
  virtual void setRelativeEnergyWindow(int window) = 0;
  // Starts capture on the device (none: the default input), clearing the
  // buffers. Throws WhisperError or platform::audio::AudioError; capture is
  // then not running.
  virtual void startRecordingLive(std::optional<DeviceID> inputDeviceID = std::nullopt, AudioBufferCallback callback = {}) = 0;
  virtual void pauseRecording() = 0;
  // Ends capture; the buffers keep the last capture.
  virtual void stopRecording() = 0;
  // Continues after a pause on the same device, or starts on another one,
  // keeping the buffers. A given callback replaces the old one. Throws as start.
  virtual void resumeRecordingLive(std::optional<DeviceID> inputDeviceID = std::nullopt, AudioBufferCallback callback = {}) = 0;
  // The failure that ended the latest capture on its own (the input device
  // went away, the sound server quit): capture is then no longer running.
  // Null while capture runs, before the first start and once a start or
  // resume succeeds; a stop leaves it readable. Any thread.
  virtual std::exception_ptr captureError() const { return nullptr; }
};

}  // namespace kestrun
