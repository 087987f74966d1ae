/*
 * Turns a result into other forms: a flat word list, one debug line per segment, a timing report
 * and JSON. The report is built as one string from stage rows and summary rows, and logTimings()
 * hands that string to the logger. Both JSON readers share one template, which fills a new value
 * first, so a read that throws leaves the caller's result as it was.
 */
#include "Kestrun/Transcription/TranscriptionResult.h"

#include <algorithm>
#include <cstdio>

#include "Kestrun/Core/Logging.h"
#include "Kestrun/Core/NumericUtilities.h"
#include "Kestrun/Core/ResultJSON.h"

namespace kestrun {

std::vector<WordTiming> TranscriptionResult::allWords() const {
  std::vector<WordTiming> words;
  for (const auto& segment : segments)
    if (segment.words) words.insert(words.end(), segment.words->begin(), segment.words->end());
  return words;
}

void TranscriptionResult::logSegments() const {
  // Tested first so that no line is formatted while debug output is off.
  if (!Logging::shared().isEnabled(Logging::LogLevel::debug)) return;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    // The widest finite float prints as a sign, 39 digits, a point and two decimals, 43
    // characters. Two of those and the 8 fixed characters make 94, which fits with the terminating
    // zero.
    char times[96];
    std::snprintf(times, sizeof(times), "[%.2f --> %.2f] ", segments[i].start, segments[i].end);
    Logging::debug("[Segment " + std::to_string(i) + "] " + times + segments[i].text);
  }
}

namespace {

// Pads on the right, counting bytes; a label already at or over the width comes back whole, never
// cut.
std::string padded(std::string label, std::size_t width) {
  if (label.size() < width) label.append(width - label.size(), ' ');
  return label;
}

std::string fixed(double value, const char* format = "%.2f") {
  // A time that was never set is near the largest double: its "%.2f" text
  // has over 300 digits, so the text is sized to fit rather than cut.
  const double printable = printableNumber(value);
  // The first call writes nothing and returns the length needed (4 for "2.50"); a negative error
  // return is turned into an empty text. The second call may write size + 1 bytes because the last
  // one is the zero that the string already keeps after its text.
  const int length = std::snprintf(nullptr, 0, format, printable);
  std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
  std::snprintf(text.data(), text.size() + 1, format, printable);
  return text;
}

}  // namespace

std::string TranscriptionResult::timingReport() const {
  const auto& t = timings;
  // The larger of loop and pipeline time, in milliseconds, is the whole that every stage row is
  // given: a 1.5 s loop in a 2 s pipeline gives 2000.
  const double full = std::max(t.decodingLoop, t.fullPipeline) * 1000.0;
  std::string report = "---- Transcription Timings ----";
  const auto stage = [&](const char* label, double seconds, double runs) {
    report += "\n" + padded(label, 21) + formatTimingLine(seconds, runs, full);
  };
  stage("Audio Load:", t.audioLoading, 1);
  stage("Audio Processing:", t.audioProcessing, t.totalAudioProcessingRuns);
  stage("Mels:", t.logmels, t.totalLogmelRuns);
  stage("Encoding:", t.encoding, t.totalEncodingRuns);
  stage("Matrices Init:", t.decodingInit, 1);
  stage("Prefill:", t.prefill, 1);
  stage("Decoding:", t.decodingPredictions, t.totalDecodingLoops);
  stage("Non-inference:", t.decodingNonPrediction, t.totalDecodingLoops);
  stage("- Logit Filtering:", t.decodingFiltering, t.totalDecodingLoops);
  stage("- Sampling:", t.decodingSampling, t.totalDecodingLoops);
  stage("- Kv Caching:", t.decodingKvCaching, t.totalKVUpdateRuns);
  stage("- Word Timestamps:", t.decodingWordTimestamps, t.totalTimestampAlignmentRuns);
  // Word timestamps have their own row above, so their time is taken out here: 0.5 s of windowing
  // with 0.2 s of word timestamps shows as 0.3 s.
  stage("- Windowing:", t.decodingWindowing - t.decodingWordTimestamps, t.totalDecodingWindows);
  stage("Fallbacks:", t.decodingFallback, t.totalDecodingFallbacks);
  stage("Decoding Full Loop:", t.decodingLoop, t.totalDecodingLoops);
  report += "\n" + std::string(31, '-');

  // Counts the tokens kept in the segments, which is a different number from the decoding loop
  // steps used for the per-second rate below.
  std::size_t tokenCount = 0;
  for (const auto& segment : segments) tokenCount += segment.tokens.size();
  const auto summary = [&](const char* label, const std::string& value) { report += "\n" + padded(label, 31) + value; };
  summary("Model Load Time:", fixed(t.modelLoading) + " seconds");
  summary("- Prewarm:", fixed(t.prewarmLoadTime) + " seconds");
  summary("- Encoder:", fixed(t.encoderLoadTime) + " seconds");
  summary("- Decoder:", fixed(t.decoderLoadTime) + " seconds");
  summary("- Tokenizer:", fixed(t.tokenizerLoadTime) + " seconds");
  summary("Inference Duration (Global):", fixed(t.fullPipeline) + " seconds");
  // With no audio windows the divisor is 0.0; floating-point division then gives infinity or NaN
  // instead of failing, and fixed() passes the value through printableNumber() before formatting
  // it.
  summary("- Decoding Loop (Avg/window):", fixed(t.decodingLoop / t.totalAudioProcessingRuns) + " seconds");
  summary("- Audio Windows:", fixed(t.totalAudioProcessingRuns));
  // Both timestamps start at the same largest double, so a pair that was never set gives 0.00.
  summary("Time to first token:", fixed(t.firstTokenTime - t.pipelineStart) + " seconds");
  summary("Total Tokens:", std::to_string(tokenCount));
  summary("Tokens per Second:", fixed(t.totalDecodingLoops / t.fullPipeline) + " tok/s");
  summary("Real Time Factor:", fixed(t.fullPipeline / t.inputAudioSeconds, "%.3f"));
  summary("Fallbacks:", displayText(t.totalDecodingFallbacks));
  return report;
}

void TranscriptionResult::logTimings() const {
  if (!Logging::shared().isEnabled(Logging::LogLevel::info)) return;
  Logging::info(timingReport());
}

void to_json(nlohmann::ordered_json& json, const TranscriptionResult& r) {
  json = nlohmann::ordered_json::object();
  json["text"] = r.text;
  auto segments = nlohmann::ordered_json::array();
  for (const auto& segment : r.segments) segments.push_back(segment);
  json["segments"] = std::move(segments);
  json["language"] = r.language;
  json["timings"] = r.timings;
  // An absent seek time writes no key at all, rather than a null.
  if (r.seekTime) json["seekTime"] = resultjson::number(*r.seekTime);
}

namespace {

// A template because the sorted and the insertion-ordered JSON documents are different types. at()
// throws on a missing key, so only "seekTime" may be left out.
template <typename Json>
TranscriptionResult readResult(const Json& json) {
  using namespace resultjson;
  TranscriptionResult r;
  r.text = readString(json.at("text"));
  for (const auto& segment : requireArray(json.at("segments"))) r.segments.push_back(segment.template get<TranscriptionSegment>());
  r.language = readString(json.at("language"));
  r.timings = json.at("timings").template get<TranscriptionTimings>();
  if (const Json* seek = optionalMember(json, "seekTime")) r.seekTime = readFloat(*seek);
  return r;
}

}  // namespace

void from_json(const nlohmann::json& json, TranscriptionResult& result) { result = readResult(json); }
void from_json(const nlohmann::ordered_json& json, TranscriptionResult& result) { result = readResult(json); }

}  // namespace kestrun
