#pragma once
// One word of a transcription with its tokens, time range and probability.

#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace kestrun {

struct WordTiming {
  std::string word;  // as decoded, usually with its leading space
  std::vector<int> tokens;
  float start = 0;  // seconds
  float end = 0;
  float probability = 0;

  // Over every field; floats by value (0 equals -0, NaN never equal).
  friend bool operator==(const WordTiming&, const WordTiming&) = default;
};

// JSON: {"word","tokens","start","end","probability"} in that order. A number
// that is not finite is written as null and reads back as NaN; reading
// requires every key and throws the JSON library's exceptions.
void to_json(nlohmann::ordered_json& json, const WordTiming& word);
void from_json(const nlohmann::json& json, WordTiming& word);
void from_json(const nlohmann::ordered_json& json, WordTiming& word);

// Hash helpers shared by the result records: consistent with ==.
std::size_t hashFloat(float value);
void hashCombine(std::size_t& seed, std::size_t value);

}  // namespace kestrun

template <>
struct std::hash<kestrun::WordTiming> {
  std::size_t operator()(const kestrun::WordTiming& word) const noexcept;
};
