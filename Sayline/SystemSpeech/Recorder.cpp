#include "Sayline/SystemSpeech/Recorder.h"

#include <QUrl>

#include "Platform/Audio/AudioError.h"
#include "Platform/Audio/AudioFileWriter.h"
#include "Platform/Audio/RecordPermission.h"

namespace sayline {

namespace audio = platform::audio;

// What the capture tap shares with the recorder; guarded by `mutex`.
struct Recorder::Tap {
  std::mutex mutex;
  std::unique_ptr<audio::AudioFileWriter> file;
  std::shared_ptr<AudioBufferStream> output;
  LinePrinter console;  // set once, before the tap runs

  void reportWriteError(const std::exception& error) const noexcept {
    try {
      if (console) console(std::string("file writing error: ") + error.what());
    } catch (...) {
    }
  }

  // REQUIRES: mutex held.
  void write(const audio::PCMBuffer& buffer) noexcept {
    if (!file) return;
    try {
      file->write(buffer);
    } catch (const std::exception& error) {
      reportWriteError(error);
    }
  }
};

Recorder::Recorder(std::shared_ptr<audio::CaptureEngine> engine, SpokenWordTranscriber& transcriber, StoryBinding story,
                   std::filesystem::path url, Services services)
    : audioEngine_(std::move(engine)),
      transcriber_(transcriber),
      story_(std::move(story)),
      url_(std::move(url)),
      services_(std::move(services)),
      tap_(std::make_shared<Tap>()) {
  tap_->console = services_.console;
}

Recorder::~Recorder() {
  if (audioEngine_) {
    audioEngine_->stop();
    audioEngine_->removeTap();
  }
  std::lock_guard lock(tap_->mutex);
  if (tap_->output) tap_->output->finish();
}

void Recorder::print(const std::string& line) const {
  if (services_.console) services_.console(line);
}

bool Recorder::hasMicrophonePermission() const {
  return services_.recordPermission ? services_.recordPermission() : audio::recordPermissionGranted();
}

void Recorder::record() {
  print("record");
  story_.setUrl(QUrl::fromLocalFile(QString::fromStdString(url_.string())));
  if (!hasMicrophonePermission()) {
    print("user denied mic permission");
    return;
  }
  print("setUpTranscriber");
  transcriber_.setUpTranscriber();

  // Marked before the tap can see the stream: a stop that comes once the
  // engine runs waits until this loop has handed over what was captured.
  {
    std::lock_guard lock(loopMutex_);
    streaming_ = true;
  }
  struct LoopEnd {
    Recorder& recorder;
    ~LoopEnd() {
      {
        std::lock_guard lock(recorder.loopMutex_);
        recorder.streaming_ = false;
      }
      recorder.loopEnded_.notify_all();
    }
  } loopEnd{*this};
  const std::shared_ptr<AudioBufferStream> stream = audioStream();
  if (services_.captureRunning) services_.captureRunning();
  while (const auto buffer = stream->next()) transcriber_.streamAudioToTranscriber(buffer);
}

std::shared_ptr<AudioBufferStream> Recorder::audioStream() {
  setUpAudioFile();
  // The file and the tap take the tap's format: that is what arrives.
  const audio::AudioFormat format = audioEngine_->inputFormat();
  // The stream exists before the tap can deliver, so no buffer misses it.
  const auto stream = AudioBufferStream::make();
  {
    std::lock_guard lock(tap_->mutex);
    tap_->output = stream;
  }
  const bool installed = audioEngine_->installTap(tapFrames, format, tapFrames, [tap = tap_](const audio::PCMBuffer& buffer) {
    auto captured = std::make_shared<const audio::PCMBuffer>(buffer);
    std::lock_guard lock(tap->mutex);
    tap->write(*captured);
    if (tap->output) tap->output->yield(std::move(captured));
  });
  if (!installed) throw audio::AudioError("Cannot tap the input device for recording");
  audioEngine_->start();
  return stream;
}

void Recorder::setUpAudioFile() {
  const audio::AudioFormat format = audioEngine_->inputFormat();
  {
    std::lock_guard lock(tap_->mutex);
    // An earlier file at the same place is finished before it is replaced,
    // or its header would be written into the new one.
    if (tap_->file) {
      try {
        tap_->file->close();
      } catch (const audio::AudioError&) {
      }
      tap_->file.reset();
    }
    tap_->file = std::make_unique<audio::AudioFileWriter>(url_.string(), format);
  }
  audioEngine_->removeTap();
}

void Recorder::writeBuffer(const audio::PCMBuffer& buffer) noexcept {
  std::lock_guard lock(tap_->mutex);
  tap_->write(buffer);
}

void Recorder::stopRecording() {
  audioEngine_->stop();
  std::shared_ptr<AudioBufferStream> output;
  {
    std::lock_guard lock(tap_->mutex);
    if (tap_->file) {
      try {
        tap_->file->close();
        finishedRecording_ = url_;
      } catch (const audio::AudioError& error) {
        tap_->reportWriteError(error);
      }
      tap_->file.reset();
    }
    output = std::move(tap_->output);
  }
  if (output) {
    output->finish();
    // The last captured buffers reach the transcriber before it finishes.
    std::unique_lock lock(loopMutex_);
    loopEnded_.wait(lock, [this] { return !streaming_; });
  }
  story_.setIsDone(true);
  transcriber_.finishTranscribing();
  story_.requestSuggestedTitle(services_.titleModel);
}

void Recorder::playRecording() noexcept {
  if (!finishedRecording_) return;
  try {
    playerNode_.reset();
    playerNode_ = std::make_unique<audio::AudioPlayer>();
    playerNode_->scheduleFile(finishedRecording_->string(), [] {});
    playerNode_->play();
  } catch (const std::exception&) {
    print("error");
  }
}

}  // namespace sayline
