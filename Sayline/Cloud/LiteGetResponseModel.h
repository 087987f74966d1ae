#pragma once
// One stream record as the cloud stream service returns it.
//
// Decoding gives each record a fresh `id` (a key "id" in the input is
// ignored) and needs keys "timestamp" .. "isActivelyStreaming" with their
// JSON types; unknown keys are ignored. Encoding writes all nine keys in
// declaration order, `id` as its canonical text.

#include <QUuid>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace sayline {

struct LiteGetResponseModel {
  QUuid id = QUuid::createUuid();
  std::string timestamp;  // "yyyy-MM-dd'T'HH:mm:ss.SSSSSSS", no zone
  std::string roomName;
  std::string description;
  std::string transcript;
  std::string translation;
  std::string inputLanguage;
  std::string outputLanguage;
  bool isActivelyStreaming = false;

  nlohmann::ordered_json toJson() const;
  std::string encode() const;

  // Throws RecordDecodingError naming the first missing or mistyped key.
  static LiteGetResponseModel fromJson(const nlohmann::json& object);
  static LiteGetResponseModel decode(std::string_view json);
  // The reply of "/stream/LiteGetAll": one bad element fails the whole array.
  static std::vector<LiteGetResponseModel> decodeArray(std::string_view json);
};

}  // namespace sayline
