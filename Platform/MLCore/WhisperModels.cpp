#include "Platform/MLCore/WhisperModels.h"

namespace platform::mlcore::whisper {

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
  if (!alignmentHeads.empty()) d.outputs.push_back({"alignment_heads_weights", DataType::float16, {1, kAudioContext}});
  d.alignmentHeads = std::move(alignmentHeads);
  return d;
}

}  // namespace platform::mlcore::whisper
