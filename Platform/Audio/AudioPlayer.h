#pragma once
// Plays an audio file to the sound server's default output.
//
// The file is decoded as it plays (AudioFileReader), at its own rate and
// channel count. The completion of a scheduled file runs on the player's
// event thread with the player's lock held, once all of the file's audio was
// played back: it must return quickly and must not call the player. Control
// calls come from other threads, one at a time.

#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace platform::audio {

class AudioPlayer {
 public:
  using Completion = std::function<void()>;

  // Connects to the sound server. Throws AudioError when none answers.
  AudioPlayer();
  // Stops playback first; the completion of an unfinished file is not called.
  ~AudioPlayer();
  AudioPlayer(const AudioPlayer&) = delete;
  AudioPlayer& operator=(const AudioPlayer&) = delete;

  // Opens the file for the next play(), in place of one scheduled before
  // (and stops that one). Throws AudioError naming the path when it cannot
  // be read.
  void scheduleFile(const std::string& path, Completion completion);
  // Plays the scheduled file from its start; nothing when none is scheduled
  // or it is playing already. Throws AudioError when the server refuses.
  void play();
  // Stops at once; the completion is not called.
  void stop();
  // True from play() until the file was played back or stopped. Any thread.
  bool isPlaying() const { return playing_.load(); }

 private:
  struct Stream;
  std::unique_ptr<class PulseConnection> connection_;
  std::unique_ptr<Stream> stream_;
  std::unique_ptr<class AudioFileReader> scheduled_;
  Completion completion_;
  std::atomic<bool> playing_{false};
};

}  // namespace platform::audio
