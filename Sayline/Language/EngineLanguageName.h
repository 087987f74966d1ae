#pragma once
// How a language of the engine's language table is named in the interface.
// The table's keys are English names ("french", and second names such as
// "castilian" beside "spanish"); every other list of languages in the
// application names them as the interface language writes them, so a list
// of the table's keys in English stood out in any other interface.
//
// Reads the application's default locale (the interface language). Main
// thread, as every reader of that locale.

#include <QString>

namespace sayline {

// The name shown for the table's `key`, where `written` is how the key
// itself is shown ("French"): in an English interface `written`; in any
// other, the interface language's name of the key's code, followed by
// `written` in parentheses where the key is a second name of that language
// ("Spanisch (Castilian)"); `written` for a key the table lacks or a code the
// locale data has no name for.
QString engineLanguageName(const QString& key, const QString& written);

}  // namespace sayline
