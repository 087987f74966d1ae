#pragma once
// The font texts of a language are drawn in. Chinese, Japanese and Korean
// share their characters but not their shapes: with no preference the font
// matcher draws Chinese in whichever regional variant it lists first, often
// the Japanese one. Arabic-script and Devanagari letters reach higher and
// lower than Latin ones: drawn by fallback from a Latin family they overflow
// the line heights measured with that family (wrapped labels cut their last
// lines), so these languages put their own family first as well. Latin
// scripts need no preference (the set-up installs fonts for every script of
// the menu; the matcher's fallback finds the rest).

#include <QFont>
#include <QString>

namespace sayline::LanguageFont {

// The family preferred for text in the language `localeIdentifier` ("zh",
// "ja", "ko", "ar", "fa", "ur", "hi"); empty when the language needs none.
QString preferredFamily(const QString& localeIdentifier);

// A font that sets only its families: the preferred family of
// `localeIdentifier`, then those of `base`; a font that sets nothing when the
// language needs no preference. Everything else follows the widget that
// draws it (a menu resolves an action's font against its own).
QFont forLanguage(const QString& localeIdentifier, const QFont& base);

}  // namespace sayline::LanguageFont
