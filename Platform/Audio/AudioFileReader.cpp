/*
 * Decodes an audio file through FFmpeg into planar float frames. Packets go from the container to
 * the codec, decoded frames through swresample into pending planes, and reads copy from there,
 * decoding more only when the planes run dry. The public class forwards to a Decoder that holds
 * all the state, including the frame position that take() advances. Seeking has no index: it
 * reopens the file or discards frames, so its cost grows with the distance from the start or from
 * the current position.
 */
#include "Platform/Audio/AudioFileReader.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <mutex>
#include <vector>

#include "Platform/Audio/AudioError.h"

namespace platform::audio {
namespace {

std::string averrorText(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof(text));
  return text;
}

// FFmpeg's free functions take the address of a pointer in order to null it; here and in the
// deleters below that is the operator's own copy.
struct FormatCloser {
  void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
struct CodecFreer {
  void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct SwrFreer {
  void operator()(SwrContext* context) const { swr_free(&context); }
};
struct PacketFreer {
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct FrameFreer {
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};

// FFmpeg writes its own diagnostics to stderr; damaged input is reported by
// our errors instead.
void quietLibraryLog() {
  // The log level is global to the process, so it is set once however many readers are opened,
  // from whichever thread.
  static std::once_flag once;
  std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

// Damaged packets in a row after which the file counts as undecodable.
constexpr int kMaxConsecutiveDecodeErrors = 64;

}  // namespace

// Holds one open file and its decoding state. The planes in pending have equal lengths, and the
// frames before pendingOffset are already delivered, so pending[0] stands for all of them when
// frames are counted.
struct AudioFileReader::Decoder {
  std::string path;
  AudioFormat format;
  std::int64_t length = 0;

  std::unique_ptr<AVFormatContext, FormatCloser> container;
  std::unique_ptr<AVCodecContext, CodecFreer> codec;
  std::unique_ptr<SwrContext, SwrFreer> swr;
  std::unique_ptr<AVPacket, PacketFreer> packet{av_packet_alloc()};
  std::unique_ptr<AVFrame, FrameFreer> frame{av_frame_alloc()};
  int streamIndex = -1;
  int swrInputFormat = -1;
  int swrInputRate = 0;
  // Layout of the frames the current converter was built for. It may own memory, so it is
  // uninitialised before being overwritten and in the destructor.
  AVChannelLayout swrInputLayout{};

  // Decoded frames not yet delivered, one plane per channel.
  std::vector<std::vector<float>> pending;
  // Advancing an offset spares moving the samples on each small read; convertFrame removes the
  // delivered part before it appends.
  std::size_t pendingOffset = 0;
  std::int64_t position = 0;  // frame index of the next delivered frame
  bool inputEnded = false;    // the demuxer reached the end; decoder drained
  bool drainSent = false;

  explicit Decoder(std::string filePath) : path(std::move(filePath)) {
    if (!packet || !frame) throw AudioError("Out of memory opening " + path);
    open();
    // The format must be set before countFrames can run, because convertFrame sizes its planes by
    // the channel count.
    format.sampleRate = codec->sample_rate;
    format.channelCount = static_cast<std::uint32_t>(codec->ch_layout.nb_channels);
    if (!format.isValid()) throw AudioError("Unsupported audio format in " + path);
    length = statedLength();
    if (length < 0) length = countFrames();
  }

  ~Decoder() { av_channel_layout_uninit(&swrInputLayout); }

  // Opens the file at its start. It also serves as rewind for countFrames and backward seeks, so
  // it must reset every field that describes progress; format and length stay as they are.
  void open() {
    quietLibraryLog();
    AVFormatContext* raw = nullptr;
    int status = avformat_open_input(&raw, path.c_str(), nullptr, nullptr);
    if (status < 0) throw AudioError("Cannot open audio file " + path + ": " + averrorText(status), status);
    // Ownership is taken only after success, since avformat_open_input frees the context itself
    // when it fails.
    container.reset(raw);
    status = avformat_find_stream_info(container.get(), nullptr);
    if (status < 0) throw AudioError("Cannot read audio file " + path + ": " + averrorText(status), status);
    const AVCodec* decoderCodec = nullptr;
    streamIndex = av_find_best_stream(container.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &decoderCodec, 0);
    if (streamIndex < 0 || !decoderCodec) throw AudioError("No decodable audio stream in " + path, streamIndex);
    codec.reset(avcodec_alloc_context3(decoderCodec));
    if (!codec) throw AudioError("Out of memory opening " + path);
    status = avcodec_parameters_to_context(codec.get(), container->streams[streamIndex]->codecpar);
    if (status >= 0) status = avcodec_open2(codec.get(), decoderCodec, nullptr);
    if (status < 0) throw AudioError("Cannot decode audio in " + path + ": " + averrorText(status), status);
    // Dropping the converter makes the next frame build a new one, with nothing carried over from
    // the previous pass.
    swr.reset();
    swrInputFormat = -1;
    pending.clear();
    pendingOffset = 0;
    position = 0;
    inputEnded = false;
    drainSent = false;
  }

  // Frames as the container states them, or -1 when it does not say.
  std::int64_t statedLength() const {
    const AVStream* stream = container->streams[streamIndex];
    const AVRational perFrame{1, codec->sample_rate};
    // The stream's own duration is preferred to the container's, which may cover other streams
    // too. A duration of 2500 in a time base of 1/1000 at 48000 Hz gives 120000 frames.
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
      return av_rescale_q(stream->duration, stream->time_base, perFrame);
    if (container->duration != AV_NOPTS_VALUE && container->duration > 0)
      return av_rescale_q(container->duration, AVRational{1, AV_TIME_BASE}, perFrame);
    return -1;
  }

  // Decodes the whole file once to count its frames, then starts over.
  std::int64_t countFrames() {
    std::int64_t count = 0;
    while (decodeMore()) {
      count += static_cast<std::int64_t>(pending.empty() ? 0 : pending[0].size() - pendingOffset);
      // Counted frames are thrown away at once, so memory does not grow with the file's length.
      // The planes themselves stay, just emptied.
      pending.assign(pending.size(), {});
      pendingOffset = 0;
    }
    // Counting ran the decoder to its end and set inputEnded; without reopening, the first read
    // would find nothing.
    open();
    return count;
  }

  std::size_t pendingFrames() const { return pending.empty() ? 0 : pending[0].size() - pendingOffset; }

  // Converts the frame just decoded to planar float and appends it to pending. The converter is
  // kept between frames and rebuilt when the sample format, rate or layout changes.
  void convertFrame() {
    const AVFrame* f = frame.get();
    if (!swr || f->format != swrInputFormat || f->sample_rate != swrInputRate ||
        av_channel_layout_compare(&f->ch_layout, &swrInputLayout) != 0) {
      AVChannelLayout outLayout{};
      av_channel_layout_default(&outLayout, static_cast<int>(format.channelCount));
      AVChannelLayout inLayout{};
      // A layout of unspecified order states just a channel count, so FFmpeg's default layout for
      // that count is used instead.
      if (f->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&inLayout, f->ch_layout.nb_channels);
      else
        av_channel_layout_copy(&inLayout, &f->ch_layout);
      SwrContext* raw = nullptr;
      // The input and output rates are the same, so this changes the sample format and channel
      // layout but does not resample.
      int status = swr_alloc_set_opts2(&raw, &outLayout, AV_SAMPLE_FMT_FLTP, f->sample_rate, &inLayout,
                                       static_cast<AVSampleFormat>(f->format), f->sample_rate, 0, nullptr);
      swr.reset(raw);
      if (status >= 0) status = swr_init(swr.get());
      av_channel_layout_uninit(&outLayout);
      av_channel_layout_uninit(&inLayout);
      if (status < 0) throw AudioError("Cannot convert the samples of " + path + ": " + averrorText(status), status);
      swrInputFormat = f->format;
      swrInputRate = f->sample_rate;
      av_channel_layout_uninit(&swrInputLayout);
      // The frame's own layout is stored, not the filled-in default. Otherwise a file with an
      // unspecified layout would compare as changed and rebuild the converter for each frame.
      av_channel_layout_copy(&swrInputLayout, &f->ch_layout);
    }
    // Keep the pending planes compact before appending.
    if (pendingOffset > 0) {
      // With 1000 frames held and 300 delivered, the remaining 700 move to the front, and the
      // offset must then return to 0.
      for (auto& plane : pending) plane.erase(plane.begin(), plane.begin() + static_cast<std::ptrdiff_t>(pendingOffset));
      pendingOffset = 0;
    }
    pending.resize(format.channelCount);
    const std::size_t old = pending[0].size();
    const int room = f->nb_samples + 32;
    std::vector<std::uint8_t*> outPlanes(format.channelCount);
    for (std::uint32_t c = 0; c < format.channelCount; ++c) {
      pending[c].resize(old + static_cast<std::size_t>(room));
      // The pointer is taken after this plane's resize, which may move its storage.
      outPlanes[c] = reinterpret_cast<std::uint8_t*>(pending[c].data() + old);
    }
    const int converted = swr_convert(swr.get(), outPlanes.data(), room, const_cast<const std::uint8_t**>(f->extended_data), f->nb_samples);
    if (converted < 0) throw AudioError("Cannot convert the samples of " + path + ": " + averrorText(converted), converted);
    // Cuts the 32 spare frames and whatever else was not filled, so pendingFrames counts real
    // audio only.
    for (auto& plane : pending) plane.resize(old + static_cast<std::size_t>(converted));
  }

  // Decodes until more frames are pending; false at the end of the file.
  bool decodeMore() {
    int consecutiveErrors = 0;
    while (true) {
      int status = avcodec_receive_frame(codec.get(), frame.get());
      if (status >= 0) {
        convertFrame();
        av_frame_unref(frame.get());
        // A frame that converts to no samples is not the end, so decoding goes on.
        if (pendingFrames() > 0) return true;
        continue;
      }
      if (status == AVERROR_EOF) {
        inputEnded = true;
        return false;
      }
      if (status != AVERROR(EAGAIN)) {
        if (++consecutiveErrors > kMaxConsecutiveDecodeErrors)
          throw AudioError("Cannot decode audio in " + path + ": " + averrorText(status), status);
        continue;
      }
      // Once the drain has been sent there is no more input to give, so a decoder that still asks
      // for some is treated as finished.
      if (drainSent) {
        inputEnded = true;
        return false;
      }
      status = av_read_frame(container.get(), packet.get());
      // An I/O error with the end of the file reached counts as a normal end, so a file cut short
      // still gives the frames it holds.
      if (status == AVERROR_EOF || (status == AVERROR(EIO) && avio_feof(container->pb))) {
        // A null packet puts the codec into draining mode, in which it hands out the frames it has
        // been delaying and then reports AVERROR_EOF.
        avcodec_send_packet(codec.get(), nullptr);
        drainSent = true;
        continue;
      }
      if (status < 0) throw AudioError("Cannot read audio file " + path + ": " + averrorText(status), status);
      // Packets of other streams, such as cover art, are dropped.
      if (packet->stream_index == streamIndex) {
        status = avcodec_send_packet(codec.get(), packet.get());
        if (status < 0 && status != AVERROR(EAGAIN)) {
          if (++consecutiveErrors > kMaxConsecutiveDecodeErrors)
            throw AudioError("Cannot decode audio in " + path + ": " + averrorText(status), status);
        } else {
          consecutiveErrors = 0;
        }
      }
      // The packet is reused for the next read, so its data must be released first.
      av_packet_unref(packet.get());
    }
  }

  // Takes up to `frames` pending frames into `out` planes at `at`.
  std::size_t take(float* const* out, std::size_t at, std::size_t frames) {
    const std::size_t count = std::min(frames, pendingFrames());
    if (out) {
      for (std::uint32_t c = 0; c < format.channelCount; ++c)
        std::copy_n(pending[c].begin() + static_cast<std::ptrdiff_t>(pendingOffset), count, out[c] + at);
    }
    pendingOffset += count;
    position += static_cast<std::int64_t>(count);
    return count;
  }

  void skip(std::int64_t frames) {
    while (frames > 0) {
      // Stops quietly at the end of the audio, leaving position at the last frame reached.
      // inputEnded is tested first so that a drained decoder is not asked again.
      if (pendingFrames() == 0 && (inputEnded || !decodeMore())) return;
      frames -= static_cast<std::int64_t>(take(nullptr, 0, static_cast<std::size_t>(frames)));
    }
  }
};

AudioFileReader::AudioFileReader(const std::string& path) : decoder_(std::make_unique<Decoder>(path)) {}
AudioFileReader::~AudioFileReader() = default;

const std::string& AudioFileReader::path() const { return decoder_->path; }
const AudioFormat& AudioFileReader::processingFormat() const { return decoder_->format; }
std::int64_t AudioFileReader::length() const { return decoder_->length; }
std::int64_t AudioFileReader::framePosition() const { return decoder_->position; }
// The end is known only after decodeMore has failed. Reading exactly 1000 frames of a 1000-frame
// file leaves this false; the next read returns 0 frames and makes it true.
bool AudioFileReader::endOfFile() const { return decoder_->inputEnded && decoder_->pendingFrames() == 0; }

void AudioFileReader::setFramePosition(std::int64_t frame) {
  frame = std::max<std::int64_t>(frame, 0);
  if (frame == decoder_->position) return;
  // From 5000, a seek to 2000 reopens the file, which puts position at 0, and then skips 2000. A
  // seek to 8000 just skips 3000.
  if (frame < decoder_->position) decoder_->open();
  decoder_->skip(frame - decoder_->position);
}

void AudioFileReader::read(PCMBuffer& buffer, std::uint32_t frames) {
  if (buffer.format() != decoder_->format) throw AudioError("Read buffer format differs from the file's format: " + decoder_->path);
  const std::size_t wanted = std::min(frames, buffer.frameCapacity());
  std::vector<float*> planes(decoder_->format.channelCount);
  for (std::uint32_t c = 0; c < decoder_->format.channelCount; ++c) planes[c] = buffer.channelData(c);
  std::size_t done = 0;
  while (done < wanted) {
    if (decoder_->pendingFrames() == 0 && (decoder_->inputEnded || !decoder_->decodeMore())) break;
    // Frames left over wait for the next read: a read of 4096 from frames of 1152 takes three
    // whole ones and 640 of the fourth, leaving 512 pending.
    done += decoder_->take(planes.data(), done, wanted - done);
  }
  // A file that states a length but yields nothing at all is broken, not silent.
  if (done == 0 && wanted > 0 && decoder_->position == 0 && decoder_->length > 0)
    throw AudioError("No audio could be decoded from " + decoder_->path);
  buffer.setFrameLength(static_cast<std::uint32_t>(done));
}

}  // namespace platform::audio
