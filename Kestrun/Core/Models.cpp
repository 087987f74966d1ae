/*
 * Maps the engine's enums to fixed texts and back, for display, settings and JSON. The text
 * functions return views of string literals, so a caller may keep them without copying. The JSON
 * writers take their spelling from those text functions, and the readers try each candidate
 * through the same functions, so both directions stay in step when a text changes.
 */
#include "Kestrun/Core/Models.h"

#include <nlohmann/json.hpp>

namespace kestrun {

std::string_view description(ModelVariant variant) {
  switch (variant) {
    case ModelVariant::tiny: return "tiny";
    case ModelVariant::tinyEn: return "tiny.en";
    case ModelVariant::base: return "base";
    case ModelVariant::baseEn: return "base.en";
    case ModelVariant::small: return "small";
    case ModelVariant::smallEn: return "small.en";
    case ModelVariant::medium: return "medium";
    case ModelVariant::mediumEn: return "medium.en";
    case ModelVariant::large: return "large";
    case ModelVariant::largev2: return "large-v2";
    case ModelVariant::largev3: return "large-v3";
  }
  // Reached only by a value cast from outside the enumerators; the switch has no default, so
  // compilers that check switches can report a variant added without a text.
  return "";
}

bool isMultilingual(ModelVariant variant) {
  switch (variant) {
    case ModelVariant::tinyEn:
    case ModelVariant::baseEn:
    case ModelVariant::smallEn:
    case ModelVariant::mediumEn: return false;
    // A newly added variant counts as multilingual unless it is listed above, so an English-only
    // one must be added there.
    default: return true;
  }
}

std::string_view description(ModelState state) {
  switch (state) {
    case ModelState::unloading: return "Unloading";
    case ModelState::unloaded: return "Unloaded";
    case ModelState::loading: return "Loading";
    case ModelState::loaded: return "Loaded";
    // The shown text differs from the enumerator here: prewarming reads "Specializing" and
    // prewarmed "Specialized".
    case ModelState::prewarming: return "Specializing";
    case ModelState::prewarmed: return "Specialized";
    case ModelState::downloading: return "Downloading";
    case ModelState::downloaded: return "Downloaded";
  }
  return "";
}

std::optional<ComputeUnits> computeUnits(int code) {
  // The range test must come before the cast, which checks nothing itself: 3 gives
  // cpuAndNeuralEngine, while -1 and 4 give no value.
  if (code < 0 || code > 3) return std::nullopt;
  return static_cast<ComputeUnits>(code);
}

std::string_view description(TranscriptionState state) {
  switch (state) {
    case TranscriptionState::convertingAudio: return "Converting Audio";
    case TranscriptionState::transcribing: return "Transcribing";
    case TranscriptionState::finished: return "Finished";
  }
  return "";
}

std::string_view description(DecodingTask task) { return task == DecodingTask::transcribe ? "transcribe" : "translate"; }

void to_json(nlohmann::json& json, const DecodingTask& task) {
  json = nlohmann::json::object();
  json[std::string(description(task))] = nlohmann::json::object();
}

void from_json(const nlohmann::json& json, DecodingTask& task) {
  if (!json.is_object()) throw nlohmann::json::type_error::create(302, "type must be object, but is " + std::string(json.type_name()), &json);
  int found = 0;
  for (const auto candidate : allDecodingTasks) {
    if (json.contains(description(candidate))) {
      // Unrelated keys are ignored, but both task keys together count 2 and are rejected below.
      // Since `task` is set before that check, callers must not rely on it after a throw.
      ++found;
      task = candidate;
    }
  }
  if (found != 1) throw nlohmann::json::type_error::create(302, "Invalid number of keys found, expected one.", &json);
  const auto& value = json.at(std::string(description(task)));
  if (!value.is_object()) throw nlohmann::json::type_error::create(302, "type must be object, but is " + std::string(value.type_name()), &value);
}

std::string_view rawValue(ChunkingStrategy strategy) { return strategy == ChunkingStrategy::none ? "none" : "vad"; }

std::optional<ChunkingStrategy> chunkingStrategy(std::string_view raw) {
  for (const auto candidate : allChunkingStrategies)
    if (rawValue(candidate) == raw) return candidate;
  return std::nullopt;
}

void to_json(nlohmann::json& json, const ChunkingStrategy& strategy) { json = std::string(rawValue(strategy)); }

void from_json(const nlohmann::json& json, ChunkingStrategy& strategy) {
  const auto text = json.get<std::string>();
  const auto parsed = chunkingStrategy(text);
  if (!parsed) throw nlohmann::json::other_error::create(501, "Cannot initialize ChunkingStrategy from invalid String value " + text, &json);
  // Assigned only once parsing has succeeded, so a failed read leaves `strategy` as it was.
  strategy = *parsed;
}

}  // namespace kestrun
