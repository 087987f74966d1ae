/*
 * Builds decoding options from an argument bundle and converts them to and from JSON. Writing
 * leaves out empty optionals and renders floats in their short decimal form; reading takes a
 * missing key or null for an optional as empty. The two conversions are written by hand as a pair,
 * so a new field has to be added to both under the same key, and to the constructor.
 * nlohmann::json finds to_json and from_json by argument-dependent lookup, so both must stay in
 * the namespace of the options type.
 */
#include "Kestrun/DecodingOptions.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

namespace kestrun {

// Two fields are settled here rather than copied. An unset detectLanguage becomes the opposite of
// usePrefillPrompt, so it is true when the prefill prompt is off; an explicit value wins. Unset
// supressTokens becomes an empty list, so later code need not tell the two apart.
DecodingOptions::DecodingOptions(const Arguments& a)
    : verbose(a.verbose),
      task(a.task),
      language(a.language),
      temperature(a.temperature),
      temperatureIncrementOnFallback(a.temperatureIncrementOnFallback),
      temperatureFallbackCount(a.temperatureFallbackCount),
      sampleLength(a.sampleLength),
      topK(a.topK),
      usePrefillPrompt(a.usePrefillPrompt),
      usePrefillCache(a.usePrefillCache),
      detectLanguage(a.detectLanguage.value_or(!a.usePrefillPrompt)),
      skipSpecialTokens(a.skipSpecialTokens),
      withoutTimestamps(a.withoutTimestamps),
      wordTimestamps(a.wordTimestamps),
      maxInitialTimestamp(a.maxInitialTimestamp),
      clipTimestamps(a.clipTimestamps),
      promptTokens(a.promptTokens),
      prefixTokens(a.prefixTokens),
      suppressBlank(a.suppressBlank),
      supressTokens(a.supressTokens.value_or(std::vector<int>{})),
      compressionRatioThreshold(a.compressionRatioThreshold),
      logProbThreshold(a.logProbThreshold),
      firstTokenLogProbThreshold(a.firstTokenLogProbThreshold),
      noSpeechThreshold(a.noSpeechThreshold),
      concurrentWorkerCount(a.concurrentWorkerCount),
      chunkingStrategy(a.chunkingStrategy) {}

// Goes through the shortest decimal text that identifies the float and reads that text back as a
// double. Widening 0.2f directly would put 0.20000000298023224 in the JSON; this way it shows 0.2.
// Infinity and NaN have no JSON form and become null.
nlohmann::json floatJSON(float value) {
  if (!std::isfinite(value)) return nullptr;
  char buffer[32];
  // to_chars writes no terminating zero, so the parse below is bounded by end instead.
  const auto end = std::to_chars(buffer, buffer + sizeof(buffer), value).ptr;
  double widened = 0;
  std::from_chars(buffer, end, widened);
  return widened;
}

namespace {

template <typename T>
void putOptional(nlohmann::json& json, const char* key, const std::optional<T>& value) {
  if (value) json[key] = *value;
}

// Separate from putOptional, which would widen the float directly. A held NaN or infinity is
// written as null, which getOptional reads back as empty.
void putOptionalFloat(nlohmann::json& json, const char* key, const std::optional<float>& value) {
  if (value) json[key] = floatJSON(*value);
}

template <typename T>
void getOptional(const nlohmann::json& json, const char* key, std::optional<T>& value) {
  const auto it = json.find(key);
  if (it == json.end() || it->is_null()) {
    // An absent key has to clear the value: to_json leaves out empty optionals, so without the
    // reset an option switched off before saving could come back as whatever default the target
    // already held.
    value.reset();
  } else {
    value = it->get<T>();
  }
}

}  // namespace

void to_json(nlohmann::json& json, const DecodingOptions& o) {
  json = nlohmann::json::object();
  json["verbose"] = o.verbose;
  json["task"] = o.task;
  putOptional(json, "language", o.language);
  json["temperature"] = floatJSON(o.temperature);
  json["temperatureIncrementOnFallback"] = floatJSON(o.temperatureIncrementOnFallback);
  json["temperatureFallbackCount"] = o.temperatureFallbackCount;
  json["sampleLength"] = o.sampleLength;
  json["topK"] = o.topK;
  json["usePrefillPrompt"] = o.usePrefillPrompt;
  json["usePrefillCache"] = o.usePrefillCache;
  json["detectLanguage"] = o.detectLanguage;
  json["skipSpecialTokens"] = o.skipSpecialTokens;
  json["withoutTimestamps"] = o.withoutTimestamps;
  json["wordTimestamps"] = o.wordTimestamps;
  putOptionalFloat(json, "maxInitialTimestamp", o.maxInitialTimestamp);
  auto clips = nlohmann::json::array();
  // Converted one by one, because assigning the whole vector would widen the floats without
  // floatJSON.
  for (const float t : o.clipTimestamps) clips.push_back(floatJSON(t));
  json["clipTimestamps"] = std::move(clips);
  putOptional(json, "promptTokens", o.promptTokens);
  putOptional(json, "prefixTokens", o.prefixTokens);
  json["suppressBlank"] = o.suppressBlank;
  json["supressTokens"] = o.supressTokens;
  putOptionalFloat(json, "compressionRatioThreshold", o.compressionRatioThreshold);
  putOptionalFloat(json, "logProbThreshold", o.logProbThreshold);
  putOptionalFloat(json, "firstTokenLogProbThreshold", o.firstTokenLogProbThreshold);
  putOptionalFloat(json, "noSpeechThreshold", o.noSpeechThreshold);
  json["concurrentWorkerCount"] = o.concurrentWorkerCount;
  putOptional(json, "chunkingStrategy", o.chunkingStrategy);
}

void from_json(const nlohmann::json& json, DecodingOptions& o) {
  // Fill a fresh value so a failed read leaves the caller's value untouched.
  DecodingOptions r;
  // at throws when the key is missing, so the fields that to_json writes unconditionally are
  // required here, while getOptional serves those it may leave out.
  json.at("verbose").get_to(r.verbose);
  json.at("task").get_to(r.task);
  getOptional(json, "language", r.language);
  json.at("temperature").get_to(r.temperature);
  json.at("temperatureIncrementOnFallback").get_to(r.temperatureIncrementOnFallback);
  json.at("temperatureFallbackCount").get_to(r.temperatureFallbackCount);
  json.at("sampleLength").get_to(r.sampleLength);
  json.at("topK").get_to(r.topK);
  json.at("usePrefillPrompt").get_to(r.usePrefillPrompt);
  json.at("usePrefillCache").get_to(r.usePrefillCache);
  json.at("detectLanguage").get_to(r.detectLanguage);
  json.at("skipSpecialTokens").get_to(r.skipSpecialTokens);
  json.at("withoutTimestamps").get_to(r.withoutTimestamps);
  json.at("wordTimestamps").get_to(r.wordTimestamps);
  getOptional(json, "maxInitialTimestamp", r.maxInitialTimestamp);
  json.at("clipTimestamps").get_to(r.clipTimestamps);
  getOptional(json, "promptTokens", r.promptTokens);
  getOptional(json, "prefixTokens", r.prefixTokens);
  json.at("suppressBlank").get_to(r.suppressBlank);
  json.at("supressTokens").get_to(r.supressTokens);
  getOptional(json, "compressionRatioThreshold", r.compressionRatioThreshold);
  getOptional(json, "logProbThreshold", r.logProbThreshold);
  getOptional(json, "firstTokenLogProbThreshold", r.firstTokenLogProbThreshold);
  getOptional(json, "noSpeechThreshold", r.noSpeechThreshold);
  json.at("concurrentWorkerCount").get_to(r.concurrentWorkerCount);
  getOptional(json, "chunkingStrategy", r.chunkingStrategy);
  o = std::move(r);
}

}  // namespace kestrun
