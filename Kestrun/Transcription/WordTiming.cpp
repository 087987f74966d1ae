/*
 * Converts a word to and from JSON, hashes it, and holds the two hash helpers that the segment
 * hash also builds on.
 */
#include "Kestrun/Transcription/WordTiming.h"

#include <functional>

#include "Kestrun/Core/ResultJSON.h"

namespace kestrun {

using namespace resultjson;

void to_json(nlohmann::ordered_json& json, const WordTiming& w) {
  json = nlohmann::ordered_json::object();
  json["word"] = w.word;
  json["tokens"] = w.tokens;
  json["start"] = number(w.start);
  json["end"] = number(w.end);
  json["probability"] = number(w.probability);
}

namespace {

// Builds a whole new word before from_json() assigns it, so a missing key throws with the target
// unchanged.
template <typename Json>
WordTiming readWord(const Json& json) {
  WordTiming w;
  w.word = readString(json.at("word"));
  w.tokens = readIntegers(json.at("tokens"));
  w.start = readFloat(json.at("start"));
  w.end = readFloat(json.at("end"));
  w.probability = readFloat(json.at("probability"));
  return w;
}

}  // namespace

void from_json(const nlohmann::json& json, WordTiming& word) { word = readWord(json); }
void from_json(const nlohmann::ordered_json& json, WordTiming& word) { word = readWord(json); }

std::size_t hashFloat(float value) {
  // 0 and -0 are equal, so they must hash alike.
  return std::hash<float>{}(value == 0.0f ? 0.0f : value);
}

// Mixing in shifted copies of the old seed makes the result depend on order, so tokens {1, 2} and
// {2, 1} normally hash apart. From seed 0 the result is just the value plus the constant; unsigned
// sums wrap, so overflow is well defined.
void hashCombine(std::size_t& seed, std::size_t value) { seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); }

}  // namespace kestrun

// Covers the same fields as ==, with floats going through hashFloat() so that words differing only
// in 0 and -0 still hash alike.
std::size_t std::hash<kestrun::WordTiming>::operator()(const kestrun::WordTiming& w) const noexcept {
  std::size_t seed = std::hash<std::string>{}(w.word);
  for (const int token : w.tokens) kestrun::hashCombine(seed, std::hash<int>{}(token));
  kestrun::hashCombine(seed, kestrun::hashFloat(w.start));
  kestrun::hashCombine(seed, kestrun::hashFloat(w.end));
  kestrun::hashCombine(seed, kestrun::hashFloat(w.probability));
  return seed;
}
