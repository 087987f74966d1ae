#pragma once
// Texts looked up in the language the system chose for the application (the
// user's session language), not in the interface language the first screen's
// menu sets. Tips read their texts this way, so they stay in the session's
// language when the organizer switches the interface.
//
// Main thread. The catalogue is loaded once, on first use, from ":/i18n".

#include <QString>

namespace sayline::SystemLanguage {

// A text marked for extraction with QT_TRANSLATE_NOOP3: its source and comment.
struct MarkedText {
  const char* source;
  const char* comment;
};

// `source` (marked for extraction with QT_TRANSLATE_NOOP3 in `context`) in the
// session's language; `source` itself when that language has no catalogue or
// no translation of it.
QString translate(const char* context, const char* source, const char* comment = nullptr);

// The tip the stream screens show while their local caption page is served.
QString offlineCaptionsTipTitle();
QString offlineCaptionsTipMessage();

}  // namespace sayline::SystemLanguage
