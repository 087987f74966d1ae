#pragma once
// Apertium's stream format gives `^$/<>@[]{}\` a meaning of their own. Text
// written to a pipeline that has no formatter stage must carry them escaped,
// or one sentence breaks the framing of every sentence after it.

#include <string>
#include <string_view>

namespace platform::translation {

// `text` as the pipeline may read it: NUL bytes (the request separator) are
// dropped, ill-formed UTF-8 becomes U+FFFD, and each stream-format character
// gets a backslash in front.
std::string escapeForStream(std::string_view text);

// The pipeline's output as plain text: every backslash escape becomes the
// character it escapes; a lone trailing backslash is kept.
std::string unescapeFromStream(std::string_view text);

}  // namespace platform::translation
