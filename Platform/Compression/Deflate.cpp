/*
 * Compresses whole buffers to raw DEFLATE, each with a single zlib call. A RawDeflater sets up its
 * zlib state once and resets it before each input, so no output depends on an earlier one.
 * deflateRaw keeps such compressors per thread and level, which lets it work without a lock.
 */
#include "Platform/Compression/Deflate.h"

#include <array>
#include <limits>
#include <string>

#include <zlib.h>

namespace platform::compression {

namespace {

std::string reason(const z_stream& stream, int code) {
  std::string text = "zlib error " + std::to_string(code);
  // zlib leaves msg null when it has no text for the error, so the code alone is then reported.
  if (stream.msg) text += ": " + std::string(stream.msg);
  return text;
}

}  // namespace

struct RawDeflater::Stream {
  z_stream z{};
};

RawDeflater::RawDeflater(int level) : stream_(std::make_unique<Stream>()), level_(level) {
  if (level < 0 || level > 9) throw CompressionError("compression level " + std::to_string(level) + " is outside 0 to 9");
  // Negative window bits select a raw stream without header or checksum.
  const int code = deflateInit2(&stream_->z, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
  if (code != Z_OK) {
    // Built before the reset below, because it reads the stream's message.
    const std::string text = reason(stream_->z, code);
    stream_.reset();
    throw CompressionError(text);
  }
}

RawDeflater::~RawDeflater() {
  if (stream_) deflateEnd(&stream_->z);
}

std::vector<std::uint8_t> RawDeflater::compress(std::span<const std::uint8_t> input) {
  // zlib counts input in a uInt, so a larger size would be cut short by the cast below.
  if (input.size() > std::numeric_limits<uInt>::max()) throw CompressionError("input too large to compress");
  z_stream& z = stream_->z;
  int code = deflateReset(&z);
  if (code != Z_OK) throw CompressionError(reason(z, code));

  // The worst-case size for this input, so one Z_FINISH call has room for the complete stream and
  // any result but Z_STREAM_END is a failure.
  const uLong bound = deflateBound(&z, static_cast<uLong>(input.size()));
  if (bound > std::numeric_limits<uInt>::max()) throw CompressionError("input too large to compress");
  std::vector<std::uint8_t> output(bound);
  z.next_in = const_cast<Bytef*>(input.data());  // zlib does not write through next_in
  z.avail_in = static_cast<uInt>(input.size());
  z.next_out = output.data();
  z.avail_out = static_cast<uInt>(output.size());
  code = deflate(&z, Z_FINISH);
  if (code != Z_STREAM_END) throw CompressionError(reason(z, code));
  // avail_out is the space left over: a bound of 100 with 40 left keeps 60 bytes.
  output.resize(output.size() - z.avail_out);
  return output;
}

std::vector<std::uint8_t> deflateRaw(std::span<const std::uint8_t> input, int level) {
  // Checked here too, because the level indexes the array before a RawDeflater could reject it.
  if (level < 0 || level > 9) throw CompressionError("compression level " + std::to_string(level) + " is outside 0 to 9");
  thread_local std::array<std::unique_ptr<RawDeflater>, 10> deflaters;
  auto& deflater = deflaters[static_cast<std::size_t>(level)];
  if (!deflater) deflater = std::make_unique<RawDeflater>(level);
  return deflater->compress(input);
}

}  // namespace platform::compression
