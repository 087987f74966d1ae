#pragma once
// The empty record into which a reply of the cloud stream service is read:
// any well-formed JSON (object, array or bare value) decodes to it.

#include <optional>
#include <string>
#include <string_view>

namespace sayline {

struct ResponseModel {
  // Nothing when `json` is not well-formed JSON.
  static std::optional<ResponseModel> decode(std::string_view json);
  std::string encode() const { return "{}"; }
  // The printed form of a record: "ResponseModel()".
  std::string description() const { return "ResponseModel()"; }
};

}  // namespace sayline
