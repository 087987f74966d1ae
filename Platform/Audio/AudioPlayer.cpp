/*
 * Feeds a decoded file to a playback stream from the sound server's event thread. scheduleFile()
 * opens the file; play() moves it into a Stream, whose write callback reads planar blocks,
 * interleaves and writes them until the file ends, then requests a drain whose callback reports
 * completion. Both threads use the Stream, so it is connected and released under the connection's
 * lock, while the playing flag is atomic. A finished Stream stays in place until a later stop()
 * releases it.
 */
#include "Platform/Audio/AudioPlayer.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "Platform/Audio/AudioError.h"
#include "Platform/Audio/AudioFileReader.h"
#include "Platform/Audio/PulseConnection.h"
#include "Platform/Audio/PulseStream.h"

namespace platform::audio {

// State touched by the event thread; guarded by the loop lock.
struct AudioPlayer::Stream {
  pa_threaded_mainloop* mainloop = nullptr;
  std::unique_ptr<AudioFileReader> reader;
  std::optional<PCMBuffer> block;
  std::vector<float> interleaved;
  Completion completion;
  std::atomic<bool>* playing = nullptr;
  bool draining = false;
  PulseStream pulse;  // last, so it goes first and no callback sees the rest half gone

  // The flag falls before the completion runs, so a thread woken by the completion already sees
  // playback as over. Moving the completion out first lets it run at most once.
  void finished() {
    playing->store(false);
    if (completion) {
      Completion done = std::move(completion);
      completion = nullptr;
      done();
    }
  }

  // Fills the server's request block by block. With two channels a frame is 8 bytes, so 40960
  // requested bytes are 5120 frames: one read of 4096 and one of 1024.
  static void onWrite(pa_stream* stream, std::size_t bytes, void* userdata) {
    auto* self = static_cast<Stream*>(userdata);
    const std::uint32_t channels = self->block->channelCount();
    const std::size_t frameBytes = sizeof(float) * channels;
    std::size_t wanted = bytes / frameBytes;
    while (wanted > 0 && !self->draining) {
      const auto frames = static_cast<std::uint32_t>(std::min<std::size_t>(wanted, self->block->frameCapacity()));
      bool ended = false;
      try {
        self->reader->read(*self->block, frames);
        // A short read marks the end; a file that ends exactly on a full read is noticed one read
        // later, with 0 frames.
        ended = self->block->frameLength() < frames;
      } catch (const AudioError&) {
        // An unreadable rest of the file ends playback where it broke.
        self->block->setFrameLength(0);
        ended = true;
      }
      const std::uint32_t got = self->block->frameLength();
      if (got > 0) {
        self->interleaved.resize(static_cast<std::size_t>(got) * channels);
        for (std::uint32_t c = 0; c < channels; ++c) {
          const float* plane = self->block->channelData(c);
          for (std::uint32_t f = 0; f < got; ++f) self->interleaved[static_cast<std::size_t>(f) * channels + c] = plane[f];
        }
        pa_stream_write(stream, self->interleaved.data(), self->interleaved.size() * sizeof(float), nullptr, 0, PA_SEEK_RELATIVE);
        wanted -= got;
      }
      if (ended) {
        // The flag ends this loop even when the server wanted more, and clearing the callback
        // stops further requests while queued audio plays out.
        self->draining = true;
        pa_stream_set_write_callback(stream, nullptr, nullptr);
        pa_operation* drain = pa_stream_drain(stream, onDrained, self);
        if (drain) {
          pa_operation_unref(drain);
        } else {
          // Without a drain operation no callback will come, so the end is reported here.
          self->finished();
        }
      }
    }
  }

  static void onDrained(pa_stream*, int, void* userdata) { static_cast<Stream*>(userdata)->finished(); }

  static void onState(pa_stream* stream, void* userdata) {
    auto* self = static_cast<Stream*>(userdata);
    pa_threaded_mainloop_signal(self->mainloop, 0);
    const pa_stream_state_t state = pa_stream_get_state(stream);
    // The server ended the stream (output gone): playback is over.
    if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED) self->playing->store(false);
  }
};

AudioPlayer::AudioPlayer() : connection_(std::make_unique<PulseConnection>("Sayline playback")) {}

AudioPlayer::~AudioPlayer() { stop(); }

void AudioPlayer::scheduleFile(const std::string& path, Completion completion) {
  // Opened before stop(), so a file that cannot be read throws while the current playback and
  // schedule are untouched.
  auto reader = std::make_unique<AudioFileReader>(path);
  stop();
  scheduled_ = std::move(reader);
  completion_ = std::move(completion);
}

void AudioPlayer::play() {
  if (playing_.load() || !scheduled_) return;
  stop();
  const AudioFormat format = scheduled_->processingFormat();
  const std::string& path = scheduled_->path();
  auto stream = std::make_unique<Stream>();
  stream->mainloop = connection_->mainloop();
  stream->block = PCMBuffer::make(format, 4096);
  if (!stream->block) throw AudioError("Cannot allocate playback buffers for " + path);
  // This uses up the schedule: another play() does nothing until scheduleFile() is called again.
  stream->reader = std::move(scheduled_);
  stream->completion = std::move(completion_);
  stream->playing = &playing_;

  PulseConnection::Lock lock(*connection_);
  // The stream must be released with the lock held, so failures drop it here.
  const auto fail = [&]() {
    const std::string reason = connection_->lastError();
    const int code = connection_->lastErrorCode();
    stream.reset();
    throw AudioError("Cannot play " + path + ": " + reason, code);
  };
  pa_sample_spec sampleFormat{PA_SAMPLE_FLOAT32LE, static_cast<std::uint32_t>(format.sampleRate),
                              static_cast<std::uint8_t>(format.channelCount)};
  // AudioFormat allows up to 64 channels but PulseAudio only 32, so a valid AudioFormat can still
  // be refused here.
  if (!pa_sample_spec_valid(&sampleFormat)) {
    stream.reset();
    throw AudioError("Cannot play " + path + ": the server takes no audio of its format");
  }
  if (!stream->pulse.create(connection_->context(), "Sayline playback", sampleFormat)) fail();
  pa_stream* handle = stream->pulse.get();
  pa_stream_set_state_callback(handle, Stream::onState, stream.get());
  pa_stream_set_write_callback(handle, Stream::onWrite, stream.get());
  // Set before connecting, because callbacks may run during the wait below; a true stored
  // afterwards could overwrite the false of a stream that has already ended.
  playing_ = true;
  const int status = pa_stream_connect_playback(handle, nullptr, nullptr, static_cast<pa_stream_flags_t>(0), nullptr, nullptr);
  if (!stream->pulse.awaitReady(status, connection_->mainloop())) {
    playing_ = false;
    fail();
  }
  stream_ = std::move(stream);
}

void AudioPlayer::stop() {
  if (stream_) {
    PulseConnection::Lock lock(*connection_);
    stream_->completion = nullptr;
    stream_.reset();
  }
  playing_ = false;
}

}  // namespace platform::audio
