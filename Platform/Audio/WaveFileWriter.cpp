#include "Platform/Audio/WaveFileWriter.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "Platform/Audio/AudioError.h"

namespace platform::audio {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

void put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}
void putTag(std::vector<std::uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

void writeWaveFile(const std::string& path, const PCMBuffer& buffer) {
  const std::uint32_t channels = buffer.channelCount();
  const std::uint32_t frames = buffer.frameLength();
  const std::uint64_t dataBytes = static_cast<std::uint64_t>(frames) * channels * 4;
  if (dataBytes > 0xFFFFFFFFull - 64) throw AudioError("Audio too long for a WAV file: " + path);
  const auto rate = static_cast<std::uint32_t>(std::lround(buffer.format().sampleRate));

  std::vector<std::uint8_t> header;
  putTag(header, "RIFF");
  put32(header, static_cast<std::uint32_t>(4 + 26 + 12 + 8 + dataBytes));
  putTag(header, "WAVE");
  putTag(header, "fmt ");
  put32(header, 18);
  put16(header, 3);  // IEEE float
  put16(header, static_cast<std::uint16_t>(channels));
  put32(header, rate);
  put32(header, rate * channels * 4);
  put16(header, static_cast<std::uint16_t>(channels * 4));
  put16(header, 32);
  put16(header, 0);
  // Non-PCM formats carry the frame count in a fact chunk.
  putTag(header, "fact");
  put32(header, 4);
  put32(header, frames);
  putTag(header, "data");
  put32(header, static_cast<std::uint32_t>(dataBytes));

  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) throw AudioError("Cannot create " + path + ": " + std::strerror(errno), errno);
  bool ok = std::fwrite(header.data(), 1, header.size(), file.get()) == header.size();
  std::vector<float> interleaved;
  constexpr std::uint32_t kBlock = 16384;
  for (std::uint32_t start = 0; ok && start < frames; start += kBlock) {
    const std::uint32_t count = std::min(kBlock, frames - start);
    interleaved.resize(static_cast<std::size_t>(count) * channels);
    for (std::uint32_t c = 0; c < channels; ++c) {
      const float* plane = buffer.channelData(c) + start;
      for (std::uint32_t f = 0; f < count; ++f) interleaved[static_cast<std::size_t>(f) * channels + c] = plane[f];
    }
    // Little-endian host: the float bytes are the file's bytes.
    ok = std::fwrite(interleaved.data(), sizeof(float), interleaved.size(), file.get()) == interleaved.size();
  }
  const int writeErrno = errno;
  if (std::fclose(file.release()) != 0) ok = false;
  if (!ok) {
    std::remove(path.c_str());
    throw AudioError("Cannot write " + path + ": " + std::strerror(writeErrno), writeErrno);
  }
}

}  // namespace platform::audio
