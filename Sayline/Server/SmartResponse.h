#pragma once
// The answer of the assistant routes "prompt" and "promptResult": when it
// was made, whether the assistant is still working, and its text so far.
//
// Thread: any.

#include <chrono>
#include <optional>
#include <string>

#include "Sayline/Common/StandardOutput.h"

namespace sayline {

struct SmartResponse {
  std::string timestamp;  // UTC, "yyyy-MM-ddTHH:mm:ssZ"
  bool isLoading = false;
  std::string outputResult;

  // Pretty-printed JSON, members in declaration order.
  std::string json() const;
};

// The JSON of a SmartResponse made at `now`. When the text cannot be encoded
// (it is not UTF-8) prints "Error encoding JSON: " and the error, and gives
// nothing.
std::optional<std::string> makeSmartResponseJSON(const std::string& outputResult, bool isLoading,
                                                 std::chrono::system_clock::time_point now, const LinePrinter& print);

}  // namespace sayline
