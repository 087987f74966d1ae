#pragma once
// Language names for the translation views, in the current locale's language
// (the application's default QLocale).

#include <QString>

namespace sayline {

// The first ISO language code whose display name equals `name`, compared
// case-insensitively; "en" when none does.
QString languageCode(const QString& name);

// The display name of a language code with an optional region ("pt", "BR"),
// or "Unknown Language" in the interface language when the locale data has none.
QString displayName(const QString& languageCode, const QString& region = QString());

}  // namespace sayline
