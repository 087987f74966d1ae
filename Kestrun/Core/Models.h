#pragma once
// Names of what the engine runs and where it stands: model sizes, model
// state, compute units, file-transcription state, decoding task and chunking.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace kestrun {

enum class ModelVariant { tiny, tinyEn, base, baseEn, small, smallEn, medium, mediumEn, large, largev2, largev3 };
inline constexpr std::array<ModelVariant, 11> allModelVariants{
    ModelVariant::tiny,   ModelVariant::tinyEn,   ModelVariant::base,  ModelVariant::baseEn,
    ModelVariant::small,  ModelVariant::smallEn,  ModelVariant::medium, ModelVariant::mediumEn,
    ModelVariant::large,  ModelVariant::largev2,  ModelVariant::largev3};
std::string_view description(ModelVariant variant);
bool isMultilingual(ModelVariant variant);

enum class ModelState { unloading, unloaded, loading, loaded, prewarming, prewarmed, downloading, downloaded };
std::string_view description(ModelState state);

// Compute-unit choices, codes 0 to 3 as stored in settings. On this platform
// every choice runs on the CPU; the values are kept so settings round-trip.
enum class ComputeUnits : int { cpuOnly = 0, cpuAndGPU = 1, all = 2, cpuAndNeuralEngine = 3 };
std::optional<ComputeUnits> computeUnits(int code);

struct ModelComputeOptions {
  ComputeUnits melCompute = ComputeUnits::cpuAndGPU;
  ComputeUnits audioEncoderCompute = ComputeUnits::cpuAndNeuralEngine;
  ComputeUnits textDecoderCompute = ComputeUnits::cpuAndNeuralEngine;
  ComputeUnits prefillCompute = ComputeUnits::cpuOnly;

  ModelComputeOptions() = default;
  ModelComputeOptions(ComputeUnits mel, std::optional<ComputeUnits> audioEncoder, std::optional<ComputeUnits> textDecoder,
                      ComputeUnits prefill = ComputeUnits::cpuOnly)
      : melCompute(mel),
        audioEncoderCompute(audioEncoder.value_or(ComputeUnits::cpuAndNeuralEngine)),
        textDecoderCompute(textDecoder.value_or(ComputeUnits::cpuAndNeuralEngine)),
        prefillCompute(prefill) {}
  friend bool operator==(const ModelComputeOptions&, const ModelComputeOptions&) = default;
};

enum class TranscriptionState { convertingAudio, transcribing, finished };
std::string_view description(TranscriptionState state);

enum class DecodingTask { transcribe, translate };
inline constexpr std::array<DecodingTask, 2> allDecodingTasks{DecodingTask::transcribe, DecodingTask::translate};
std::string_view description(DecodingTask task);
// {"transcribe":{}} or {"translate":{}}; reading needs exactly one case key.
void to_json(nlohmann::json& json, const DecodingTask& task);
void from_json(const nlohmann::json& json, DecodingTask& task);

enum class ChunkingStrategy { none, vad };
inline constexpr std::array<ChunkingStrategy, 2> allChunkingStrategies{ChunkingStrategy::none, ChunkingStrategy::vad};
std::string_view rawValue(ChunkingStrategy strategy);
// Exact match: "none" or "vad"; anything else gives no value.
std::optional<ChunkingStrategy> chunkingStrategy(std::string_view rawValue);
void to_json(nlohmann::json& json, const ChunkingStrategy& strategy);
void from_json(const nlohmann::json& json, ChunkingStrategy& strategy);

}  // namespace kestrun
