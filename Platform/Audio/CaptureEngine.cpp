/*
 * Records from a sound server source and hands converted audio to a tap in buffers of fixed size.
 * start() builds a Stream from the stored device, tap and handler settings; on the event thread
 * its read callback converts each fragment into an interleaved queue, and deliver() cuts that
 * queue into planar buffers for the tap. The Stream is shared with the control thread and is
 * connected and released under the connection's lock. A stream ended by the server is only marked
 * as failed on the event thread; the next call that reaches reconnectIfLost() releases it and, if
 * needed, replaces the connection.
 */
#include "Platform/Audio/CaptureEngine.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <vector>

#include "Platform/Audio/AudioConverter.h"
#include "Platform/Audio/AudioError.h"
#include "Platform/Audio/InputDevices.h"
#include "Platform/Audio/PulseConnection.h"
#include "Platform/Audio/PulseStream.h"

namespace platform::audio {

// State touched by the event thread; guarded by the loop lock.
struct CaptureEngine::Stream {
  pa_threaded_mainloop* mainloop = nullptr;
  std::uint32_t deviceChannels = 1;
  std::unique_ptr<AudioConverter> converter;
  std::vector<float> converted;  // interleaved output frames not yet delivered
  // Samples, not frames, at the front of converted that the tap has already received.
  std::size_t convertedOffset = 0;
  std::optional<PCMBuffer> buffer;
  TapBlock tap;
  FailureBlock onFailure;
  std::atomic<bool>* running = nullptr;
  std::string device;
  bool corked = false;
  bool ready = false;   // connected; from here on an ending is a failure
  bool failed = false;  // the server ended the stream
  PulseStream pulse;    // last, so it goes first and no callback sees the rest half gone

  // Hands out as many full buffers as the queue holds and keeps the rest for the next read. With
  // 160-frame mono buffers and 400 queued samples, the tap gets two buffers and 80 samples wait.
  void deliver() {
    const std::uint32_t channels = buffer->channelCount();
    const std::size_t perBuffer = static_cast<std::size_t>(buffer->frameCapacity()) * channels;
    // The test for a positive size matters: with a size of 0 the loop would never end.
    while (converted.size() - convertedOffset >= perBuffer && perBuffer > 0) {
      const float* source = converted.data() + convertedOffset;
      for (std::uint32_t c = 0; c < channels; ++c) {
        float* plane = buffer->channelData(c);
        for (std::uint32_t f = 0; f < buffer->frameCapacity(); ++f) plane[f] = source[static_cast<std::size_t>(f) * channels + c];
      }
      buffer->setFrameLength(buffer->frameCapacity());
      convertedOffset += perBuffer;
      if (tap) tap(*buffer);
    }
    // Delivered samples are erased only once they fill at least half of the queue, so an erase
    // never moves more samples than it removes. In the example above the offset is 320 of 400, so
    // the last 80 move to the front.
    if (convertedOffset > 0 && convertedOffset * 2 >= converted.size()) {
      converted.erase(converted.begin(), converted.begin() + static_cast<std::ptrdiff_t>(convertedOffset));
      convertedOffset = 0;
    }
  }

  static void onRead(pa_stream* stream, std::size_t, void* userdata) {
    auto* self = static_cast<Stream*>(userdata);
    const std::size_t frameBytes = sizeof(float) * self->deviceChannels;
    while (pa_stream_readable_size(stream) > 0) {
      const void* data = nullptr;
      std::size_t bytes = 0;
      // Zero bytes mean that nothing is queued, and then there is no fragment to drop. A hole has
      // a size but no data, and must still be dropped below to move the stream on.
      if (pa_stream_peek(stream, &data, &bytes) < 0 || bytes == 0) break;
      // A hole (data == null) carries no audio; it is skipped.
      if (data) {
        try {
          self->converter->process(static_cast<const float*>(data), bytes / frameBytes, self->converted);
        } catch (const AudioError&) {
          // A failed conversion loses this fragment only.
        }
      }
      pa_stream_drop(stream);
    }
    self->deliver();
  }

  // Wakes a thread that waits for the stream to connect or end, then reports a later ending once.
  // Before ready is set, start() itself throws the error, so the handler is not called as well.
  static void onState(pa_stream* stream, void* userdata) {
    auto* self = static_cast<Stream*>(userdata);
    pa_threaded_mainloop_signal(self->mainloop, 0);
    const pa_stream_state_t state = pa_stream_get_state(stream);
    if (!self->ready || self->failed || PA_STREAM_IS_GOOD(state)) return;
    // Our own stop clears this callback first, so an ending here is the
    // server's doing: the source went away or the connection broke.
    self->failed = true;
    const int code = pa_context_errno(pa_stream_get_context(stream));
    if (self->onFailure) self->onFailure(AudioError("Recording from " + self->device + " ended: " + pa_strerror(code), code));
    // Only now: whoever sees the engine stopped also sees what the handler noted.
    self->running->store(false);
  }
  static void onSuccess(pa_stream*, int, void* userdata) { pa_threaded_mainloop_signal(static_cast<Stream*>(userdata)->mainloop, 0); }
};

CaptureEngine::CaptureEngine() : connection_(std::make_unique<PulseConnection>("Sayline capture")) {}

CaptureEngine::~CaptureEngine() { stop(); }

int CaptureEngine::setInputDevice(std::uint32_t deviceId) {
  std::vector<PulseSource> sources;
  try {
    reconnectIfLost();
    sources = connection_->sources();
  } catch (const AudioError& error) {
    // An error without a code must not come back as 0, which callers read as success.
    return error.code() != 0 ? error.code() : PA_ERR_UNKNOWN;
  }
  for (const PulseSource& source : sources) {
    if (!source.isMonitor && inputDeviceId(source.name) == deviceId) {
      sourceName_ = source.name;
      // The cached format belongs to the previous device; inputFormat() asks the server again.
      deviceFormat_.reset();
      return 0;
    }
  }
  return PA_ERR_NOENTITY;
}

// The answer is cached until another device is chosen or the connection is replaced, so
// installTap() and start() normally work from the same format.
AudioFormat CaptureEngine::inputFormat() {
  reconnectIfLost();
  if (!deviceFormat_) {
    const PulseSource source = connection_->source(sourceName_.empty() ? "@DEFAULT_SOURCE@" : sourceName_);
    deviceFormat_ = AudioFormat{static_cast<double>(source.sampleRate), source.channelCount};
  }
  return *deviceFormat_;
}

bool CaptureEngine::installTap(std::uint32_t deviceFramesPerRead, const AudioFormat& format, std::uint32_t framesPerBuffer,
                               TapBlock block) {
  if (!format.isValid() || framesPerBuffer == 0) return false;
  try {
    // This converter only proves that the conversion is possible and is thrown away; start() makes
    // the one that is used. When it fails, the earlier tap settings stay as they were.
    if (!AudioConverter::make(inputFormat(), format)) return false;
  } catch (const AudioError&) {
    return false;
  }
  deviceFramesPerRead_ = deviceFramesPerRead;
  tapFormat_ = format;
  framesPerBuffer_ = framesPerBuffer;
  tap_ = std::move(block);
  return true;
}

// Unlike installTap(), this also reaches a running stream. The lock keeps the tap from being
// cleared while the event thread is calling it, so no call is in progress once this returns.
void CaptureEngine::removeTap() {
  PulseConnection::Lock lock(*connection_);
  tap_ = nullptr;
  if (stream_) stream_->tap = nullptr;
}

void CaptureEngine::setFailureHandler(FailureBlock block) { onFailure_ = std::move(block); }

void CaptureEngine::reconnectIfLost() {
  // The failed stream belongs to the old connection's loop, so it is released under that lock
  // before the connection can be replaced.
  if (stream_ && stream_->failed) {
    PulseConnection::Lock lock(*connection_);
    stream_.reset();
  }
  // A server that went away took the connection along (also when the failed
  // stream was stopped since): reach the one that runs now (a throw keeps
  // the old one, and this engine stays stopped).
  if (!stream_ && !connection_->isConnected()) {
    auto fresh = std::make_unique<PulseConnection>("Sayline capture");
    connection_ = std::move(fresh);
    deviceFormat_.reset();
  }
}

void CaptureEngine::start() {
  reconnectIfLost();
  if (stream_ && stream_->corked) {
    PulseConnection::Lock lock(*connection_);
    // The success callback signals the loop; without it the wait for this operation might not wake
    // when the server answers.
    connection_->await(pa_stream_cork(stream_->pulse.get(), 0, Stream::onSuccess, stream_.get()));
    stream_->corked = false;
    running_ = true;
    return;
  }
  if (stream_) return;
  const std::string device = sourceName_.empty() ? std::string("the default input") : sourceName_;
  const AudioFormat format = inputFormat();
  auto stream = std::make_unique<Stream>();
  stream->mainloop = connection_->mainloop();
  stream->deviceChannels = format.channelCount;
  stream->converter = AudioConverter::make(format, tapFormat_);
  if (!stream->converter) throw AudioError("Cannot convert audio from " + device);
  // With no tap installed the frame count is still 0; a one-frame buffer lets recording run, and
  // deliver() discards the audio.
  stream->buffer = PCMBuffer::make(tapFormat_, framesPerBuffer_ ? framesPerBuffer_ : 1);
  if (!stream->buffer) throw AudioError("Cannot allocate capture buffers for " + device);
  stream->tap = tap_;
  stream->onFailure = onFailure_;
  stream->running = &running_;
  stream->device = device;

  PulseConnection::Lock lock(*connection_);
  // The stream must be released with the lock held, so failures drop it here.
  const auto fail = [&]() {
    const std::string reason = connection_->lastError();
    const int code = connection_->lastErrorCode();
    stream.reset();
    throw AudioError("Cannot record from " + device + ": " + reason, code);
  };
  pa_sample_spec sampleFormat{PA_SAMPLE_FLOAT32LE, static_cast<std::uint32_t>(format.sampleRate), static_cast<std::uint8_t>(format.channelCount)};
  if (!stream->pulse.create(connection_->context(), "Sayline capture", sampleFormat)) fail();
  pa_stream* handle = stream->pulse.get();
  pa_stream_set_state_callback(handle, Stream::onState, stream.get());
  pa_stream_set_read_callback(handle, Stream::onRead, stream.get());
  pa_buffer_attr attributes{};
  attributes.maxlength = static_cast<std::uint32_t>(-1);
  // The server counts fragments in bytes: 480 frames of stereo float are 480 * 8 = 3840. A frame
  // count of 0 leaves the size to the server.
  attributes.fragsize = deviceFramesPerRead_ > 0 ? deviceFramesPerRead_ * static_cast<std::uint32_t>(pa_frame_size(&sampleFormat))
                                                 : static_cast<std::uint32_t>(-1);
  const int status = pa_stream_connect_record(handle, sourceName_.empty() ? nullptr : sourceName_.c_str(), &attributes,
                                              PA_STREAM_ADJUST_LATENCY);
  if (!stream->pulse.awaitReady(status, connection_->mainloop())) fail();
  // Set with the lock still held, so the event thread cannot process an ending between the
  // successful wait and this line.
  stream->ready = true;
  stream_ = std::move(stream);
  running_ = true;
}

void CaptureEngine::pause() {
  // A failed stream is left for start() to replace, since the server no longer answers for it.
  if (!stream_ || stream_->corked || stream_->failed) return;
  PulseConnection::Lock lock(*connection_);
  connection_->await(pa_stream_cork(stream_->pulse.get(), 1, Stream::onSuccess, stream_.get()));
  stream_->corked = true;
  running_ = false;
}

void CaptureEngine::stop() {
  if (stream_) {
    PulseConnection::Lock lock(*connection_);
    stream_.reset();
  }
  running_ = false;
}

}  // namespace platform::audio
