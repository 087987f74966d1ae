#pragma once
// The empty record into which a reply of the cloud stream service is read:
// any well-formed JSON (object, array or bare value) within the bounds of a
// reply decodes to it. Nothing of the reply is kept, so reading it costs
// time in proportion to it and memory in proportion to its depth. Thread: any.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace sayline {

struct ResponseModel {
  // A reply to an upload carries nothing the app reads.
  static constexpr std::size_t maxReplyBytes = 1u << 20;
  static constexpr std::size_t maxReplyValues = 1u << 16;

  // Nothing when `json` is not well-formed JSON, is larger than
  // maxReplyBytes, holds more than maxReplyValues values or nests deeper
  // than the bounded JSON reader allows.
  static std::optional<ResponseModel> decode(std::string_view json);
  std::string encode() const { return "{}"; }
  // The printed form of a record: "ResponseModel()".
  std::string description() const { return "ResponseModel()"; }
};

}  // namespace sayline
