#pragma once
// Records the input of a capture engine into a WAV file while a
// spoken-word transcriber transcribes it into a story; at the stop the file
// is finished, the story marked done and given a suggested title; the file
// can then be played back.
//
// Use: record() on a thread of its own (it returns when the recording is
// stopped), stopRecording() from another thread once the engine runs,
// playRecording() afterwards. One recording at a time.
//
// Threads: the capture tap runs on the engine's event thread; it writes each
// buffer to the file and queues it for record(), under a lock shared with
// the file's set-up and closing, and never touches the recorder itself. The
// story is written on its own thread (StoryBinding).

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "Platform/Audio/AudioPlayer.h"
#include "Platform/Audio/CaptureEngine.h"
#include "Platform/LanguageModel/LanguageModel.h"
#include "Sayline/Common/StandardOutput.h"
#include "Sayline/SystemSpeech/AudioBufferStream.h"
#include "Sayline/SystemSpeech/SpokenWordTranscriber.h"
#include "Sayline/SystemSpeech/StoryBinding.h"

namespace sayline {

class Recorder {
 public:
  static constexpr std::uint32_t tapFrames = 4096;

  struct Services {
    LinePrinter console = standardOutputPrinter();
    // Whether recording is allowed. Default: empty, the platform's answer
    // (always yes on Linux).
    std::function<bool()> recordPermission;
    // The model asked for a title. Default: null, the system's default model.
    // Must outlive the recorder's title requests.
    platform::languagemodel::LanguageModel* titleModel = nullptr;
    // Told on record()'s thread once the engine runs, before the first
    // buffer reaches the transcriber (tests hold record() there). Default:
    // empty.
    std::function<void()> captureRunning;
  };

  // `engine` and `transcriber` are used by this recorder alone while it
  // records; `transcriber` must outlive it. The recording is written to
  // `url` (a WAV file; its folder must exist).
  Recorder(std::shared_ptr<platform::audio::CaptureEngine> engine, SpokenWordTranscriber& transcriber, StoryBinding story,
           std::filesystem::path url, Services services);
  // Stops capture and removes the tap.
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // Sets the story's url, sets up the transcriber, opens the file, taps the
  // engine's input and hands every captured buffer to the transcriber until
  // stopRecording() ends the stream. When recording is not allowed it writes
  // "user denied mic permission" and returns (only the url is set). Throws
  // the transcriber's errors, and AudioError when the file cannot be made or
  // the engine does not start. A buffer that cannot be written to the file
  // writes "file writing error: " and why, and still reaches the transcriber.
  void record();
  // Stops the engine, finishes the file and the buffer stream (record()
  // returns once it handed over the last buffers), marks the story done,
  // finishes the transcription and asks for a title. Throws the
  // transcriber's error, in which case no title is asked for.
  void stopRecording();

  // Steps of record(), public as the component's other parts are.
  std::shared_ptr<AudioBufferStream> audioStream();
  void setUpAudioFile();
  // Appends the buffer to the open file; a failure writes "file writing error: " and why.
  void writeBuffer(const platform::audio::PCMBuffer& buffer) noexcept;
  // Plays the last finished recording; nothing before there is one. When the
  // sound server cannot play it, writes "error".
  void playRecording() noexcept;
  bool hasMicrophonePermission() const;

  const std::filesystem::path& url() const { return url_; }
  // The player of the last playRecording(); null before.
  const platform::audio::AudioPlayer* playerNode() const { return playerNode_.get(); }

 private:
  struct Tap;

  void print(const std::string& line) const;

  std::shared_ptr<platform::audio::CaptureEngine> audioEngine_;
  SpokenWordTranscriber& transcriber_;
  StoryBinding story_;
  std::filesystem::path url_;
  Services services_;
  std::shared_ptr<Tap> tap_;
  std::unique_ptr<platform::audio::AudioPlayer> playerNode_;
  std::optional<std::filesystem::path> finishedRecording_;

  std::mutex loopMutex_;
  std::condition_variable loopEnded_;
  bool streaming_ = false;  // record() is handing buffers to the transcriber
};

}  // namespace sayline
