#pragma once
// How a language picker shows a key of the engine's language table: each
// word capitalised (its first letter upper-case, the rest lower-case), in
// every interface language. The pickers list the table's keys in the table's
// order and store the key itself.
//
// Pure; any thread.

#include <QString>

namespace sayline {

// Each word (runs between whitespace) with an upper-case first letter and
// the rest lower case, whatever the locale: "acme ANNUAL meeting" reads
// "Acme Annual Meeting".
QString capitalizedWords(const QString& text);

// "haitian creole" is shown "Haitian Creole".
QString engineLanguageName(const QString& key);

}  // namespace sayline
