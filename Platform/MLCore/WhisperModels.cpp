/*
 * Builds the descriptions of three kinds of model package from a few dimensions, and checks a
 * loaded description by rebuilding it: its named dimensions are range-checked, turned into the
 * description the network would have, and the declared inputs and outputs compared with that. The
 * same dimensions also yield the list of weight tensors, by name and shape, that a package must
 * hold. Everything here works on values passed in and keeps no state; a description that does not
 * fit ends in an MLCoreError.
 */
#include "Platform/MLCore/WhisperModels.h"

#include <charconv>

#include "Platform/MLCore/MLCoreError.h"

namespace platform::mlcore::whisper {

namespace {

// Only inputs and outputs are compared. Since `expected` is built from the description's own
// dimensions, this proves that the two agree with each other: a decoder of 2 layers and width 384
// must declare caches 768 wide.
void checkFeatures(const ModelDescription& description, const ModelDescription& expected) {
  if (expected.inputs != description.inputs || expected.outputs != description.outputs) {
    throw MLCoreError(description.kind + ": model.json declares inputs or outputs other than the network's");
  }
}

// The dimensions an encoder's or a decoder's description names, read in the
// order its network reads them; the other side's stay 0.
Dimensions dimensionsOf(const ModelDescription& description) {
  // Every kind but AudioEncoder is read as a decoder, so a caller that must refuse unknown kinds
  // tests the kind itself.
  const bool encoder = description.kind == "AudioEncoder";
  Dimensions dims;
  dims.dModel = description.dimension("d_model");
  (encoder ? dims.encoderLayers : dims.decoderLayers) = description.dimension("layers");
  (encoder ? dims.encoderHeads : dims.decoderHeads) = description.dimension("heads");
  if (encoder) {
    dims.nMels = description.dimension("n_mels");
  } else {
    dims.vocabSize = description.dimension("vocab_size");
  }
  return dims;
}

// A width, layer count and head count the networks take.
bool stackInRange(std::int64_t width, std::int64_t layers, std::int64_t heads) {
  // The head count is tested before the modulo, which would otherwise divide by zero. Width 384
  // with 6 heads passes, at 64 per head; with 5 heads it fails. The upper bounds also keep
  // products such as layers times width small, at most 128 * 8192 = 1048576.
  return width > 0 && width <= 8192 && layers > 0 && layers <= 128 && heads > 0 && width % heads == 0;
}

}  // namespace

ModelDescription melSpectrogramDescription(std::int64_t nMels) {
  ModelDescription d;
  d.kind = "MelSpectrogram";
  d.dimensions = {{"n_mels", nMels}, {"n_samples", kSampleCount}, {"n_fft", kFftSize}, {"hop_length", kHopLength},
                  {"n_frames", kFrameCount}};
  d.inputs = {{"audio", DataType::float32, {kSampleCount}}};
  d.outputs = {{"melspectrogram_features", DataType::float32, {1, nMels, 1, kFrameCount}}};
  return d;
}

ModelDescription audioEncoderDescription(const Dimensions& dims) {
  ModelDescription d;
  d.kind = "AudioEncoder";
  d.dimensions = {{"n_mels", dims.nMels}, {"d_model", dims.dModel}, {"layers", dims.encoderLayers},
                  {"heads", dims.encoderHeads}, {"audio_ctx", kAudioContext}};
  d.inputs = {{"melspectrogram_features", DataType::float32, {1, dims.nMels, 1, kFrameCount}}};
  d.outputs = {{"encoder_output_embeds", DataType::float32, {1, dims.dModel, 1, kAudioContext}}};
  return d;
}

ModelDescription textDecoderDescription(const Dimensions& dims, std::vector<std::vector<std::int64_t>> alignmentHeads) {
  ModelDescription d;
  d.kind = "TextDecoder";
  d.dimensions = {{"d_model", dims.dModel},         {"layers", dims.decoderLayers}, {"heads", dims.decoderHeads},
                  {"vocab_size", dims.vocabSize},   {"audio_ctx", kAudioContext},   {"text_ctx", kTextContext},
                  {"kv_cache_length", kCacheLength}};
  // A negative token means that it is not known, and its key is then left out. Token 0 is a valid
  // value and is written.
  if (dims.startOfTranscriptToken >= 0) d.dimensions[kStartOfTranscriptKey] = dims.startOfTranscriptToken;
  if (dims.endToken >= 0) d.dimensions[kEndKey] = dims.endToken;
  // The caches of all layers share one axis: 4 layers of width 384 give 1536 channels.
  const std::int64_t e = dims.decoderLayers * dims.dModel;
  d.inputs = {
      {"input_ids", DataType::int32, {1}},
      {"cache_length", DataType::int32, {1}},
      {"key_cache", DataType::float16, {1, e, 1, kCacheLength}},
      {"value_cache", DataType::float16, {1, e, 1, kCacheLength}},
      {"kv_cache_update_mask", DataType::int32, {1, kCacheLength}},
      {"encoder_output_embeds", DataType::float32, {1, dims.dModel, 1, kAudioContext}},
      {"decoder_key_padding_mask", DataType::float16, {1, kCacheLength}},
  };
  d.outputs = {
      {"logits", DataType::float32, {1, 1, dims.vocabSize}},
      {"key_cache_updates", DataType::float16, {1, e, 1, 1}},
      {"value_cache_updates", DataType::float16, {1, e, 1, 1}},
  };
  // The extra output exists only when heads are listed. This has to be tested before the list is
  // moved from below.
  if (!alignmentHeads.empty()) d.outputs.push_back({"alignment_heads_weights", DataType::float16, {1, kAudioContext}});
  d.alignmentHeads = std::move(alignmentHeads);
  return d;
}

void checkDescription(const ModelDescription& description) {
  if (description.kind == "MelSpectrogram") {
    const std::int64_t nMels = description.dimension("n_mels");
    if (nMels <= 0 || nMels > 512) throw MLCoreError("MelSpectrogram: n_mels " + std::to_string(nMels) + " is out of range");
    checkFeatures(description, melSpectrogramDescription(nMels));
  } else if (description.kind == "AudioEncoder") {
    const Dimensions dims = dimensionsOf(description);
    // The ranges are tested before the expected description is built, because its shapes are
    // computed from these numbers.
    if (!stackInRange(dims.dModel, dims.encoderLayers, dims.encoderHeads) || dims.nMels <= 0 || dims.nMels > 512) {
      throw MLCoreError("AudioEncoder: dimensions in model.json are out of range");
    }
    checkFeatures(description, audioEncoderDescription(dims));
  } else if (description.kind == "TextDecoder") {
    const Dimensions dims = dimensionsOf(description);
    if (!stackInRange(dims.dModel, dims.decoderLayers, dims.decoderHeads) || dims.vocabSize <= 0 ||
        dims.vocabSize > 1'000'000) {
      throw MLCoreError("TextDecoder: dimensions in model.json are out of range");
    }
    // Each pair is a layer and a head, both counted from 0: with 4 layers of 6 heads, [3, 5] is
    // the last that exists and [4, 0] is refused.
    for (const auto& pair : description.alignmentHeads) {
      if (pair[0] < 0 || pair[0] >= dims.decoderLayers || pair[1] < 0 || pair[1] >= dims.decoderHeads) {
        throw MLCoreError("TextDecoder: alignment head [" + std::to_string(pair[0]) + ", " + std::to_string(pair[1]) +
                          "] does not exist");
      }
    }
    // Passing on the description's own heads makes the alignment output required when it lists
    // some and refused when it lists none.
    checkFeatures(description, textDecoderDescription(dims, description.alignmentHeads));
  } else {
    throw MLCoreError("unknown model kind \"" + description.kind + "\"");
  }
}

std::vector<ExpectedTensor> expectedTensors(const Dimensions& dims) {
  const std::int64_t d = dims.dModel;
  std::vector<ExpectedTensor> tensors;
  const auto add = [&](const std::string& package, std::string name, std::vector<std::int64_t> shape,
                       bool optional = false) {
    tensors.push_back({std::move(name), std::move(shape), package, optional});
  };
  // The attention projections of one block; the key projection has no bias.
  const auto attention = [&](const std::string& package, const std::string& p) {
    for (const char* proj : {"q_proj", "k_proj", "v_proj", "out_proj"}) {
      add(package, p + proj + ".weight", {d, d});
      // Wrapped in a std::string so that the text is compared; two plain character pointers would
      // compare by address.
      if (std::string(proj) != "k_proj") add(package, p + proj + ".bias", {d});
    }
  };
  // Here the prefix comes without its final dot, whereas attention and feedForward expect one that
  // already ends in a dot.
  const auto norm = [&](const std::string& package, const std::string& p) {
    add(package, p + ".weight", {d});
    add(package, p + ".bias", {d});
  };
  const auto feedForward = [&](const std::string& package, const std::string& p) {
    // Weight shapes are outputs by inputs: at width 384, fc1 is 1536 x 384 and fc2 is 384 x 1536.
    add(package, p + "fc1.weight", {4 * d, d});
    add(package, p + "fc1.bias", {4 * d});
    add(package, p + "fc2.weight", {d, 4 * d});
    add(package, p + "fc2.bias", {d});
    norm(package, p + "final_layer_norm");
  };

  const std::string enc = "AudioEncoder", e = "model.encoder.";
  add(enc, e + "conv1.weight", {d, dims.nMels, 3});
  add(enc, e + "conv1.bias", {d});
  add(enc, e + "conv2.weight", {d, d, 3});
  add(enc, e + "conv2.bias", {d});
  add(enc, e + "embed_positions.weight", {kAudioContext, d});
  for (std::int64_t i = 0; i < dims.encoderLayers; ++i) {
    const std::string p = e + "layers." + std::to_string(i) + ".";
    attention(enc, p + "self_attn.");
    norm(enc, p + "self_attn_layer_norm");
    feedForward(enc, p);
  }
  norm(enc, e + "layer_norm");

  const std::string dec = "TextDecoder", t = "model.decoder.";
  add(dec, t + "embed_tokens.weight", {dims.vocabSize, d});
  add(dec, t + "embed_positions.weight", {kTextContext, d});
  for (std::int64_t i = 0; i < dims.decoderLayers; ++i) {
    const std::string p = t + "layers." + std::to_string(i) + ".";
    attention(dec, p + "self_attn.");
    norm(dec, p + "self_attn_layer_norm");
    attention(dec, p + "encoder_attn.");
    norm(dec, p + "encoder_attn_layer_norm");
    feedForward(dec, p);
  }
  norm(dec, t + "layer_norm");
  // The one tensor marked optional. It has the same shape as embed_tokens.
  add(dec, "proj_out.weight", {dims.vocabSize, d}, true);
  return tensors;
}

std::vector<ExpectedTensor> packageTensors(const ModelDescription& description) {
  // Handled first because expectedTensors lists only encoder and decoder weights.
  if (description.kind == "MelSpectrogram") {
    return {{"mel_filters", {description.dimension("n_mels"), kFrequencyBins}, description.kind}};
  }
  std::vector<ExpectedTensor> tensors;
  for (auto& tensor : expectedTensors(dimensionsOf(description))) {
    // The full list is built with the other side's dimensions at 0, so its layer loop adds nothing
    // and its few remaining entries have zero sizes; this filter drops them.
    if (tensor.package == description.kind) tensors.push_back(std::move(tensor));
  }
  return tensors;
}

// Returns the layer number in a tensor's name, as text, when it is `count` or more, and nothing
// for other names. With part "decoder" and count 4, "model.decoder.layers.4.fc1.weight" gives "4",
// while layer 3 gives nothing.
std::optional<std::string> layerPastCount(std::string_view name, std::string_view part, std::int64_t count) {
  const std::string prefix = "model." + std::string(part) + ".layers.";
  if (!name.starts_with(prefix)) return std::nullopt;
  const auto digits = name.find_first_not_of("0123456789", prefix.size());
  // Refuses names with no digit after the prefix, names that end in the digits, and digits not
  // followed by a dot. The npos test must precede the indexing.
  if (digits == prefix.size() || digits == std::string_view::npos || name[digits] != '.') return std::nullopt;
  std::int64_t layer = 0;
  // On overflow from_chars leaves `layer` at 0, which would pass for an existing layer if the
  // error were not tested too.
  const auto [end, error] = std::from_chars(name.data() + prefix.size(), name.data() + digits, layer);
  // A number too large to read is past any count.
  if (error == std::errc() && layer < count) return std::nullopt;
  // The digits are copied from the name rather than printed from `layer`, so a number too large
  // for 64 bits is still reported as written.
  return std::string(name.substr(prefix.size(), digits - prefix.size()));
}

}  // namespace platform::mlcore::whisper
