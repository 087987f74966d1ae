#pragma once
// One stream record as the cloud stream service returns it.
//
// Decoding gives each record a fresh `id` (a key "id" in the input is
// ignored) and needs keys "timestamp" .. "isActivelyStreaming" with their
// JSON types; unknown keys are ignored. Encoding writes all nine keys in
// declaration order, `id` as its canonical text.
//
// The cloud service's replies are read within bounds fit for what they
// carry (maxRecordBytes ... maxListValues): a reply past them is refused
// with RecordPastBoundsError, at a cost that does not grow with it. Thread: any.

#include <QUuid>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sayline {

struct LiteGetResponseModel {
  // One record carries a stream's transcript and one translation, a few
  // hundred kB after a day of speech, and a few values besides any keys
  // the service adds.
  static constexpr std::size_t maxRecordBytes = 4u << 20;
  static constexpr std::size_t maxRecordValues = 4096;
  // The list of every stream the service knows, each with its transcript.
  static constexpr std::size_t maxListBytes = 16u << 20;
  static constexpr std::size_t maxListValues = 1u << 18;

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
  // One record, within the record's bounds.
  static LiteGetResponseModel decode(std::string_view json);
  // The reply of "/stream/LiteGetAll", within the list's bounds: one bad
  // element fails the whole array.
  static std::vector<LiteGetResponseModel> decodeArray(std::string_view json);
  // The same, keeping the readable elements in order (a bad one drops only
  // itself); none when the text is not a JSON array. Throws
  // RecordPastBoundsError for one past the list's bounds.
  static std::optional<std::vector<LiteGetResponseModel>> decodeReadable(std::string_view json);
};

}  // namespace sayline
