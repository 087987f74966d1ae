/*
 * Reduces a caught exception to plain strings that can cross threads, and leaves the translated
 * wording to text(), called later.
 */
#include "Sayline/Translation/TranslationFailure.h"

#include <QCoreApplication>

#include "Platform/Translation/TranslationError.h"

namespace sayline {

TranslationFailure TranslationFailure::of(const std::exception& error) {
  TranslationFailure failure{QString::fromUtf8(error.what()), {}};
  // Only a TranslationError carries a locale; for other exceptions the field stays empty and
  // text() falls back to the message.
  if (const auto* chain = dynamic_cast<const platform::translation::TranslationError*>(&error))
    failure.ungeneratedLocale = QString::fromStdString(chain->ungeneratedLocale());
  return failure;
}

QString TranslationFailure::text() const {
  if (ungeneratedLocale.isEmpty()) return message;
  return QCoreApplication::translate(
             "LiveTranslator",
             "Apertium stops at once under the locale %1, which this computer has not generated. Generate it "
             "(sudo dpkg-reconfigure locales) or start Sayline with LANG=C.UTF-8.")
      .arg(ungeneratedLocale);
}

}  // namespace sayline
