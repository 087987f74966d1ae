#include "Sayline/Translation/LanguageNames.h"

#include <QLocale>

namespace sayline {

namespace {

// The name of `language` as the current locale writes names of languages:
// its own name when the current locale is that language, else English (the
// names Qt carries for every language).
QString nameOf(QLocale::Language language) {
  if (QLocale().language() == language) return QLocale(language).nativeLanguageName();
  return QLocale::languageToString(language);
}

}  // namespace

QString languageCode(const QString& name) {
  const QString wanted = name.toLower();
  for (int value = QLocale::AnyLanguage + 1; value <= QLocale::LastLanguage; ++value) {
    const auto language = static_cast<QLocale::Language>(value);
    const QString code = QLocale::languageToCode(language, QLocale::ISO639Part1);
    if (code.isEmpty()) continue;
    if (nameOf(language).toLower() == wanted) return code;
  }
  return QStringLiteral("en");
}

QString displayName(const QString& languageCode, const QString& region) {
  const QLocale::Language language = QLocale::codeToLanguage(languageCode);
  if (languageCode.isEmpty() || language == QLocale::AnyLanguage) {
    return QStringLiteral("Unknown Language");
  }
  QString name = nameOf(language);
  const QLocale::Territory territory = QLocale::codeToTerritory(region);
  if (!region.isEmpty() && territory != QLocale::AnyTerritory) {
    name += QStringLiteral(" (") + QLocale::territoryToString(territory) + QLatin1Char(')');
  }
  return name;
}

}  // namespace sayline
