/*
 * Writes and reads the timing record as JSON by expanding one macro list of fields twice. Each
 * entry serves as both the member name and the key, so the two directions use the same keys. A
 * field added to the struct alone would be compared by == but left out of the JSON until it is
 * listed here too.
 */
#include "Kestrun/Transcription/TranscriptionTimings.h"

#include "Kestrun/Core/ResultJSON.h"

namespace kestrun {

namespace {

// Every field in declaration order; keeps the JSON keys and the fields in step.
#define KESTRUN_TIMING_FIELDS(X) \
  X(pipelineStart) \
  X(firstTokenTime) \
  X(inputAudioSeconds) \
  X(modelLoading) \
  X(prewarmLoadTime) \
  X(encoderLoadTime) \
  X(decoderLoadTime) \
  X(encoderSpecializationTime) \
  X(decoderSpecializationTime) \
  X(tokenizerLoadTime) \
  X(audioLoading) \
  X(audioProcessing) \
  X(logmels) \
  X(encoding) \
  X(prefill) \
  X(decodingInit) \
  X(decodingLoop) \
  X(decodingPredictions) \
  X(decodingFiltering) \
  X(decodingSampling) \
  X(decodingFallback) \
  X(decodingWindowing) \
  X(decodingKvCaching) \
  X(decodingWordTimestamps) \
  X(decodingNonPrediction) \
  X(totalAudioProcessingRuns) \
  X(totalLogmelRuns) \
  X(totalEncodingRuns) \
  X(totalDecodingLoops) \
  X(totalKVUpdateRuns) \
  X(totalTimestampAlignmentRuns) \
  X(totalDecodingFallbacks) \
  X(totalDecodingWindows) \
  X(fullPipeline)

template <typename Json>
TranscriptionTimings readTimings(const Json& json) {
  TranscriptionTimings t;
// #name makes the key from the field: prefill expands to t.prefill =
// resultjson::readDouble(json.at("prefill")). at() throws on a missing key, so no default stays in
// place unnoticed.
#define KESTRUN_READ(name) t.name = resultjson::readDouble(json.at(#name));
  KESTRUN_TIMING_FIELDS(KESTRUN_READ)
#undef KESTRUN_READ
  return t;
}

}  // namespace

void to_json(nlohmann::ordered_json& json, const TranscriptionTimings& t) {
  json = nlohmann::ordered_json::object();
// The ordered object keeps insertion order, so the order of the list is the order of the output.
#define KESTRUN_WRITE(name) json[#name] = resultjson::number(t.name);
  KESTRUN_TIMING_FIELDS(KESTRUN_WRITE)
#undef KESTRUN_WRITE
}

void from_json(const nlohmann::json& json, TranscriptionTimings& timings) { timings = readTimings(json); }
void from_json(const nlohmann::ordered_json& json, TranscriptionTimings& timings) { timings = readTimings(json); }

}  // namespace kestrun
