#pragma once
// The window of transcript text a live translator sends: at most the last 350
// user-perceived characters, cut after a full stop near their start.

#include <QString>
#include <optional>

namespace sayline {

// No text gives "". A text of 350 characters or fewer is returned whole.
// Otherwise: tail = its last 350 characters; the rest of tail after the last
// "." among tail's first min(350, translationLength) characters, with spaces
// and tabs removed at both ends; tail unchanged when that head has no ".".
// Characters are extended grapheme clusters. A negative translationLength
// counts as 0.
QString trimForTranslation(const std::optional<QString>& text, int translationLength);

}  // namespace sayline
