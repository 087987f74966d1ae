#pragma once
// A locale identifier such as "en_US" ("en-US" is read the same way), as the
// speech layer compares and reports it. A plain value.

#include <optional>
#include <string>
#include <string_view>

namespace platform::speech {

class SpeechLocale {
 public:
  SpeechLocale() = default;
  // Hyphens become underscores; nothing else is changed.
  explicit SpeechLocale(std::string_view identifier);

  const std::string& identifier() const { return identifier_; }
  // The language part before the first underscore, lower-cased ("en" of
  // "en_US"); none for an empty identifier or one that starts with "_".
  std::optional<std::string> languageCode() const;
  // The part after the first underscore up to the next one ("US" of
  // "en_US"); none when there is no such part.
  std::optional<std::string> regionCode() const;
  // The language, with the region in parentheses, as the locale
  // `displayLocale` ("de_DE") names them: "Englisch (Vereinigte Staaten)"
  // for "en_US". None when the language has no name there.
  std::optional<std::string> displayName(std::string_view displayLocale) const;

  friend bool operator==(const SpeechLocale&, const SpeechLocale&) = default;

 private:
  std::string identifier_;
};

}  // namespace platform::speech
