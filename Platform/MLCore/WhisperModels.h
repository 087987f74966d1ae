#pragma once
// The feature contracts of the Whisper model packages: names, element types
// and shapes that the engine above relies on. The converter writes these
// descriptions; loading checks a package against them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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
  // The ids the decoder starts from and ends at, as the checkpoint states
  // them; -1 when it states none. A decoder's description records them, so
  // a tokenizer that gives those tokens other ids is refused at install.
  std::int64_t startOfTranscriptToken = -1;
  std::int64_t endToken = -1;
};

// The names under which a description (and a checkpoint's config.json)
// states those ids.
inline constexpr const char* kStartOfTranscriptKey = "decoder_start_token_id";
inline constexpr const char* kEndKey = "eos_token_id";

inline constexpr std::int64_t kFrequencyBins = kFftSize / 2 + 1;  // of the mel filter bank

ModelDescription melSpectrogramDescription(std::int64_t nMels);
ModelDescription audioEncoderDescription(const Dimensions& dims);
ModelDescription textDecoderDescription(const Dimensions& dims, std::vector<std::vector<std::int64_t>> alignmentHeads);

// What the network of a package's kind asks of its description before it
// reads a weight: dimensions in its range, the inputs and outputs it has,
// alignment heads among its layers and heads. Throws MLCoreError.
void checkDescription(const ModelDescription& description);

// One tensor a network reads, by name and shape.
struct ExpectedTensor {
  std::string name;
  std::vector<std::int64_t> shape;
  std::string package;    // "MelSpectrogram", "AudioEncoder" or "TextDecoder"
  bool optional = false;  // proj_out: tied to the token embedding when absent
};
// Every tensor of the encoder and decoder packages, encoder first, in
// writing order.
std::vector<ExpectedTensor> expectedTensors(const Dimensions& dims);
// The tensors the network of one checked description reads.
std::vector<ExpectedTensor> packageTensors(const ModelDescription& description);

// The layer number, as written, of a tensor of the encoder's or decoder's
// layers ("model.<part>.layers.<n>.", `part` "encoder" or "decoder") whose
// number is not below `count`: a tensor of a layer that a description or
// config stating `count` layers leaves out, and the network with it. None
// for a name of another part or of no numbered layer.
std::optional<std::string> layerPastCount(std::string_view name, std::string_view part, std::int64_t count);

}  // namespace platform::mlcore::whisper
