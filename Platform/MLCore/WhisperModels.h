#pragma once
// The feature contracts of the Whisper model packages: names, element types
// and shapes that the engine above relies on. The converter writes these
// descriptions; loading checks a package against them.

#include <cstdint>
#include <vector>

#include "Platform/MLCore/ModelDescription.h"

namespace platform::mlcore::whisper {

inline constexpr std::int64_t kSampleCount = 480000;  // one 30-s window at 16 kHz
inline constexpr std::int64_t kFftSize = 400;
inline constexpr std::int64_t kHopLength = 160;
inline constexpr std::int64_t kFrameCount = 3000;  // mel frames per window
inline constexpr std::int64_t kAudioContext = 1500;  // encoder frames per window
inline constexpr std::int64_t kTextContext = 448;  // decoder positions of the checkpoint
inline constexpr std::int64_t kCacheLength = 224;  // key/value cache positions of a decoding

struct Dimensions {
  std::int64_t nMels = 80;
  std::int64_t dModel = 0;
  std::int64_t encoderLayers = 0;
  std::int64_t encoderHeads = 0;
  std::int64_t decoderLayers = 0;
  std::int64_t decoderHeads = 0;
  std::int64_t vocabSize = 0;
};

ModelDescription melSpectrogramDescription(std::int64_t nMels);
ModelDescription audioEncoderDescription(const Dimensions& dims);
ModelDescription textDecoderDescription(const Dimensions& dims, std::vector<std::vector<std::int64_t>> alignmentHeads);

}  // namespace platform::mlcore::whisper
