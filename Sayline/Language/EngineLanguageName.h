#pragma once
// How a language picker shows a key of the engine's language table: each
// word capitalised (its first letter upper-case, the rest lower-case), in
// every interface language. The pickers list the table's keys in the table's
// order and store the key itself.
//
// Pure; any thread.

#include <QString>

namespace sayline {

// "haitian creole" is shown "Haitian Creole".
QString engineLanguageName(const QString& key);

}  // namespace sayline
