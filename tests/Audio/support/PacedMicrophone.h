#pragma once
// Feeds a pipe source's FIFO at the pace of a sound card, 10 ms at a time,
// on a thread of its own, and notes when each marked sample has been
// written: the moment it reaches the virtual microphone.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// 16-bit little-endian mono samples of a raw file; empty when unreadable.
std::vector<std::int16_t> readRawPcm16(const std::string& path);

// The index just past the last 10 ms frame of `samples` whose peak reaches
// `fraction` of the loudest sample: where the speech in a recording ends.
std::size_t speechEnd(const std::vector<std::int16_t>& samples, double fraction = 0.05);

class PacedMicrophone {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr int sampleRate = 16000;
  static constexpr std::size_t chunkFrames = sampleRate / 100;

  // `fd`: the FIFO opened for writing (borrowed, O_NONBLOCK); `marks`:
  // sample indexes in ascending order.
  PacedMicrophone(int fd, std::vector<std::int16_t> script, std::vector<std::size_t> marks);
  ~PacedMicrophone();
  PacedMicrophone(const PacedMicrophone&) = delete;
  PacedMicrophone& operator=(const PacedMicrophone&) = delete;

  void start();
  // Stops writing (at once) and joins the thread.
  void stop();
  // True once the whole script is written, or writing failed.
  bool finished() const { return finished_.load(); }
  // When the mark's sample was written; none yet.
  std::optional<Clock::time_point> markTime(std::size_t index);
  // How far the writes fell behind the sound card's pace at worst.
  double maxLagMilliseconds() const { return maxLag_.load(); }

 private:
  void run();
  // A full FIFO means the server fell behind: wait for it, unless stopping.
  bool writeAll(const std::int16_t* samples, std::size_t count);

  int fd_;
  std::vector<std::int16_t> script_;
  std::vector<std::size_t> marks_;
  std::mutex mutex_;
  std::vector<std::optional<Clock::time_point>> markTimes_;
  std::atomic<bool> stopping_{false};
  std::atomic<bool> finished_{false};
  std::atomic<double> maxLag_{0.0};
  std::thread thread_;
};
