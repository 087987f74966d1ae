#pragma once
// The font a language's own name is drawn in. Chinese, Japanese and Korean
// share their characters but not their shapes: with no preference the font
// matcher draws Chinese in whichever regional variant it lists first, often
// the Japanese one. Other scripts need no preference; the matcher's fallback
// finds them (the set-up installs fonts for every script of the menu).

#include <QFont>
#include <QString>

namespace sayline::LanguageFont {

// The family preferred for text in the language `localeIdentifier` ("zh",
// "ja", "ko"); empty when the language needs none.
QString preferredFamily(const QString& localeIdentifier);

// A font that sets only its families: the preferred family of
// `localeIdentifier`, then those of `base`; a font that sets nothing when the
// language needs no preference. Everything else follows the widget that
// draws it (a menu resolves an action's font against its own).
QFont forLanguage(const QString& localeIdentifier, const QFont& base);

}  // namespace sayline::LanguageFont
