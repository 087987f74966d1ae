/*
 * Converts between language names and codes through one lookup that reads the default QLocale at
 * each call, so a name written under one locale may not be found under another.
 */
#include "Sayline/Translation/LanguageNames.h"

#include <QCoreApplication>
#include <QLocale>

#include "Platform/Text/LanguageNames.h"
#include "Platform/Text/TextTransforms.h"

namespace sayline {

namespace {

// The current locale's name of a language, as ICU's locale data writes it.
std::optional<std::string> nameOf(const std::string& language, const std::string& region = {}) {
  return platform::text::languageDisplayName(language, region, QLocale().name().toStdString());
}

}  // namespace

QString languageCode(const QString& name) {
  const std::string wanted = platform::text::lowercased(name.toStdString());
  // Scans in list order and skips codes that have no name; under an English locale "GERMAN" and
  // "german" both give "de".
  for (const auto& code : platform::text::isoLanguageCodes()) {
    const auto display = nameOf(code);
    if (display && platform::text::lowercased(*display) == wanted) return QString::fromStdString(code);
  }
  return QStringLiteral("en");
}

QString displayName(const QString& languageCode, const QString& region) {
  const auto name = nameOf(languageCode.toStdString(), region.toStdString());
  return name ? QString::fromStdString(*name) : QCoreApplication::translate("LanguageNames", "Unknown Language");
}

}  // namespace sayline
