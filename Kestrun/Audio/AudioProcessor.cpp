/*
 * Captures live input, loads and resamples audio files, and derives energy and voice measures from
 * samples. During capture, the tap installed by setupEngine hands buffers to processBuffer, which
 * appends samples and an energy entry under mutex_ and then calls the user's callback.
 * engineMutex_ guards the exchange of the engine, which start, stop and a resume on another device
 * do through replaceEngine, while a generation number ties a failure report to its engine. File
 * loading either copies 16 kHz mono frames directly or goes through resampleAudio piece by piece,
 * and both resampleAudio overloads end in resampleBuffer.
 */
#include "Kestrun/Audio/AudioProcessor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <new>
#include <pwd.h>
#include <unistd.h>
#include <utility>

#include "Kestrun/Audio/AudioBufferUtilities.h"
#include "Kestrun/Core/Constants.h"
#include "Kestrun/Audio/EnergyVAD.h"
#include "Kestrun/Core/Logging.h"
#include "Kestrun/Core/WhisperError.h"
#include "Platform/Audio/AudioError.h"
#include "Platform/Audio/InputDevices.h"
#include "Platform/Audio/RecordPermission.h"

namespace kestrun {

using platform::audio::AudioConverter;
using platform::audio::AudioFileReader;
using platform::audio::AudioFormat;
using platform::audio::CaptureEngine;
using platform::audio::PCMBuffer;

namespace {

// Energies the relative level looks back over.
constexpr std::size_t kReferenceEntries = 20;
// Floor for the reference level, equal to -160 dB. Without it a silent recent buffer with an
// average of 0 would put log10(0), minus infinity, into the scale.
constexpr float kMinimumReference = 1e-8f;

std::string fixed2(double value) {
  char text[64];
  std::snprintf(text, sizeof(text), "%.2f", value);
  return text;
}

// rel of one buffer: where `avg` lies between `reference` and 0 dB, clamped;
// not a number gives 0.
float relativeLevel(float avg, float referenceDecibels) {
  // Linear in decibels: an average of 0.1 is -20 dB, and against a reference of -40 dB it gives
  // (-20 + 40) / 40 = 0.5. An average of 0 yields minus infinity, which the clamp turns into 0.
  const float rel = (20.0f * std::log10(avg) - referenceDecibels) / (0.0f - referenceDecibels);
  // Reached for the first buffer of a capture: with no earlier energies the reference is infinite,
  // and infinity divided by infinity is not a number. It must be caught here because std::clamp
  // would pass it through.
  if (std::isnan(rel)) return 0.0f;
  return std::clamp(rel, 0.0f, 1.0f);
}

// The environment wins over the account database, and an empty value counts as unset at both
// steps, so the result is never empty.
std::string homeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return "/tmp";
}

// XDG_DOWNLOAD_DIR from user-dirs.dirs ("$HOME/Downloads" style), else ~/Downloads.
std::string downloadsFolder() {
  const std::string home = homeFolder();
  std::string config;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) config = xdg;
  else config = home + "/.config";
  std::ifstream dirs(config + "/user-dirs.dirs");
  std::string line;
  while (std::getline(dirs, line)) {
    const std::string key = "XDG_DOWNLOAD_DIR=";
    const auto at = line.find_first_not_of(" \t");
    // The key must be the first thing on the line after blanks, so a line commented out with #
    // does not match.
    if (at == std::string::npos || line.compare(at, key.size(), key) != 0) continue;
    std::string value = line.substr(at + key.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    // With a home of /home/u, "$HOME/Music" becomes /home/u/Music; 5 is the length of "$HOME". The
    // quotes have to be gone by now, or the prefix would not be found at position 0.
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    // Only an absolute path is accepted. A relative or empty value lets the search go on to later
    // lines and finally to the default folder.
    if (!value.empty() && value.front() == '/') return value;
  }
  return home + "/Downloads";
}

std::string fileURL(const std::string& path) { return "file://" + path; }

}  // namespace

// ---------------------------------------------------------------- protocol statics

std::string AudioLoadResult::errorMessage() const { return error ? errorText(error) : std::string(); }

PCMBuffer AudioProcessing::loadAudio(const std::string& path, std::optional<double> startTime, std::optional<double> endTime,
                                     std::optional<std::uint32_t> maxReadFrameSize) {
  // Checked before the reader is opened, so that a missing file is reported with its own message.
  if (!std::filesystem::exists(path)) throw WhisperError::resourcePathMissing(path);
  AudioFileReader file(path);
  return AudioProcessor::loadAudio(file, startTime, endTime, maxReadFrameSize);
}

// Starts one asynchronous task per path and then collects them in the order they were started,
// which is what keeps result i with path i whichever file finishes first.
std::vector<AudioLoadResult> AudioProcessing::loadAudio(const std::vector<std::string>& paths) {
  std::vector<std::future<AudioLoadResult>> children;
  children.reserve(paths.size());
  for (const std::string& path : paths) {
    children.push_back(std::async(std::launch::async, [path] {
      AudioLoadResult result;
      try {
        result.samples = AudioProcessor::loadAudioAsFloatArray(path, 0.0, std::nullopt);
      } catch (...) {
        // Stored in the result instead of leaving the task, so get() below does not rethrow and
        // one bad file does not cost the others their samples.
        result.error = std::current_exception();
      }
      return result;
    }));
  }
  std::vector<AudioLoadResult> results;
  results.reserve(children.size());
  for (auto& child : children) results.push_back(child.get());
  return results;
}

// Copies the samples that exist from startAt on and fills the rest of the window with zeros.
// Saving the segment is a side service: its handled failures are logged at debug level and the
// window is returned all the same.
std::optional<platform::mlcore::MultiArray> AudioProcessing::padOrTrimAudio(const std::vector<float>& audioArray, int startAt,
                                                                             int toLength, bool saveSegment) {
  const int count = static_cast<int>(audioArray.size());
  if (startAt < 0 || startAt >= count) {
    Logging::error("startIndex is outside the buffer size");
    return std::nullopt;
  }
  if (toLength <= 0) {
    Logging::error("Window length must be positive: " + std::to_string(toLength));
    return std::nullopt;
  }
  // Added in 64 bits because startAt + toLength may exceed an int. For 500000 samples, startAt
  // 480000 and toLength 480000, end is 500000 and n is 20000, leaving 460000 zeros to fill.
  const int end = static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(startAt) + toLength, count));
  const int n = end - startAt;
  std::optional<platform::mlcore::MultiArray> window;
  try {
    window.emplace(std::vector<std::int64_t>{toLength}, platform::mlcore::DataType::float32);
  } catch (const std::exception& failure) {
    Logging::error("Failed to create the audio window: " + std::string(failure.what()));
    return std::nullopt;
  }
  float* values = window->mutableDataAs<float>();
  std::copy_n(audioArray.begin() + startAt, n, values);
  // The window's contents are set in full here and by the copy above, so nothing depends on how
  // the array was initialised.
  std::fill(values + n, values + toLength, 0.0f);

  if (saveSegment) {
    auto buffer = PCMBuffer::make(AudioFormat{AudioProcessor::sampleRate, 1}, static_cast<std::uint32_t>(toLength));
    if (!buffer) {
      Logging::debug("Could not save file: no memory for the segment buffer");
    } else {
      std::copy_n(values, toLength, buffer->channelData(0));
      buffer->setFrameLength(static_cast<std::uint32_t>(toLength));
      // The name carries the start in seconds, so 480000 samples give 30. The cast to double keeps
      // fractions that integer division would drop; two windows with the same start share a name.
      const std::string name = "segment_" + displayText(static_cast<double>(startAt) / AudioProcessor::sampleRate) + ".wav";
      const std::string path = AudioProcessor::segmentsFolder() + "/" + name;
      try {
        writeAudioBuffer(*buffer, path);
        Logging::debug("Saved audio segment to " + fileURL(path));
      } catch (const std::exception& failure) {
        Logging::debug("Could not save file: " + std::string(failure.what()));
      }
    }
  }
  return window;
}

// ---------------------------------------------------------------- capture

AudioProcessor::~AudioProcessor() { stopRecording(); }

std::vector<float> AudioProcessor::audioSamples() const {
  std::lock_guard lock(mutex_);
  return audioSamples_;
}

std::vector<AudioEnergy> AudioProcessor::audioEnergy() const {
  std::lock_guard lock(mutex_);
  return audioEnergy_;
}

// Erases from the front, so with 100 samples held and keepingLast 30 the oldest 70 go. A negative
// keepingLast is raised to 0 before the unsigned cast and thus empties the buffer; cast directly,
// it would become a huge count and keep everything.
void AudioProcessor::purgeAudioSamples(int keepingLast) {
  std::lock_guard lock(mutex_);
  const auto keep = static_cast<std::size_t>(std::max(keepingLast, 0));
  if (audioSamples_.size() > keep)
    audioSamples_.erase(audioSamples_.begin(), audioSamples_.end() - static_cast<std::ptrdiff_t>(keep));
}

int AudioProcessor::dropFirstAudioSamples(int count) {
  std::lock_guard lock(mutex_);
  // A negative count becomes 0 before the cast, and the held size is the upper limit, so the erase
  // below stays within the vector.
  const auto dropped = std::min(static_cast<std::size_t>(std::max(count, 0)), audioSamples_.size());
  audioSamples_.erase(audioSamples_.begin(), audioSamples_.begin() + static_cast<std::ptrdiff_t>(dropped));
  return static_cast<int>(dropped);
}

std::vector<float> AudioProcessor::relativeEnergy() const {
  std::lock_guard lock(mutex_);
  std::vector<float> values;
  values.reserve(audioEnergy_.size());
  for (const AudioEnergy& entry : audioEnergy_) values.push_back(entry.rel);
  return values;
}

int AudioProcessor::relativeEnergyWindow() const { return relativeEnergyWindow_; }
void AudioProcessor::setRelativeEnergyWindow(int window) { relativeEnergyWindow_ = window; }

bool AudioProcessor::isRecording() const {
  // Held across both tests so that replaceEngine cannot take the engine away between the null
  // check and the call on it.
  std::lock_guard lock(engineMutex_);
  return audioEngine_ && audioEngine_->isRunning();
}

// Swaps the pointer under the lock and gives the old engine to the caller, who stops it after the
// lock is released. Stopping can thus take its time without blocking isRecording.
std::unique_ptr<CaptureEngine> AudioProcessor::replaceEngine(std::unique_ptr<CaptureEngine> engine) {
  std::lock_guard lock(engineMutex_);
  return std::exchange(audioEngine_, std::move(engine));
}

// Runs for every captured buffer that the tap could use. The energy is computed before mutex_ is
// taken, which keeps the lock short, and samples and energy entry are added under one lock so that
// a reader cannot find one without the other.
void AudioProcessor::processBuffer(const std::vector<float>& buffer) {
  AudioEnergy entry = calculateEnergy(buffer);
  std::size_t totalSamples = 0;
  AudioBufferCallback callback;
  {
    std::lock_guard lock(mutex_);
    audioSamples_.insert(audioSamples_.end(), buffer.begin(), buffer.end());
    float reference = std::numeric_limits<float>::infinity();
    // Starts at the last 20 entries, or at 0 while there are fewer. The new entry is not yet in
    // the list, so a buffer is measured against its predecessors and not against itself.
    const std::size_t from = audioEnergy_.size() > kReferenceEntries ? audioEnergy_.size() - kReferenceEntries : 0;
    for (std::size_t i = from; i < audioEnergy_.size(); ++i) reference = std::min(reference, audioEnergy_[i].avg);
    reference = std::max(reference, kMinimumReference);
    entry.rel = relativeLevel(entry.avg, 20.0f * std::log10(reference));
    audioEnergy_.push_back(entry);
    totalSamples = audioSamples_.size();
    // Copied under the lock because start and resume may replace the callback from another thread.
    callback = audioBufferCallback_;
  }
  // Called with mutex_ released, so the callback can itself use methods that lock it, such as
  // audioSamples. The capture thread waits until it returns.
  if (callback) callback(buffer);
  const auto period = static_cast<std::size_t>(minBufferLength_) * static_cast<std::size_t>(relativeEnergyWindow_);
  // Logs only when the total is an exact multiple of the period: with a minimum buffer length of
  // 1600 and a window of 20, that is every 32000 samples, or 2 s. The test for 0 prevents a modulo
  // by zero.
  if (period > 0 && totalSamples % period == 0 && Logging::shared().isEnabled(Logging::LogLevel::debug)) {
    Logging::debug("Current audio size: " + std::to_string(totalSamples) + " samples, most recent buffer: " +
                   std::to_string(buffer.size()) + " samples, most recent energy: (" + displayText(entry.rel) + ", " +
                   displayText(entry.avg) + ", " + displayText(entry.max) + ", " + displayText(entry.min) + ")");
  }
}

// Failures here are logged and not thrown, so setupEngine carries on with the engine as it then
// stands.
void AudioProcessor::assignAudioInput(CaptureEngine* engine, DeviceID inputDeviceID) {
  if (!engine) {
    Logging::error("Failed to access the audio unit of the input node.");
    return;
  }
  const int status = engine->setInputDevice(inputDeviceID);
  if (status != 0)
    Logging::error("Error setting Audio Unit property: " + std::to_string(status));
  else
    Logging::info("Successfully set input device.");
}

// Builds, wires and starts an engine, and returns it running; the caller puts it into
// audioEngine_. Tap and failure handler are in place before start, so neither early buffers nor an
// early failure are missed.
std::unique_ptr<CaptureEngine> AudioProcessor::setupEngine(std::optional<DeviceID> inputDeviceID) {
  auto engine = std::make_unique<CaptureEngine>();
  // Done before inputFormat is read, so that the format check follows the choice of device.
  if (inputDeviceID) assignAudioInput(engine.get(), *inputDeviceID);
  const AudioFormat nodeFormat = engine->inputFormat();
  if (!nodeFormat.isValid()) throw WhisperError::audioProcessingFailed("Failed to create node format");
  const AudioFormat desiredFormat{static_cast<double>(sampleRate), 1};
  if (!desiredFormat.isValid()) throw WhisperError::audioProcessingFailed("Failed to create desired format");

  // The engine delivers 16 kHz mono already; a converter is made only if a
  // buffer ever arrives at another rate.
  auto tap = [this, converter = std::shared_ptr<AudioConverter>()](const PCMBuffer& captured) mutable {
    const PCMBuffer* buffer = &captured;
    std::optional<PCMBuffer> resampled;
    if (captured.format().sampleRate != sampleRate) {
      try {
        // The converter is kept in the closure from one buffer to the next and rebuilt only when
        // the incoming format changes. It is held by shared_ptr because a unique_ptr would make
        // the closure impossible to copy.
        if (!converter || converter->inputFormat() != captured.format())
          converter = AudioConverter::make(captured.format(), AudioFormat{static_cast<double>(sampleRate), 1});
        if (!converter) throw WhisperError::audioProcessingFailed("Failed to create audio converter");
        resampled = resampleBuffer(captured, *converter);
        buffer = &*resampled;
      } catch (const WhisperError& failure) {
        // A buffer that cannot be converted is dropped with a log entry and capture goes on.
        // resampleBuffer turns AudioError into WhisperError, which is why this one catch covers
        // conversion failures too.
        Logging::error("Failed to resample buffer: " + failure.message());
        return;
      }
    }
    // The piece size affects only how the copy is made, not the samples that reach processBuffer.
    processBuffer(convertBufferToArray(*buffer, 1024));
  };
  if (!engine->installTap(static_cast<std::uint32_t>(std::max(1, minBufferLength_.load())), desiredFormat, captureBufferFrames, tap))
    throw WhisperError::audioProcessingFailed("Failed to create audio converter");
  std::uint64_t generation = 0;
  {
    std::lock_guard lock(mutex_);
    // Each setup takes a new number, and the handler below keeps it by value. Reports from an
    // earlier engine then no longer match in captureEnded.
    generation = ++engineGeneration_;
  }
  engine->setFailureHandler([this, generation](const platform::audio::AudioError& failure) { captureEnded(generation, failure.what()); });
  engine->start();
  return engine;
}

void AudioProcessor::captureEnded(std::uint64_t generation, const std::string& reason) {
  {
    std::lock_guard lock(mutex_);
    // A report is ignored if a newer engine has been set up since, or if a failure is already
    // stored: the first one is kept until clearCaptureError or a new start removes it.
    if (generation != engineGeneration_ || captureError_) return;
    captureError_ = std::make_exception_ptr(WhisperError::microphoneUnavailable(reason));
  }
  // Logged after the lock is released, and only for a report that was stored.
  Logging::error(reason);
}

void AudioProcessor::clearCaptureError() {
  std::lock_guard lock(mutex_);
  captureError_ = nullptr;
}

std::exception_ptr AudioProcessor::captureError() const {
  std::lock_guard lock(mutex_);
  return captureError_;
}

// Clears samples, energies and the stored failure before the new engine is built, so its first
// buffers land in empty lists and a failure it reports early is not wiped afterwards.
void AudioProcessor::startRecordingLive(std::optional<DeviceID> inputDeviceID, AudioBufferCallback callback) {
  {
    std::lock_guard lock(mutex_);
    audioSamples_.clear();
    audioEnergy_.clear();
    captureError_ = nullptr;
  }
  if (auto previous = replaceEngine(setupEngine(inputDeviceID))) previous->stop();
  {
    std::lock_guard lock(mutex_);
    audioBufferCallback_ = std::move(callback);
  }
  // Set last, so a start that throws leaves the former value. resumeRecordingLive compares against
  // it to decide whether the device has changed.
  lastInputDevice_ = inputDeviceID;
}

void AudioProcessor::pauseRecording() {
  if (audioEngine_) audioEngine_->pause();
}

void AudioProcessor::resumeRecordingLive(std::optional<DeviceID> inputDeviceID, AudioBufferCallback callback) {
  // Two absent ids compare equal, so pausing and resuming on the default input takes this branch
  // and reuses the existing engine with its tap and generation.
  if (inputDeviceID == lastInputDevice_) {
    if (audioEngine_) {
      // A lost capture restarts on a new stream; a failure to do so is raised.
      clearCaptureError();
      audioEngine_->start();
    }
  } else {
    // Comes before setupEngine, because the new engine may report a failure as soon as it starts
    // and that report must survive.
    clearCaptureError();
    if (auto previous = replaceEngine(setupEngine(inputDeviceID))) previous->stop();
    lastInputDevice_ = inputDeviceID;
  }
  // Unlike startRecordingLive, which stores even an empty callback, this leaves the old one in
  // place when none is given.
  if (callback) {
    std::lock_guard lock(mutex_);
    audioBufferCallback_ = std::move(callback);
  }
}

// Takes the engine out first, so isRecording gives false at once and a second call finds nothing
// to do. The tap goes before the stop; its closure holds a plain pointer to this object, which is
// why the destructor calls this method too.
void AudioProcessor::stopRecording() {
  const auto engine = replaceEngine(nullptr);
  if (!engine) return;
  engine->removeTap();
  engine->stop();
}

// ---------------------------------------------------------------- static services

bool AudioProcessor::requestRecordPermission() {
  // An application-level answer, like the system's own request: the caller
  // reports a refusal in its own words, so it is written once.
  return platform::audio::recordPermissionGranted();
}

// An empty list can mean that the server was unreachable, that listing failed or that no device
// qualifies; only the first two leave an error in the log.
std::vector<AudioDevice> AudioProcessor::getAudioDevices() {
  const platform::audio::InputDeviceList list = platform::audio::listInputDevices();
  if (!list.serverReachable) {
    Logging::error("Error: Unable to get the number of audio devices.");
    return {};
  }
  if (!list.listed) {
    Logging::error("Error: Unable to get the audio device IDs.");
    return {};
  }
  std::vector<AudioDevice> devices;
  // Entries without channels cannot deliver audio and are left out.
  for (const auto& device : list.devices)
    if (device.channelCount > 0) devices.push_back({device.id, device.name});
  return devices;
}

// Looks at the newest energies, one per 0.1 s, that cover nextBufferInSeconds, but tests only the
// older part of that window. Any tested entry strictly above the threshold counts as voice.
bool AudioProcessor::isVoiceDetected(const std::vector<float>& relativeEnergy, float nextBufferInSeconds, float silenceThreshold) {
  const float entries = nextBufferInSeconds / 0.1f;
  // Written as a negation so that not-a-number is refused as well; anything below one entry, or
  // 0.1 s, gives false.
  if (!(entries >= 1.0f)) return false;
  const std::size_t k = static_cast<std::size_t>(std::min(entries, static_cast<float>(relativeEnergy.size())));
  const auto window = std::span<const float>(relativeEnergy).last(k);
  // A window of 25 entries has its first 15 tested and its newest 10 left out. From 11 to 20
  // entries the first 10 are tested, and a shorter window is tested whole.
  const std::size_t examined = window.size() > 20 ? window.size() - 10 : std::min<std::size_t>(10, window.size());
  for (std::size_t i = 0; i < examined; ++i)
    if (window[i] > silenceThreshold) return true;
  return false;
}

// The average is the root mean square: for 0.3 and 0.4 it is sqrt(0.25 / 2), about 0.354. The sum
// runs in double so that small squares are not lost in a long signal, and the empty case returns
// early to avoid dividing by zero.
float AudioProcessor::calculateAverageEnergy(std::span<const float> signal) {
  if (signal.empty()) return 0.0f;
  double sum = 0.0;
  for (const float value : signal) sum += static_cast<double>(value) * value;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(signal.size())));
}

// Leaves rel at 0, since that needs the history which processBuffer holds. An empty signal keeps
// every field at 0; otherwise the infinite starting value would end up in min.
AudioEnergy AudioProcessor::calculateEnergy(std::span<const float> signal) {
  AudioEnergy energy;
  energy.avg = calculateAverageEnergy(signal);
  if (!signal.empty()) {
    float largest = 0.0f;
    float smallest = std::numeric_limits<float>::infinity();
    for (const float value : signal) {
      const float magnitude = std::fabs(value);
      largest = std::max(largest, magnitude);
      smallest = std::min(smallest, magnitude);
    }
    energy.max = largest;
    energy.min = smallest;
  }
  return energy;
}

float AudioProcessor::calculateRelativeEnergy(std::span<const float> signal, std::optional<float> reference) {
  // Without a reference the scale starts at -60 dB: a signal averaging 0.1, or -20 dB, then gives
  // 40 / 60, about 0.67.
  const float referenceDecibels = reference ? 20.0f * std::log10(std::max(*reference, kMinimumReference)) : -60.0f;
  return relativeLevel(calculateAverageEnergy(signal), referenceDecibels);
}

// Sizes the output from the ratio of the rates and runs the converter once. With lastBuffer the
// converter is also told that no more input follows, which suits a complete piece but not a
// continuing stream.
PCMBuffer AudioProcessor::resampleBuffer(const PCMBuffer& buffer, AudioConverter& converter, bool lastBuffer) {
  // 4410 frames from 44100 Hz to 16000 Hz need exactly 1600; 1000 frames need 362.81, which is
  // rounded to 363.
  double capacity = static_cast<double>(buffer.frameLength()) * converter.outputFormat().sampleRate / converter.inputFormat().sampleRate;
  if (capacity != std::floor(capacity)) {
    const double rounded = std::nearbyint(capacity);
    Logging::debug("Rounding buffer frame capacity from " + displayText(capacity) + " to " + displayText(rounded) +
                   " to better fit new sample rate");
    capacity = rounded;
  }
  // The negated test also catches not-a-number, which a rate of 0 can produce. The upper limit
  // must hold before the cast to 32 bits, as an out-of-range conversion is undefined.
  if (!(capacity >= 0.0) || capacity > std::numeric_limits<std::uint32_t>::max())
    throw WhisperError::audioProcessingFailed("Failed to create converted buffer");
  auto output = PCMBuffer::make(converter.outputFormat(), static_cast<std::uint32_t>(capacity));
  if (!output) throw WhisperError::audioProcessingFailed("Failed to create converted buffer");
  try {
    if (lastBuffer)
      converter.convertLast(buffer, *output);
    else
      converter.convert(buffer, *output);
  } catch (const platform::audio::AudioError& failure) {
    // Rewrapped so that callers, such as the tap and resampleAudio, need to catch only
    // WhisperError.
    throw WhisperError::converterFailed(failure.what());
  }
  return std::move(*output);
}

// Takes the first channel only. With 2500 frames and a chunkSize of 1024 it appends 1024, 1024 and
// 452 samples; another chunkSize gives the same array.
std::vector<float> AudioProcessor::convertBufferToArray(const PCMBuffer& buffer, std::uint32_t chunkSize) {
  if (!buffer.hasFloatChannelData()) return {};
  const std::uint32_t frames = buffer.frameLength();
  const float* data = buffer.channelData(0);
  std::vector<float> samples;
  samples.reserve(frames);
  // A step of 0 would never advance the loop.
  const std::uint32_t piece = std::max<std::uint32_t>(chunkSize, 1);
  for (std::uint32_t offset = 0; offset < frames; offset += piece)
    samples.insert(samples.end(), data + offset, data + offset + std::min(piece, frames - offset));
  return samples;
}

// Returns one decision per chunk. Chunks start frameLengthSamples apart and reach
// frameOverlapSamples into the next, so neighbours share samples when the overlap is positive.
std::vector<bool> AudioProcessor::calculateVoiceActivityInChunks(std::span<const float> signal, int chunkCount, int frameLengthSamples,
                                                                 int frameOverlapSamples, float energyThreshold) {
  std::vector<bool> decisions;
  decisions.reserve(static_cast<std::size_t>(std::max(chunkCount, 0)));
  const auto count = static_cast<std::int64_t>(signal.size());
  for (int i = 0; i < chunkCount; ++i) {
    // Both ends are limited to the signal. With 4000 samples, a frame length of 1600 and an
    // overlap of 160, chunk 2 covers 3200 to 4000, and chunk 3 is empty and has energy 0.
    const std::int64_t start = std::min<std::int64_t>(static_cast<std::int64_t>(i) * frameLengthSamples, count);
    const std::int64_t end = std::min<std::int64_t>(start + frameLengthSamples + frameOverlapSamples, count);
    const float energy = calculateAverageEnergy(signal.subspan(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)));
    decisions.push_back(energy > energyThreshold);
  }
  return decisions;
}

std::vector<SampleRange> AudioProcessor::calculateNonSilentChunks(std::span<const float> signal) {
  return EnergyVAD(16000, 1600, 0, 0.02f).calculateActiveChunks(signal);
}

// ---------------------------------------------------------------- files

PCMBuffer AudioProcessor::loadAudio(AudioFileReader& file, std::optional<double> startTime, std::optional<double> endTime,
                                    std::optional<std::uint32_t> maxReadFrameSize) {
  const AudioFormat fileFormat = file.processingFormat();
  const double rate = fileFormat.sampleRate;
  const std::int64_t length = file.length();
  // Seconds are cut down to whole frames: 1.5 s at 44100 Hz is frame 66150. A negative start is
  // moved to 0.
  const std::int64_t startFrame = std::max<std::int64_t>(0, static_cast<std::int64_t>(startTime.value_or(0.0) * rate));
  const std::int64_t endFrame = endTime ? std::min(length, static_cast<std::int64_t>(*endTime * rate)) : length;
  // Times after the end (or reversed) read nothing.
  const std::int64_t frameCount = std::max<std::int64_t>(0, endFrame - startFrame);
  // Both branches below read on from this position; resampleAudio asks the file for it instead of
  // being given a start.
  file.setFramePosition(startFrame);

  std::uint32_t readSize = maxReadFrameSize.value_or(Constants::defaultAudioReadFrameSizes);
  // An explicit 0 is treated as absent. It would also break the std::clamp below, whose upper
  // limit must not be less than 1.
  if (readSize == 0) readSize = Constants::defaultAudioReadFrameSizes;
  std::optional<PCMBuffer> buffer;
  // Audio already in the target format is copied without a converter.
  if (rate == sampleRate && fileFormat.channelCount == 1) {
    // The stated length only limits the read: the buffer grows with the
    // frames actually decoded, so a header that lies costs nothing.
    if (frameCount > std::numeric_limits<std::uint32_t>::max()) throw WhisperError::loadAudioFailed("Unable to create audio buffer");
    std::vector<std::vector<float>> planes(1);
    try {
      // At least one frame, so the piece buffer can be made even when nothing is to be read, and
      // never more than the range needs.
      const auto pieceFrames = static_cast<std::uint32_t>(std::clamp<std::int64_t>(frameCount, 1, readSize));
      auto piece = PCMBuffer::make(fileFormat, pieceFrames);
      if (!piece) throw WhisperError::loadAudioFailed("Unable to create audio buffer");
      std::int64_t left = frameCount;
      while (left > 0) {
        file.read(*piece, static_cast<std::uint32_t>(std::min<std::int64_t>(left, piece->frameCapacity())));
        const std::uint32_t got = piece->frameLength();
        // The file gave out before its stated length; what was read so far is kept as the result.
        if (got == 0) break;
        planes[0].insert(planes[0].end(), piece->channelData(0), piece->channelData(0) + got);
        left -= got;
      }
    } catch (const std::bad_alloc&) {
      throw WhisperError::loadAudioFailed("Unable to create audio buffer");
    }
    buffer = PCMBuffer::adopt(fileFormat, std::move(planes));
    if (!buffer) throw WhisperError::loadAudioFailed("Unable to create audio buffer");
  } else {
    buffer = resampleAudio(file, sampleRate, 1, frameCount, readSize);
    // resampleAudio has already logged the particular cause, so the exception stays general.
    if (!buffer) throw WhisperError::loadAudioFailed("Failed to process audio buffer");
  }

  // Tested first so that the texts are not built when debug logging is off.
  if (Logging::shared().isEnabled(Logging::LogLevel::debug)) {
    Logging::debug("Audio source details - Sample Rate: " + displayText(rate) + " Hz, Channel Count: " +
                   std::to_string(fileFormat.channelCount) + ", Frame Length: " + std::to_string(length) +
                   ", Duration: " + displayText(static_cast<double>(length) / rate) + "s");
    const double bufferRate = buffer->format().sampleRate;
    Logging::debug("Audio buffer details - Sample Rate: " + displayText(bufferRate) + " Hz, Channel Count: " +
                   std::to_string(buffer->channelCount()) + ", Frame Length: " + std::to_string(buffer->frameLength()) +
                   ", Duration: " + displayText(static_cast<double>(buffer->frameLength()) / bufferRate) + "s");
  }
  Logging::logCurrentMemoryUsage("After loadAudio function");
  return std::move(*buffer);
}

// Reads from the file's current position, converts each piece on its own and joins the outputs.
// Every failure it handles is logged and gives nullopt; loadAudio turns that into an exception.
std::optional<PCMBuffer> AudioProcessor::resampleAudio(AudioFileReader& file, double toSampleRate, std::uint32_t channelCount,
                                                       std::optional<std::int64_t> frameCount, std::uint32_t maxReadFrameSize) {
  const double inputRate = file.processingFormat().sampleRate;
  const std::int64_t start = file.framePosition();
  const std::int64_t frames = frameCount.value_or(file.length());
  const std::int64_t end = std::min(start + frames, file.length() + 1);
  const AudioFormat outputFormat{toSampleRate, channelCount};
  if (!outputFormat.isValid()) {
    Logging::error("Failed to create output audio format");
    return std::nullopt;
  }
  const double duration = static_cast<double>(frames) / inputRate;
  Logging::debug("Resampling " + fixed2(duration) + " seconds of audio");
  // The stated duration only caps the output; the output holds what the
  // pieces really give, so a file claiming hours allocates for its seconds.
  const double capacity = outputFormat.sampleRate * duration;
  if (!(capacity >= 0.0) || capacity > std::numeric_limits<std::uint32_t>::max()) {
    Logging::error("Failed to create output buffer");
    return std::nullopt;
  }
  // An upper limit for the frames collected below, not a reservation.
  const auto outputCapacity = static_cast<std::size_t>(capacity);
  std::vector<std::vector<float>> output(channelCount);
  // Keeps the upper limit of the clamp below at 1 or more.
  if (maxReadFrameSize == 0) maxReadFrameSize = Constants::defaultAudioReadFrameSizes;
  // Never larger than the span asked for: a short read of a long-claimed
  // file must not reserve the whole read size.
  const auto inputCapacity = static_cast<std::uint32_t>(
      std::clamp<std::int64_t>(end - start, 1, static_cast<std::int64_t>(maxReadFrameSize)));
  auto input = PCMBuffer::make(file.processingFormat(), inputCapacity);
  if (!input) {
    Logging::error("Failed to create input buffer");
    return std::nullopt;
  }
  try {
    std::int64_t position = start;
    while (position < end) {
      const auto piece = static_cast<std::uint32_t>(std::min<std::int64_t>(inputCapacity, end - position));
      Logging::debug("Resampling " + fixed2(static_cast<double>(position) / inputRate) + "s - " +
                     fixed2(static_cast<double>(position + piece) / inputRate) + "s");
      try {
        file.read(*input, piece);
      } catch (const std::exception& failure) {
        Logging::error("Error reading audio file: " + std::string(failure.what()));
        return std::nullopt;
      }
      if (input->frameLength() == 0) break;  // the file ended early
      // Each piece gets a converter of its own, which is told that the piece is complete, so no
      // conversion state passes from one piece to the next.
      auto converted = resampleAudio(*input, outputFormat.sampleRate, outputFormat.channelCount);
      if (!converted) {
        Logging::error("Failed to resample audio chunk");
        return std::nullopt;
      }
      std::size_t take = converted->frameLength();
      // Rounding each piece up can overshoot the total. Ten pieces of 1000 frames from 44100 Hz to
      // 16000 Hz may give 363 each, 3630 in all, while the limit is 3628, so the last piece loses
      // 2. The collected size never passes the limit, so the subtraction cannot go below zero.
      if (output[0].size() + take > outputCapacity) {
        Logging::debug("Insufficient space in buffer, reducing frame count to fit");
        take = outputCapacity - output[0].size();
      }
      // All channels take the same number of frames, which is why checking the size of channel 0
      // is enough.
      for (std::uint32_t c = 0; c < channelCount; ++c)
        output[c].insert(output[c].end(), converted->channelData(c), converted->channelData(c) + take);
      if (input->frameLength() < piece) break;  // the file ended inside this piece
      position += piece;
    }
  } catch (const std::bad_alloc&) {
    Logging::error("Failed to append audio chunk");
    return std::nullopt;
  }
  auto buffer = PCMBuffer::adopt(outputFormat, std::move(output));
  if (!buffer) Logging::error("Failed to create output buffer");
  return buffer;
}

std::optional<PCMBuffer> AudioProcessor::resampleAudio(const PCMBuffer& buffer, double toSampleRate, std::uint32_t channelCount) {
  const AudioFormat outputFormat{toSampleRate, channelCount};
  if (!outputFormat.isValid()) {
    Logging::error("Failed to create output audio format");
    return std::nullopt;
  }
  auto converter = AudioConverter::make(buffer.format(), outputFormat);
  if (!converter) {
    Logging::error("Failed to create audio converter");
    return std::nullopt;
  }
  try {
    // Passes true because the buffer is all the input this converter will get.
    return resampleBuffer(buffer, *converter, true);
  } catch (const WhisperError& failure) {
    Logging::error("Failed to resample buffer: " + failure.message());
    return std::nullopt;
  }
}

// Loads the range in pieces of floatArrayPieceSeconds, each through loadAudio, so that only one
// piece's buffer is held beside the growing result. A start at or after the end gives an empty
// array.
std::vector<float> AudioProcessor::loadAudioAsFloatArray(const std::string& path, std::optional<double> startTime,
                                                         std::optional<double> endTime) {
  if (!std::filesystem::exists(path)) throw WhisperError::resourcePathMissing(path);
  AudioFileReader file(path);
  const double duration = static_cast<double>(file.length()) / file.processingFormat().sampleRate;
  double from = startTime.value_or(0.0);
  const double to = endTime ? std::min(duration, *endTime) : duration;
  std::vector<float> samples;
  while (from < to) {
    // The next piece begins at this same value, and loadAudio cuts both to the same frame, so
    // pieces neither overlap nor leave a gap.
    const double pieceEnd = std::min(to, from + floatArrayPieceSeconds);
    {
      const PCMBuffer piece = loadAudio(file, from, pieceEnd, std::nullopt);
      const float* values = piece.channelData(0);
      samples.insert(samples.end(), values, values + piece.frameLength());
    }
    // The stated duration may be far longer than the audio: stop where it ends.
    if (file.endOfFile()) break;
    from += floatArrayPieceSeconds;
  }
  return samples;
}

std::future<PCMBuffer> AudioProcessor::loadAudioAsync(const std::string& path) {
  // The path is copied into the task, which may outlive the caller's string. Whatever the task
  // throws is stored in the future and raised by get().
  return std::async(std::launch::async, [path] {
    if (!std::filesystem::exists(path)) throw WhisperError::resourcePathMissing(path);
    AudioFileReader file(path);
    return loadAudio(file, 0.0, std::nullopt, std::nullopt);
  });
}

// Makes an image of 4 bytes per pixel and copies the raw floats into it, one sample per pixel. A
// size of 100 by 50 takes 400 bytes per row and 20000 in all, so it shows at most 5000 samples and
// drops the rest.
WaveformImage AudioProcessor::createWaveformImage(const std::vector<float>& audio, double width, double height) {
  WaveformImage image;
  image.width = std::max(0, static_cast<int>(width));
  image.height = std::max(0, static_cast<int>(height));
  image.bytesPerRow = 4 * image.width;
  image.pixels.assign(static_cast<std::size_t>(image.bytesPerRow) * static_cast<std::size_t>(image.height), 0);
  // The samples' own bytes, in order; pixels beyond them stay zero.
  const std::size_t bytes = std::min(image.pixels.size(), audio.size() * sizeof(float));
  // Skipped for an empty image or empty audio, whose data pointers may be null.
  if (bytes > 0) std::memcpy(image.pixels.data(), audio.data(), bytes);
  return image;
}

// Worked out afresh on each call and not created here; writeAudioBuffer makes the folder when the
// first segment is saved.
std::string AudioProcessor::segmentsFolder() { return downloadsFolder() + "/KestrunSegments"; }

}  // namespace kestrun
