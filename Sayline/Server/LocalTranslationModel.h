#pragma once
// The translations a browser page hands back through POST "translate".
//
// JSON: one object; all ten keys (the field names) must be present with text
// values; other keys are ignored. A page sends the empty text for a
// translation it does not have.

#include <cstddef>
#include <string>
#include <string_view>

namespace sayline {

struct LocalTranslationModel {
  // The largest body "translate" takes: room for five translations of a long
  // event's transcript, which speech without sentence ends can make the
  // translator page send whole.
  static constexpr std::size_t maxBodyBytes = 4 * 1024 * 1024;
  // Ten texts, and room for keys a page adds that are ignored.
  static constexpr std::size_t maxBodyValues = 1024;

  std::string translation;
  std::string translation2;
  std::string translation3;
  std::string translation4;
  std::string translation5;
  std::string outputLanguage;
  std::string outputLanguage2;
  std::string outputLanguage3;
  std::string outputLanguage4;
  std::string outputLanguage5;

  // Reads a request body with the bounded JSON reader. Throws
  // TranslationBodyError when the body is empty, is not a JSON object
  // (invalid UTF-8 included), nests deeper than the reader allows, holds
  // more than maxBodyValues values, misses a key or holds a value that is
  // not text. Thread: any.
  static LocalTranslationModel decode(std::string_view body);

  bool operator==(const LocalTranslationModel&) const = default;
};

}  // namespace sayline
