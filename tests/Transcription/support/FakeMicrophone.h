/*
 * Feeds a fixed vector of samples through append(), which stores one slice with its energy and
 * then hands it to the recording callback. The slices come from the feeder thread, or from the
 * caller's own thread when the period is 0. One mutex guards the sample and energy vectors and the
 * played flag, while the atomic running_ tells the feeder to end. A start that does not fail first
 * stops the run before it, so at most one feeder exists at a time.
 */
#pragma once
// A live audio source for the stream transcriber: on start it plays a sample
// array into its buffer in 0.1-s buffers on its own thread, one buffer every
// `period` (10 ms: ten times real time), with the engine's relative energy
// per buffer, then goes quiet. A period of 0 plays everything before start
// returns. Capture ends on stop or destruction.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "Kestrun/Audio/AudioProcessor.h"
#include "Kestrun/Core/WhisperError.h"

namespace fakes {

class FakeMicrophone : public kestrun::AudioProcessing {
 public:
  explicit FakeMicrophone(std::vector<float> source, std::chrono::milliseconds period = std::chrono::milliseconds(10))
      : source_(std::move(source)), period_(period) {}
  ~FakeMicrophone() override { stopRecording(); }

  std::atomic<int> starts{0};
  std::atomic<int> stops{0};
  bool failStart = false;

  std::vector<float> audioSamples() const override {
    std::lock_guard lock(mutex_);
    return samples_;
  }
  void purgeAudioSamples(int keepingLast) override {
    std::lock_guard lock(mutex_);
    // With 5000 samples and keepingLast 1600 the first 3400 go. A negative keepingLast turns into
    // a huge unsigned number here, so nothing is erased.
    if (samples_.size() > static_cast<std::size_t>(keepingLast)) samples_.erase(samples_.begin(), samples_.end() - keepingLast);
  }
  int dropFirstAudioSamples(int count) override {
    std::lock_guard lock(mutex_);
    const auto dropped = std::min(static_cast<std::size_t>(std::max(count, 0)), samples_.size());
    samples_.erase(samples_.begin(), samples_.begin() + static_cast<std::ptrdiff_t>(dropped));
    return static_cast<int>(dropped);
  }
  std::vector<float> relativeEnergy() const override {
    std::lock_guard lock(mutex_);
    return energy_;
  }
  int relativeEnergyWindow() const override { return 20; }
  void setRelativeEnergyWindow(int) override {}

  void startRecordingLive(std::optional<kestrun::DeviceID>, kestrun::AudioBufferCallback callback) override {
    if (failStart) throw kestrun::WhisperError::audioProcessingFailed("No input device");
    // Joins the earlier feeder before the buffers are cleared; otherwise it could still append old
    // samples to the new recording.
    stopRecording();
    {
      std::lock_guard lock(mutex_);
      samples_.clear();
      energy_.clear();
      played_ = false;
    }
    ++starts;
    running_ = true;
    if (period_.count() == 0) {
      for (std::size_t at = 0; at < source_.size(); at += 1600) append(at, callback);
      std::lock_guard lock(mutex_);
      played_ = true;
      return;
    }
    feeder_ = std::thread([this, callback = std::move(callback)] {
      for (std::size_t at = 0; at < source_.size() && running_; at += 1600) {
        append(at, callback);
        std::this_thread::sleep_for(period_);
      }
      // Reached after an early stop as well as at the end of the source, so a waiter is released
      // either way.
      std::lock_guard lock(mutex_);
      played_ = true;
      playedChanged_.notify_all();
    });
  }
  void pauseRecording() override {}
  void stopRecording() override {
    // The exchange counts one stop per started run, even if the source has already run out;
    // repeated calls add nothing. The join means this must not be called from the callback on the
    // feeder thread.
    if (running_.exchange(false)) ++stops;
    if (feeder_.joinable()) feeder_.join();
  }
  void resumeRecordingLive(std::optional<kestrun::DeviceID>, kestrun::AudioBufferCallback) override {}

  // Waits until the whole source has been played.
  bool waitUntilPlayed(std::chrono::seconds timeout = std::chrono::seconds(60)) {
    std::unique_lock lock(mutex_);
    return playedChanged_.wait_for(lock, timeout, [this] { return played_; });
  }

 private:
  void append(std::size_t at, const kestrun::AudioBufferCallback& callback) {
    // The last slice may be short: 4000 samples give slices of 1600, 1600 and 800, and so three
    // energy values.
    const std::vector<float> buffer(source_.begin() + at, source_.begin() + std::min(source_.size(), at + 1600));
    {
      std::lock_guard lock(mutex_);
      samples_.insert(samples_.end(), buffer.begin(), buffer.end());
      energy_.push_back(kestrun::AudioProcessor::calculateRelativeEnergy(buffer));
    }
    // Called with the mutex released, so the callback may read or trim the samples without
    // deadlock.
    if (callback) callback(buffer);
  }

  const std::vector<float> source_;
  const std::chrono::milliseconds period_;
  mutable std::mutex mutex_;
  std::condition_variable playedChanged_;
  std::vector<float> samples_;
  std::vector<float> energy_;
  bool played_ = false;
  std::atomic<bool> running_{false};
  std::thread feeder_;
};

}  // namespace fakes
