#pragma once
// The engine's audio input: live capture from a sound-server input device
// into one growing 16 kHz mono float buffer plus one energy entry per 0.1 s,
// and the static file, energy and voice services.
//
// Threads: capture runs on the capture engine's thread, which only appends
// (under a short lock) and calls the buffer callback. Readers on any thread
// get copies. Start, pause, resume and stop come from one caller thread at a
// time, never from the callback. Destruction stops capture first.
//
// Capture that loses its source (the device removed, the sound server gone)
// ends on its own: the loss is logged at error level, isRecording() turns
// false and captureError() holds the failure until the next start or resume.

#include <cstdint>
#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Kestrun/Audio/AudioDevice.h"
#include "Kestrun/Audio/AudioProcessing.h"
#include "Kestrun/Audio/VoiceActivityDetector.h"
#include "Platform/Audio/AudioConverter.h"
#include "Platform/Audio/AudioFileReader.h"
#include "Platform/Audio/CaptureEngine.h"
#include "Platform/Audio/PCMBuffer.h"

namespace kestrun {

class AudioProcessor : public AudioProcessing {
 public:
  // Samples per second inside the engine.
  static constexpr int sampleRate = 16000;
  // Samples of one captured buffer: 0.1 s, so one energy entry is 0.1 s.
  static constexpr std::uint32_t captureBufferFrames = 1600;
  // Longest piece loadAudioAsFloatArray reads at once, in seconds.
  static constexpr double floatArrayPieceSeconds = 600.0;

  AudioProcessor() = default;
  ~AudioProcessor() override;
  AudioProcessor(const AudioProcessor&) = delete;
  AudioProcessor& operator=(const AudioProcessor&) = delete;

  // --- Live capture (AudioProcessing) ---
  std::vector<float> audioSamples() const override;
  void purgeAudioSamples(int keepingLast) override;
  int dropFirstAudioSamples(int count) override;
  std::vector<float> relativeEnergy() const override;
  int relativeEnergyWindow() const override;
  void setRelativeEnergyWindow(int window) override;
  void startRecordingLive(std::optional<DeviceID> inputDeviceID = std::nullopt, AudioBufferCallback callback = {}) override;
  void pauseRecording() override;
  void stopRecording() override;
  void resumeRecordingLive(std::optional<DeviceID> inputDeviceID = std::nullopt, AudioBufferCallback callback = {}) override;
  // A WhisperError (microphoneUnavailable) naming the device and the sound
  // server's reason; the loss is also logged at error level.
  std::exception_ptr captureError() const override;

  // Copy of every energy entry, oldest first.
  std::vector<AudioEnergy> audioEnergy() const;
  std::optional<DeviceID> lastInputDevice() const { return lastInputDevice_; }
  // Capture is running: started or resumed, not paused, stopped or lost. Any thread.
  bool isRecording() const;
  int maxBufferLength() const { return maxBufferLength_; }
  void setMaxBufferLength(int length) { maxBufferLength_ = length; }
  // Frames per read asked of the device (at its own rate); also a factor of
  // the progress-log period. REQUIRES: positive.
  int minBufferLength() const { return minBufferLength_; }
  void setMinBufferLength(int length) { minBufferLength_ = length; }

  // Appends one buffer of 16 kHz samples and records its energy, then calls
  // the buffer callback. Called by the capture thread; callable directly.
  void processBuffer(const std::vector<float>& buffer);

  // A started capture engine on the device (none: the default input).
  // Throws WhisperError::audioProcessingFailed or platform::audio::AudioError.
  std::unique_ptr<platform::audio::CaptureEngine> setupEngine(std::optional<DeviceID> inputDeviceID);
  // Points the engine at the device; failures are logged only.
  static void assignAudioInput(platform::audio::CaptureEngine* engine, DeviceID inputDeviceID);

  // --- Static services ---

  // Whether the app may record. Linux grants it; tests can change the answer
  // through platform::audio::setRecordPermissionProvider. Logs nothing: a
  // refusal is the caller's to report.
  static bool requestRecordPermission();
  // Input devices in the sound server's order; empty (with an error log)
  // when the server cannot be asked.
  static std::vector<AudioDevice> getAudioDevices();
  // Voice in the newest `nextBufferInSeconds` of energies (0.1 s each),
  // leaving out the newest 1 s of a window longer than 2 s.
  static bool isVoiceDetected(const std::vector<float>& relativeEnergy, float nextBufferInSeconds, float silenceThreshold);
  static float calculateAverageEnergy(std::span<const float> signal);
  // (avg, max, min) with rel left 0.
  static AudioEnergy calculateEnergy(std::span<const float> signal);
  // Level between `reference` (absent: -60 dB) and full scale, 0 to 1.
  static float calculateRelativeEnergy(std::span<const float> signal, std::optional<float> reference = std::nullopt);

  // One buffer through the converter, output sized to the rate ratio; the
  // converter's state carries on to the next buffer unless `lastBuffer`
  // (which also hands out the filter's tail).
  // Throws WhisperError::audioProcessingFailed.
  static platform::audio::PCMBuffer resampleBuffer(const platform::audio::PCMBuffer& buffer, platform::audio::AudioConverter& converter,
                                                   bool lastBuffer = false);
  // The first channel's valid frames.
  static std::vector<float> convertBufferToArray(const platform::audio::PCMBuffer& buffer, std::uint32_t chunkSize = 1024);

  // --- Voice activity (energy) ---
  static std::vector<bool> calculateVoiceActivityInChunks(std::span<const float> signal, int chunkCount, int frameLengthSamples,
                                                          int frameOverlapSamples, float energyThreshold);
  static std::vector<SampleRange> calculateNonSilentChunks(std::span<const float> signal);

  // --- Files ---
  using AudioProcessing::loadAudio;
  static platform::audio::PCMBuffer loadAudio(platform::audio::AudioFileReader& file, std::optional<double> startTime,
                                              std::optional<double> endTime, std::optional<std::uint32_t> maxReadFrameSize);
  // From the file's current position; none (with an error log) on failure.
  static std::optional<platform::audio::PCMBuffer> resampleAudio(platform::audio::AudioFileReader& file, double toSampleRate,
                                                                 std::uint32_t channelCount, std::optional<std::int64_t> frameCount,
                                                                 std::uint32_t maxReadFrameSize);
  static std::optional<platform::audio::PCMBuffer> resampleAudio(const platform::audio::PCMBuffer& buffer, double toSampleRate,
                                                                 std::uint32_t channelCount);
  // A file of any length as 16 kHz mono floats, read in 600 s pieces.
  static std::vector<float> loadAudioAsFloatArray(const std::string& path, std::optional<double> startTime = std::nullopt,
                                                  std::optional<double> endTime = std::nullopt);
  // loadAudio on its own thread.
  static std::future<platform::audio::PCMBuffer> loadAudioAsync(const std::string& path);
  static WaveformImage createWaveformImage(const std::vector<float>& audio, double width, double height);

  // The folder saved windows go to: "KestrunSegments" in the user's XDG
  // Downloads folder.
  static std::string segmentsFolder();

 private:
  // Records a capture loss reported by the engine of `generation`.
  void captureEnded(std::uint64_t generation, const std::string& reason);
  void clearCaptureError();

  mutable std::mutex mutex_;  // guards the five below
  std::vector<float> audioSamples_;
  std::vector<AudioEnergy> audioEnergy_;
  AudioBufferCallback audioBufferCallback_;
  std::exception_ptr captureError_;
  std::uint64_t engineGeneration_ = 0;  // counts built engines; a replaced one's loss is old news

  std::atomic<int> relativeEnergyWindow_{20};
  int maxBufferLength_ = 480000;
  std::atomic<int> minBufferLength_{1600};
  // Puts `engine` in place and hands back the one it replaces.
  std::unique_ptr<platform::audio::CaptureEngine> replaceEngine(std::unique_ptr<platform::audio::CaptureEngine> engine);

  std::optional<DeviceID> lastInputDevice_;
  // Swapped under engineMutex_ so that isRecording() may ask from any
  // thread; only the control thread swaps, starts or stops it.
  mutable std::mutex engineMutex_;
  std::unique_ptr<platform::audio::CaptureEngine> audioEngine_;
};

}  // namespace kestrun
