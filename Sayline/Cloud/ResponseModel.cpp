/*
 * Turns a reply into an empty record once its JSON passes a bounded check.
 */
#include "Sayline/Cloud/ResponseModel.h"

#include "Platform/Json/BoundedJson.h"

namespace sayline {

std::optional<ResponseModel> ResponseModel::decode(std::string_view json) {
  // Size is tested first, so an oversized reply is never parsed.
  if (json.size() > maxReplyBytes) return std::nullopt;
  platform::json::JsonLimits limits;
  limits.maxValues = maxReplyValues;
  try {
    platform::json::acceptBounded(json, "The reply", limits);
  } catch (const platform::json::JsonError&) {
    return std::nullopt;
  }
  return ResponseModel{};
}

}  // namespace sayline
