#pragma once
// Test audio: the shared speech recording and files made from it by sox and
// ffmpeg in a private temporary folder.

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace audio_test {

std::string jfkPath();
// jfk.wav's samples (16 kHz mono, 11 s) as floats.
const std::vector<float>& jfkSamples();

// A fresh temporary folder, removed when the object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Writes 16 kHz mono floats as a 16-bit WAV file.
void writeWav16(const std::string& path, const std::vector<float>& samples, int sampleRate = 16000);

// Polls `condition` every 10 ms; false when it still fails after `timeout`.
template <typename Condition>
bool waitFor(Condition condition, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

}  // namespace audio_test
