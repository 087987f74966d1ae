/*
 * Converts stream records to JSON and reads the service's replies. The three decoders parse within
 * size and value bounds first, then build each record through fromJson(), so the field rules live
 * in one place. They differ in how they treat a bad element: decodeArray() gives up with its
 * index, decodeReadable() skips it.
 */
#include "Sayline/Cloud/LiteGetResponseModel.h"

#include "Sayline/Cloud/RecordFields.h"

namespace sayline {

nlohmann::ordered_json LiteGetResponseModel::toJson() const {
  nlohmann::ordered_json json;
  // QUuid writes lower-case hex digits, so the text is upper-cased for the canonical form used
  // here.
  json["id"] = id.toString(QUuid::WithoutBraces).toUpper().toStdString();
  json["timestamp"] = timestamp;
  json["roomName"] = roomName;
  json["description"] = description;
  json["transcript"] = transcript;
  json["translation"] = translation;
  json["inputLanguage"] = inputLanguage;
  json["outputLanguage"] = outputLanguage;
  json["isActivelyStreaming"] = isActivelyStreaming;
  return json;
}

std::string LiteGetResponseModel::encode() const {
  // Invalid UTF-8 is written as the replacement character instead of throwing.
  return toJson().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

LiteGetResponseModel LiteGetResponseModel::fromJson(const nlohmann::json& object) {
  // List elements can be of any JSON type; without this check a number would be reported as a
  // missing key.
  if (!object.is_object()) throw RecordDecodingError("Expected a JSON object");
  LiteGetResponseModel record;  // the fresh id comes first
  record.timestamp = recordfields::text(object, "timestamp");
  record.roomName = recordfields::text(object, "roomName");
  record.description = recordfields::text(object, "description");
  record.transcript = recordfields::text(object, "transcript");
  record.translation = recordfields::text(object, "translation");
  record.inputLanguage = recordfields::text(object, "inputLanguage");
  record.outputLanguage = recordfields::text(object, "outputLanguage");
  record.isActivelyStreaming = recordfields::flag(object, "isActivelyStreaming");
  return record;
}

LiteGetResponseModel LiteGetResponseModel::decode(std::string_view json) {
  const auto parsed = recordfields::parseReply(json, maxRecordBytes, maxRecordValues);
  if (!parsed.is_object()) throw RecordDecodingError("Expected a JSON object");
  return fromJson(parsed);
}

std::vector<LiteGetResponseModel> LiteGetResponseModel::decodeArray(std::string_view json) {
  const auto parsed = recordfields::parseReply(json, maxListBytes, maxListValues);
  // An object holding a list is refused too: the array must be the top-level value.
  if (!parsed.is_array()) throw RecordDecodingError("Expected a JSON array");
  std::vector<LiteGetResponseModel> records;
  records.reserve(parsed.size());
  for (size_t index = 0; index < parsed.size(); ++index) {
    try {
      records.push_back(fromJson(parsed[index]));
    } catch (const RecordDecodingError& error) {
      // Adds the zero-based position: a third element without its first key gives "Element 2:
      // Missing key "timestamp"".
      throw RecordDecodingError("Element " + std::to_string(index) + ": " + error.what());
    }
  }
  return records;
}

std::optional<std::vector<LiteGetResponseModel>> LiteGetResponseModel::decodeReadable(std::string_view json) {
  nlohmann::json parsed;
  // RecordPastBoundsError derives from RecordDecodingError, so its handler must stay first;
  // otherwise a reply past the bounds would come back as none, like malformed text.
  try {
    parsed = recordfields::parseReply(json, maxListBytes, maxListValues);
  } catch (const RecordPastBoundsError&) {
    throw;
  } catch (const RecordDecodingError&) {
    return std::nullopt;
  }
  // An empty array is still a list and gives an empty vector, not none.
  if (!parsed.is_array()) return std::nullopt;
  std::vector<LiteGetResponseModel> records;
  records.reserve(parsed.size());
  for (const nlohmann::json& element : parsed) {
    try {
      // fromJson() throws before anything is appended, so good, bad, good yields exactly the first
      // and third records.
      records.push_back(fromJson(element));
    } catch (const RecordDecodingError&) {
      // One bad record costs only its own row.
    }
  }
  return records;
}

}  // namespace sayline
