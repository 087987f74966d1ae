#pragma once
// Audio for the older recognizer's task, appended as it is captured in the
// device's own format and converted here to 16 kHz mono (libsoxr). Shared
// (shared_ptr) between the capture tap and the recognition task.
// Thread-safe: append and endAudio from any thread; the settings are read
// when a task starts, so set them before.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

#include "Platform/Audio/AudioConverter.h"
#include "Platform/Audio/PCMBuffer.h"
#include "Platform/Speech/AnalyzerInputStream.h"
#include "Platform/Speech/SpeechModelFiles.h"

namespace platform::speech {

class SpeechAudioBufferRecognitionRequest {
 public:
  static std::shared_ptr<SpeechAudioBufferRecognitionRequest> make();

  // Partial results while speech goes on. Default: true.
  bool shouldReportPartialResults = true;
  // Recognition never leaves this machine, so this changes nothing. Default: false.
  bool requiresOnDeviceRecognition = false;
  // A custom language model and vocabulary: the vocabulary's words join the
  // recognizer's dictionary where its file exists; the model itself is not
  // used (it would take the general model's place).
  std::optional<LanguageModelConfiguration> customizedLanguageModel;

  // Converts and queues the buffer's valid frames; nothing after endAudio()
  // or for a buffer that cannot be converted.
  void append(const audio::PCMBuffer& buffer);
  // No more audio: the task gives its final result.
  void endAudio();

  // The converted audio, for the recognition task.
  std::shared_ptr<AnalyzerInputStream> audio() const { return audio_; }

 private:
  SpeechAudioBufferRecognitionRequest() = default;

  std::mutex mutex_;
  std::unique_ptr<audio::AudioConverter> converter_;
  std::int64_t convertedFrames_ = 0;
  bool ended_ = false;
  std::shared_ptr<AnalyzerInputStream> audio_ = AnalyzerInputStream::make();
};

}  // namespace platform::speech
