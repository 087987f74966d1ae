/*
 * Picks a font family by language and puts it ahead of the base font's own families, which stay as
 * fallbacks.
 */
#include "Sayline/Language/LanguageFont.h"

#include <QStringList>

namespace sayline::LanguageFont {

QString preferredFamily(const QString& localeIdentifier) {
  // Cuts at the underscore, then at the hyphen, so "zh_CN" and "zh-Hans" both become "zh".
  const QString language = localeIdentifier.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
  if (language == QLatin1String("zh")) return QStringLiteral("Noto Sans CJK SC");
  if (language == QLatin1String("ja")) return QStringLiteral("Noto Sans CJK JP");
  if (language == QLatin1String("ko")) return QStringLiteral("Noto Sans CJK KR");
  if (language == QLatin1String("ar") || language == QLatin1String("fa") || language == QLatin1String("ur"))
    return QStringLiteral("Noto Sans Arabic");
  if (language == QLatin1String("hi")) return QStringLiteral("Noto Sans Devanagari");
  return {};
}

QFont forLanguage(const QString& localeIdentifier, const QFont& base) {
  const QString preferred = preferredFamily(localeIdentifier);
  QFont font;
  if (preferred.isEmpty()) return font;
  QStringList families = base.families();
  if (families.isEmpty()) families << base.family();
  // Removed before it is prepended, so a base that already lists the preferred family does not
  // name it twice.
  families.removeAll(preferred);
  families.prepend(preferred);
  font.setFamilies(families);
  return font;
}

}  // namespace sayline::LanguageFont
