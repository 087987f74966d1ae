/*
 * Plays a script of samples into a descriptor in real time. start() launches a thread that writes
 * one chunk per period, and stop() or the destructor ends and joins it. Callers on other threads
 * read mark times under the mutex, and progress through atomics. Two free functions load a raw
 * recording and find where its speech ends.
 */
#include "support/PacedMicrophone.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>

std::vector<std::int16_t> readRawPcm16(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::int16_t> samples;
  for (char bytes[2]; in.read(bytes, 2);) {
    // The unsigned casts stop a byte of 0x80 or more from sign-extending over the other one: 0x34
    // 0x12 gives 0x1234. An odd last byte is dropped.
    samples.push_back(static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[0]) |
                                                (static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[1])) << 8)));
  }
  return samples;
}

std::size_t speechEnd(const std::vector<std::int16_t>& samples, double fraction) {
  int loudest = 0;
  for (const auto sample : samples) loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
  const double threshold = loudest * fraction;
  std::size_t end = 0;
  for (std::size_t frame = 0; frame < samples.size(); frame += PacedMicrophone::chunkFrames) {
    const std::size_t last = std::min(samples.size(), frame + PacedMicrophone::chunkFrames);
    for (std::size_t i = frame; i < last; ++i) {
      // With a peak of 20000 and fraction 0.05 the threshold is 1000; a last hit at sample 1700
      // returns 1760. In pure silence the threshold is 0, so every frame counts.
      if (std::abs(static_cast<int>(samples[i])) >= threshold) {
        end = last;
        break;
      }
    }
  }
  return end;
}

PacedMicrophone::PacedMicrophone(int fd, std::vector<std::int16_t> script, std::vector<std::size_t> marks)
    : fd_(fd), script_(std::move(script)), marks_(std::move(marks)), markTimes_(marks_.size()) {}

PacedMicrophone::~PacedMicrophone() { stop(); }

void PacedMicrophone::start() {
  thread_ = std::thread([this] { run(); });
}

void PacedMicrophone::stop() {
  stopping_ = true;
  if (thread_.joinable()) thread_.join();
}

std::optional<PacedMicrophone::Clock::time_point> PacedMicrophone::markTime(std::size_t index) {
  std::lock_guard lock(mutex_);
  return index < markTimes_.size() ? markTimes_[index] : std::nullopt;
}

void PacedMicrophone::run() {
  const auto start = Clock::now();
  const auto period = std::chrono::microseconds(1'000'000 * chunkFrames / sampleRate);
  std::size_t nextMark = 0;
  for (std::size_t offset = 0, index = 0; offset < script_.size() && !stopping_; offset += chunkFrames, ++index) {
    // Counted from the start, not from the previous write, so delays don't add up: after a late
    // chunk the next ones go out at once until the pace is regained.
    const auto due = start + period * static_cast<int>(index);
    std::this_thread::sleep_until(due);
    const std::size_t count = std::min(chunkFrames, script_.size() - offset);
    if (!writeAll(script_.data() + offset, count)) break;
    const auto written = Clock::now();
    maxLag_ = std::max(maxLag_.load(), std::chrono::duration<double, std::milli>(written - due).count());
    // Relies on ascending marks; one at or past the script's end never gets a time.
    while (nextMark < marks_.size() && marks_[nextMark] < offset + count) {
      std::lock_guard lock(mutex_);
      markTimes_[nextMark++] = written;
    }
  }
  finished_ = true;
}

bool PacedMicrophone::writeAll(const std::int16_t* samples, std::size_t count) {
  const auto* bytes = reinterpret_cast<const char*>(samples);
  std::size_t left = count * sizeof(std::int16_t);
  while (left > 0 && !stopping_) {
    const ssize_t written = ::write(fd_, bytes, left);
    // The descriptor doesn't block, so a full FIFO is retried each millisecond, which also lets
    // stop() interrupt the wait.
    if (written < 0 && (errno == EAGAIN || errno == EINTR)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      continue;
    }
    if (written <= 0) return false;
    bytes += written;
    left -= static_cast<std::size_t>(written);
  }
  return left == 0;
}
