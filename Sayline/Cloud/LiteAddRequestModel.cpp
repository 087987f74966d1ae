/*
 * Maps the upload record to JSON and back, with one line per field in each direction. encode()
 * serializes what toJson() builds; decode() looks each key up by name and throws at the first one
 * missing or mistyped, so a partly filled record is never returned. A new field needs a line in
 * both toJson() and decode().
 */
#include "Sayline/Cloud/LiteAddRequestModel.h"

#include "Sayline/Cloud/RecordFields.h"

namespace sayline {

nlohmann::ordered_json LiteAddRequestModel::toJson() const {
  // ordered_json keeps insertion order, so the order of these assignments is the key order sent;
  // plain json would sort the keys.
  nlohmann::ordered_json json;
  json["roomName"] = roomName;
  json["description"] = description;
  json["transcript"] = transcript;
  json["inputLanguage"] = inputLanguage;
  json["outputLanguage"] = outputLanguage;
  json["outputLanguage2"] = outputLanguage2;
  json["outputLanguage3"] = outputLanguage3;
  json["outputLanguage4"] = outputLanguage4;
  json["isActivelyStreaming"] = isActivelyStreaming;
  json["uid"] = uid;
  json["translation"] = translation;
  json["translation2"] = translation2;
  json["translation3"] = translation3;
  json["translation4"] = translation4;
  json["outputLanguage5"] = outputLanguage5;
  json["translation5"] = translation5;
  json["customQuestionPrompt"] = customQuestionPrompt;
  json["isProximityEnabled"] = isProximityEnabled;
  return json;
}

std::string LiteAddRequestModel::encode() const {
  return toJson().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

LiteAddRequestModel LiteAddRequestModel::decode(std::string_view text) {
  using namespace recordfields;
  // Text that does not parse or is not an object throws here. Key order is irrelevant for reading,
  // so the sorting json type will do.
  const auto json = parseObject<nlohmann::json>(text);
  LiteAddRequestModel record;
  // The parameter named text hides the function of that name, hence the qualified calls; flag has
  // no such clash.
  record.roomName = recordfields::text(json, "roomName");
  record.description = recordfields::text(json, "description");
  record.transcript = recordfields::text(json, "transcript");
  record.inputLanguage = recordfields::text(json, "inputLanguage");
  record.outputLanguage = recordfields::text(json, "outputLanguage");
  record.outputLanguage2 = recordfields::text(json, "outputLanguage2");
  record.outputLanguage3 = recordfields::text(json, "outputLanguage3");
  record.outputLanguage4 = recordfields::text(json, "outputLanguage4");
  record.isActivelyStreaming = flag(json, "isActivelyStreaming");
  record.uid = recordfields::text(json, "uid");
  record.translation = recordfields::text(json, "translation");
  record.translation2 = recordfields::text(json, "translation2");
  record.translation3 = recordfields::text(json, "translation3");
  record.translation4 = recordfields::text(json, "translation4");
  record.outputLanguage5 = recordfields::text(json, "outputLanguage5");
  record.translation5 = recordfields::text(json, "translation5");
  record.customQuestionPrompt = recordfields::text(json, "customQuestionPrompt");
  record.isProximityEnabled = flag(json, "isProximityEnabled");
  return record;
}

}  // namespace sayline
