/*
 * Lists the targets that can be had from one source language, then words that list for the user.
 * reachableLanguages() reduces each supported code to an app language code, asks for the pair's
 * status and drops what is unsupported; unreachableLanguageNote() splits the rest into installed
 * and installable.
 */
#include "Sayline/Translation/ReachableLanguages.h"

#include <QCoreApplication>
#include <QStringList>

#include "Platform/Translation/LanguageCodes.h"
#include "Sayline/Translation/LanguageNames.h"

namespace sayline {

namespace pt = platform::translation;

// Results keep the order of supportedLanguages(). When two listed codes map to the same app code,
// say "es", the first accepted one stands and the later one is skipped. A source without a
// language subtag leaves `own` empty, so there is no own language to leave out.
QList<ReachableLanguage> reachableLanguages(const pt::LanguageAvailability& availability, const QString& source) {
  const auto ownSubtag = pt::languageSubtag(source.toStdString());
  const QString own = ownSubtag ? QString::fromStdString(pt::appLanguageCode(*ownSubtag)) : QString();
  QList<ReachableLanguage> languages;
  QStringList seen;
  for (const std::string& code : availability.supportedLanguages()) {
    // A mode such as "spa-eng_US" names a variant, not another language.
    const auto subtag = pt::languageSubtag(code);
    if (!subtag) continue;
    const QString app = QString::fromStdString(pt::appLanguageCode(*subtag));
    if (app == own || seen.contains(app)) continue;
    const pt::PairAvailability pair = availability.status(source.toStdString(), app.toStdString());
    if (pair.status == pt::AvailabilityStatus::unsupported) continue;
    seen.append(app);
    languages.append({app, pair.status, QString::fromStdString(pair.package)});
  }
  return languages;
}

QString unreachableLanguageNote(const pt::LanguageAvailability& availability, const QString& source,
                                const QString& target) {
  // An identifier without a language subtag is shown as it was given.
  const auto name = [](const QString& identifier) {
    const auto code = pt::languageSubtag(identifier.toStdString());
    return code ? displayName(QString::fromStdString(*code)) : identifier;
  };
  QStringList installed;
  QStringList installable;
  for (const ReachableLanguage& language : reachableLanguages(availability, source)) {
    // Unsupported pairs were dropped already, so whatever is not installed here has a package to
    // name.
    if (language.status == pt::AvailabilityStatus::installed)
      installed.append(name(language.code));
    else
      installable.append(QStringLiteral("%1 (%2)").arg(name(language.code), language.package));
  }
  // Passing both names in one arg() call fills the places in a single pass, so a "%1" inside a
  // name is not replaced again.
  QString note = QCoreApplication::translate("ReachableLanguages", "%1 cannot be translated from %2 on this computer.")
                     .arg(name(target), name(source));
  if (!installed.isEmpty())
    note += QLatin1Char(' ') + QCoreApplication::translate("ReachableLanguages", "Installed: %1.")
                                   .arg(installed.join(QStringLiteral(", ")));
  if (!installable.isEmpty())
    note += QLatin1Char(' ') + QCoreApplication::translate("ReachableLanguages", "To install: %1.")
                                   .arg(installable.join(QStringLiteral(", ")));
  if (installed.isEmpty() && installable.isEmpty())
    note += QLatin1Char(' ') +
            QCoreApplication::translate("ReachableLanguages", "No language pack translates from this language.");
  return note;
}

}  // namespace sayline
