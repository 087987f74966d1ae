#pragma once
// Parameters of one transcription. A plain value: copied into every component
// that keeps it, so later changes by the caller do not reach those copies.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Kestrun/Core/Models.h"

namespace kestrun {

struct DecodingOptions {
  // Construction arguments. Every field has the default of a plain
  // DecodingOptions; `detectLanguage` left out becomes !usePrefillPrompt and
  // `supressTokens` left out becomes an empty list.
  struct Arguments {
    bool verbose = false;
    DecodingTask task = DecodingTask::transcribe;
    std::optional<std::string> language;
    float temperature = 0.0f;
    float temperatureIncrementOnFallback = 0.2f;
    int temperatureFallbackCount = 5;
    int sampleLength = 224;
    int topK = 5;
    bool usePrefillPrompt = true;
    bool usePrefillCache = true;
    std::optional<bool> detectLanguage;
    bool skipSpecialTokens = false;
    bool withoutTimestamps = false;
    bool wordTimestamps = false;
    std::optional<float> maxInitialTimestamp;
    std::vector<float> clipTimestamps;
    std::optional<std::vector<int>> promptTokens;
    std::optional<std::vector<int>> prefixTokens;
    bool suppressBlank = false;
    std::optional<std::vector<int>> supressTokens;
    std::optional<float> compressionRatioThreshold = 2.4f;
    std::optional<float> logProbThreshold = -1.0f;
    std::optional<float> firstTokenLogProbThreshold = -1.5f;
    std::optional<float> noSpeechThreshold = 0.6f;
    int concurrentWorkerCount = 16;
    std::optional<ChunkingStrategy> chunkingStrategy;
  };

  // The largest `temperatureFallbackCount` a transcription accepts: ten times
  // the default, enough to step from 0.0 to 1.0 by 0.02. Each further attempt
  // decodes the whole window again, so larger counts only cost time (and, near
  // INT_MAX, memory for the temperature list); the transcription task refuses
  // counts outside 0...this.
  static constexpr int maximumTemperatureFallbackCount = 50;

  DecodingOptions() : DecodingOptions(Arguments{}) {}
  // Use with designated initializers: DecodingOptions({.usePrefillPrompt = false}).
  explicit DecodingOptions(const Arguments& arguments);

  bool verbose;
  DecodingTask task;
  std::optional<std::string> language;
  float temperature;
  float temperatureIncrementOnFallback;
  int temperatureFallbackCount;
  int sampleLength;
  int topK;
  bool usePrefillPrompt;
  bool usePrefillCache;
  bool detectLanguage;
  bool skipSpecialTokens;
  bool withoutTimestamps;
  bool wordTimestamps;
  std::optional<float> maxInitialTimestamp;
  std::vector<float> clipTimestamps;
  std::optional<std::vector<int>> promptTokens;
  std::optional<std::vector<int>> prefixTokens;
  bool suppressBlank;
  std::vector<int> supressTokens;  // spelled as in the JSON form
  // An absent threshold switches its test off.
  std::optional<float> compressionRatioThreshold;
  std::optional<float> logProbThreshold;
  std::optional<float> firstTokenLogProbThreshold;
  std::optional<float> noSpeechThreshold;
  int concurrentWorkerCount;
  std::optional<ChunkingStrategy> chunkingStrategy;

  friend bool operator==(const DecodingOptions&, const DecodingOptions&) = default;
};

// JSON form: keys are the field names; optional fields are written only when
// present. Reading needs every non-optional field and applies no defaults;
// failures throw nlohmann::json exceptions.
void to_json(nlohmann::json& json, const DecodingOptions& options);
void from_json(const nlohmann::json& json, DecodingOptions& options);

}  // namespace kestrun
