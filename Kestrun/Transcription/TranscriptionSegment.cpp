/*
 * Converts a segment to and from JSON and hashes it for unordered containers. Writing passes each
 * float through number(); reading goes through one template for both JSON types, which builds a
 * new segment before the target is assigned. The hash covers the fields that == compares and uses
 * the helpers shared with the word hash, so a new field has to be added to the writer, the reader
 * and the hash.
 */
#include "Kestrun/Transcription/TranscriptionSegment.h"

#include <charconv>
#include <functional>

#include "Kestrun/Core/ResultJSON.h"

namespace kestrun {

using namespace resultjson;

void to_json(nlohmann::ordered_json& json, const TranscriptionSegment& s) {
  json = nlohmann::ordered_json::object();
  json["id"] = s.id;
  json["seek"] = s.seek;
  json["start"] = number(s.start);
  json["end"] = number(s.end);
  json["text"] = s.text;
  json["tokens"] = s.tokens;
  auto logProbs = nlohmann::ordered_json::array();
  // JSON object keys are strings, so token 42 is written under "42" and readTokenKey() turns it
  // back. The map yields its ids in ascending order, and the ordered object keeps that order.
  for (const auto& map : s.tokenLogProbs) {
    auto entry = nlohmann::ordered_json::object();
    for (const auto& [token, logProb] : map) entry[std::to_string(token)] = number(logProb);
    logProbs.push_back(std::move(entry));
  }
  json["tokenLogProbs"] = std::move(logProbs);
  json["temperature"] = number(s.temperature);
  json["avgLogprob"] = number(s.avgLogprob);
  json["compressionRatio"] = number(s.compressionRatio);
  json["noSpeechProb"] = number(s.noSpeechProb);
  if (s.words) {
    auto words = nlohmann::ordered_json::array();
    for (const auto& word : *s.words) words.push_back(word);
    json["words"] = std::move(words);
  }
}

namespace {

// from_chars skips no spaces and takes no plus sign, and the end test demands that the whole key
// was used. "42" gives 42 and "-1" gives -1, while "42a", an empty key or a number too large for
// int throws.
template <typename Json>
int readTokenKey(const Json& context, const std::string& key) {
  int token = 0;
  const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), token);
  if (error != std::errc() || end != key.data() + key.size() || key.empty())
    throw nlohmann::json::type_error::create(302, "token id key must be an integer, but is \"" + key + "\"", &context);
  return token;
}

template <typename Json>
TranscriptionSegment readSegment(const Json& json) {
  TranscriptionSegment s;
  s.id = readInteger<Json, int>(json.at("id"));
  s.seek = readInteger<Json, std::int64_t>(json.at("seek"));
  s.start = readFloat(json.at("start"));
  s.end = readFloat(json.at("end"));
  s.text = readString(json.at("text"));
  s.tokens = readIntegers(json.at("tokens"));
  // A new segment starts with one empty map. Without this clear the maps read would follow it, and
  // a segment would not read back equal to the one written.
  s.tokenLogProbs.clear();
  for (const auto& entry : requireArray(json.at("tokenLogProbs"))) {
    // items() also walks arrays, with the indexes as keys, so without this test [0.5] would pass
    // as token 0 with value 0.5.
    if (!entry.is_object()) typeMismatch(entry, "object");
    std::map<int, float> map;
    for (const auto& item : entry.items()) map[readTokenKey(entry, item.key())] = readFloat(item.value());
    s.tokenLogProbs.push_back(std::move(map));
  }
  s.temperature = readFloat(json.at("temperature"));
  s.avgLogprob = readFloat(json.at("avgLogprob"));
  s.compressionRatio = readFloat(json.at("compressionRatio"));
  s.noSpeechProb = readFloat(json.at("noSpeechProb"));
  // A missing or null "words" leaves the optional unset, while [] gives a list that is present but
  // empty; the two are not equal.
  if (const Json* words = optionalMember(json, "words")) {
    std::vector<WordTiming> list;
    for (const auto& word : requireArray(*words)) list.push_back(word.template get<WordTiming>());
    s.words = std::move(list);
  }
  return s;
}

}  // namespace

void from_json(const nlohmann::json& json, TranscriptionSegment& segment) { segment = readSegment(json); }
void from_json(const nlohmann::ordered_json& json, TranscriptionSegment& segment) { segment = readSegment(json); }

}  // namespace kestrun

std::size_t std::hash<kestrun::TranscriptionSegment>::operator()(const kestrun::TranscriptionSegment& s) const noexcept {
  using kestrun::hashCombine;
  using kestrun::hashFloat;
  std::size_t seed = std::hash<int>{}(s.id);
  hashCombine(seed, std::hash<std::int64_t>{}(s.seek));
  hashCombine(seed, hashFloat(s.start));
  hashCombine(seed, hashFloat(s.end));
  hashCombine(seed, std::hash<std::string>{}(s.text));
  for (const int token : s.tokens) hashCombine(seed, std::hash<int>{}(token));
  for (const auto& map : s.tokenLogProbs) {
    // The size marks where each map ends, so one map with two tokens and two maps with one token
    // each feed different values into the hash.
    hashCombine(seed, map.size());
    for (const auto& [token, logProb] : map) {
      hashCombine(seed, std::hash<int>{}(token));
      hashCombine(seed, hashFloat(logProb));
    }
  }
  hashCombine(seed, hashFloat(s.temperature));
  hashCombine(seed, hashFloat(s.avgLogprob));
  hashCombine(seed, hashFloat(s.compressionRatio));
  hashCombine(seed, hashFloat(s.noSpeechProb));
  // An empty list adds no word hashes, so this flag is what tells it from an absent one.
  hashCombine(seed, s.words.has_value());
  if (s.words)
    for (const auto& word : *s.words) hashCombine(seed, std::hash<kestrun::WordTiming>{}(word));
  return seed;
}
