#include "Sayline/Language/SystemLanguage.h"

#include <QLocale>
#include <QTranslator>
#include <QtGlobal>

namespace sayline::SystemLanguage {

namespace {

const QTranslator& sessionCatalogue() {
  static QTranslator* catalogue = [] {
    auto* translator = new QTranslator;
    // Tries each of the session's preferred languages in turn ("pt_BR", then "pt", ...).
    (void)translator->load(QLocale::system(), QStringLiteral("sayline"), QStringLiteral("_"), QStringLiteral(":/i18n"));
    return translator;
  }();
  return *catalogue;
}

}  // namespace

QString translate(const char* context, const char* source, const char* comment) {
  const QString found = sessionCatalogue().translate(context, source, comment);
  return found.isEmpty() ? QString::fromUtf8(source) : found;
}

QStringList namedLanguages(const QStringList& uiLanguages) {
  QStringList named;
  for (const QString& language : uiLanguages) {
    // "C.UTF-8" and "POSIX" come through as "C" or as themselves.
    const QString base = language.section(QLatin1Char('.'), 0, 0);
    if (base.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0 ||
        base.compare(QLatin1String("POSIX"), Qt::CaseInsensitive) == 0 || base.isEmpty())
      continue;
    named.append(language);
  }
  return named;
}

QStringList preferredLanguages() { return namedLanguages(QLocale::system().uiLanguages()); }

}  // namespace sayline::SystemLanguage
