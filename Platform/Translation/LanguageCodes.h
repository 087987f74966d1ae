#pragma once
// Language identifiers as the app writes them ("es", "en-US", "en_US",
// "zh-Hans") against the codes Apertium names its modes with ("spa", "en").

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::translation {

// The language subtag of `identifier`, lower-cased: "en_US" -> "en". Nothing
// when it is not two or three ASCII letters, so no other text ever reaches a
// mode name.
std::optional<std::string> languageSubtag(std::string_view identifier);

// Every code Apertium may use for the language of `identifier`: its two- and
// three-letter forms ("es" -> {"es", "spa"}; Serbian, Croatian and Bosnian
// -> "hbs"). Empty when the identifier has no usable language subtag.
std::vector<std::string> apertiumCodes(std::string_view identifier);

// The code the app shows for an Apertium code: the two-letter form where one
// exists ("spa" -> "es", "hbs" -> "sh"), else the code itself.
std::string appLanguageCode(std::string_view apertiumCode);

}  // namespace platform::translation
