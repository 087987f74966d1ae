#pragma once
// How long each stage of a transcription took. Times are seconds; fields
// named total... are counts held as floats. A plain value: each
// transcription task owns its record.

#include <limits>

#include <nlohmann/json_fwd.hpp>

namespace kestrun {

struct TranscriptionTimings {
  // Timestamps in seconds on one clock; only their difference is used. They
  // start at the largest finite double so the first task's "earlier of" wins.
  double pipelineStart = std::numeric_limits<double>::max();
  double firstTokenTime = std::numeric_limits<double>::max();
  double inputAudioSeconds = 0.001;  // not 0, so ratios stay finite
  double modelLoading = 0;
  double prewarmLoadTime = 0;
  double encoderLoadTime = 0;
  double decoderLoadTime = 0;
  double encoderSpecializationTime = 0;
  double decoderSpecializationTime = 0;
  double tokenizerLoadTime = 0;
  double audioLoading = 0;
  double audioProcessing = 0;
  double logmels = 0;
  double encoding = 0;
  double prefill = 0;
  double decodingInit = 0;
  double decodingLoop = 0;
  double decodingPredictions = 0;
  double decodingFiltering = 0;
  double decodingSampling = 0;
  double decodingFallback = 0;
  double decodingWindowing = 0;
  double decodingKvCaching = 0;
  double decodingWordTimestamps = 0;
  double decodingNonPrediction = 0;
  double totalAudioProcessingRuns = 0;
  double totalLogmelRuns = 0;
  double totalEncodingRuns = 0;
  double totalDecodingLoops = 0;
  double totalKVUpdateRuns = 0;
  double totalTimestampAlignmentRuns = 0;
  // Index of the most recent failed attempt of a window; set, not counted up.
  double totalDecodingFallbacks = 0;
  double totalDecodingWindows = 0;
  double fullPipeline = 0;

  // Plain division: a zero denominator gives infinity or NaN.
  // Decoder steps per second of the whole pipeline. totalDecodingLoops counts
  // every step of the decoding loop, which the timing report also divides the
  // per-step stage times by, so the prompt steps that run when no prefilled
  // cache is loaded count here too: this is not a rate of generated tokens
  // alone (only with a prefilled cache are the two the same).
  double tokensPerSecond() const { return totalDecodingLoops / fullPipeline; }
  double realTimeFactor() const { return fullPipeline / inputAudioSeconds; }
  double speedFactor() const { return inputAudioSeconds / fullPipeline; }

  friend bool operator==(const TranscriptionTimings&, const TranscriptionTimings&) = default;
};

// JSON: the 34 field names in declaration order, each a number; a value that
// is not finite is written as null and reads back as NaN. Reading requires
// every key and throws the JSON library's exceptions.
void to_json(nlohmann::ordered_json& json, const TranscriptionTimings& timings);
void from_json(const nlohmann::json& json, TranscriptionTimings& timings);
void from_json(const nlohmann::ordered_json& json, TranscriptionTimings& timings);

}  // namespace kestrun
