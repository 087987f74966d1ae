/*
 * Turns construction arguments into complete decoding options and converts those options to and
 * from JSON. Writing goes through small helpers that leave out absent optionals and give floats
 * one common form; reading goes through the read overloads, which check the type of each value
 * before storing it. The two directions must stay in step: a new field needs a line in the
 * constructor, in to_json and in from_json, while the defaulted comparison picks it up by itself.
 */
#include "Kestrun/Core/DecodingOptions.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "Kestrun/Core/ResultJSON.h"

namespace kestrun {

// Resolves the two arguments whose absence has a meaning of its own. With the defaults,
// usePrefillPrompt is true and detectLanguage becomes false; with usePrefillPrompt false it
// becomes true, and an explicit value wins in both cases. This happens once: changing
// usePrefillPrompt on the finished object does not update detectLanguage.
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

namespace {

template <typename T>
void putOptional(nlohmann::json& json, const char* key, const std::optional<T>& value) {
  if (value) json[key] = *value;
}

// Plain assignment would store the float widened to double, so 0.2f would become roughly
// 0.200000003.
nlohmann::json floatJSON(float value) { return resultjson::number(value); }

// Separate from putOptional, which would assign the float directly and bypass floatJSON.
void putOptionalFloat(nlohmann::json& json, const char* key, const std::optional<float>& value) {
  if (value) json[key] = floatJSON(*value);
}

using resultjson::typeMismatch;

// The JSON library would turn true into 1 and 2.5 into 2; a value of the
// wrong type must fail the read instead.
void read(const nlohmann::json& json, int& value) { value = resultjson::readInteger<nlohmann::json, int>(json); }

// Integers are accepted, so a temperature of 0 needs no decimal point. The range is tested after
// narrowing: 1e39 is a finite double but exceeds the float maximum of about 3.4e38, and is
// refused.
void read(const nlohmann::json& json, float& value) {
  if (!json.is_number()) typeMismatch(json, "number");
  const auto narrow = static_cast<float>(json.get<double>());
  if (!std::isfinite(narrow)) typeMismatch(json, "number in the range of a float");
  value = narrow;
}

// For booleans and strings the library's own conversion already throws on any other type, so no
// check is added.
void read(const nlohmann::json& json, bool& value) { json.get_to(value); }
void read(const nlohmann::json& json, std::string& value) { json.get_to(value); }
void read(const nlohmann::json& json, DecodingTask& value) { json.get_to(value); }
void read(const nlohmann::json& json, ChunkingStrategy& value) { json.get_to(value); }

// Each element goes through the read overload of its type, so one bad element fails the whole
// list. The target is assigned only at the end and keeps its old content on failure.
template <typename T>
void read(const nlohmann::json& json, std::vector<T>& values) {
  if (!json.is_array()) typeMismatch(json, "array");
  std::vector<T> list(json.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    T item{};
    read(json[i], item);
    list[i] = item;
  }
  values = std::move(list);
}

// The read overloads must be declared above this template: lookup by argument type searches the
// namespaces of the arguments, not this unnamed one. A missing key makes at() throw.
template <typename T>
void getRequired(const nlohmann::json& json, const char* key, T& value) {
  read(json.at(key), value);
}

template <typename T>
void getOptional(const nlohmann::json& json, const char* key, std::optional<T>& value) {
  const auto it = json.find(key);
  // A missing key and an explicit null both mean absent. The reset matters because from_json
  // starts from default options: without it, a compressionRatioThreshold switched off before
  // writing would come back as 2.4.
  if (it == json.end() || it->is_null()) {
    value.reset();
  } else {
    T read_value{};
    read(*it, read_value);
    value = std::move(read_value);
  }
}

}  // namespace

void to_json(nlohmann::json& json, const DecodingOptions& o) {
  // Drops whatever the caller's value held, so no stale key survives for an optional that is now
  // absent.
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
  // Made an array up front so that an empty list is written as [] and not as null, which from_json
  // would refuse.
  auto clips = nlohmann::json::array();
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
  getRequired(json, "verbose", r.verbose);
  getRequired(json, "task", r.task);
  getOptional(json, "language", r.language);
  getRequired(json, "temperature", r.temperature);
  getRequired(json, "temperatureIncrementOnFallback", r.temperatureIncrementOnFallback);
  getRequired(json, "temperatureFallbackCount", r.temperatureFallbackCount);
  getRequired(json, "sampleLength", r.sampleLength);
  getRequired(json, "topK", r.topK);
  getRequired(json, "usePrefillPrompt", r.usePrefillPrompt);
  getRequired(json, "usePrefillCache", r.usePrefillCache);
  getRequired(json, "detectLanguage", r.detectLanguage);
  getRequired(json, "skipSpecialTokens", r.skipSpecialTokens);
  getRequired(json, "withoutTimestamps", r.withoutTimestamps);
  getRequired(json, "wordTimestamps", r.wordTimestamps);
  getOptional(json, "maxInitialTimestamp", r.maxInitialTimestamp);
  getRequired(json, "clipTimestamps", r.clipTimestamps);
  getOptional(json, "promptTokens", r.promptTokens);
  getOptional(json, "prefixTokens", r.prefixTokens);
  getRequired(json, "suppressBlank", r.suppressBlank);
  getRequired(json, "supressTokens", r.supressTokens);
  getOptional(json, "compressionRatioThreshold", r.compressionRatioThreshold);
  getOptional(json, "logProbThreshold", r.logProbThreshold);
  getOptional(json, "firstTokenLogProbThreshold", r.firstTokenLogProbThreshold);
  getOptional(json, "noSpeechThreshold", r.noSpeechThreshold);
  getRequired(json, "concurrentWorkerCount", r.concurrentWorkerCount);
  getOptional(json, "chunkingStrategy", r.chunkingStrategy);
  o = std::move(r);
}

}  // namespace kestrun
