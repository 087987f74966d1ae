#pragma once
// The upload record that a stream screen POSTs to the cloud stream service.
//
// JSON: one object, keys equal to the field names in declaration order, every
// key present, compact.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace sayline {

struct LiteAddRequestModel {
  std::string roomName;
  std::string description;
  std::string transcript;
  std::string inputLanguage;
  std::string outputLanguage;
  std::string outputLanguage2;
  std::string outputLanguage3;
  std::string outputLanguage4;
  bool isActivelyStreaming = false;
  std::string uid;
  std::string translation;
  std::string translation2;
  std::string translation3;
  std::string translation4;
  std::string outputLanguage5;
  std::string translation5;
  std::string customQuestionPrompt;
  bool isProximityEnabled = false;

  nlohmann::ordered_json toJson() const;
  // Compact UTF-8 JSON; invalid UTF-8 in a text is replaced, never thrown.
  std::string encode() const;
  // Needs all 18 keys with their JSON types; unknown keys are ignored.
  // Throws RecordDecodingError.
  static LiteAddRequestModel decode(std::string_view json);

  bool operator==(const LiteAddRequestModel&) const = default;
};

}  // namespace sayline
