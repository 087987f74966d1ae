#pragma once
// Texts looked up in the language the system chose for the application (the
// user's session language), not in the interface language the first screen's
// menu sets. The attendee side reads some of its texts this way.
//
// Main thread. The catalogue is loaded once, on first use, from ":/i18n".

#include <QString>
#include <QStringList>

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

// The session's preferred languages (BCP 47, most preferred first), less the
// "C" and "POSIX" locales, which name no language: empty when the session
// names none, and the callers' fallback for an unknown language applies.
QStringList preferredLanguages();
// The same filter over a list as the system reports it.
QStringList namedLanguages(const QStringList& uiLanguages);

}  // namespace sayline::SystemLanguage
