/*
 * Holds the current locale and announces each assignment twice, once before and once after the
 * value is replaced.
 */
#include "Sayline/Language/LanguageSetting.h"

namespace sayline {

LanguageSetting::LanguageSetting(const QLocale& locale, QObject* parent) : QObject(parent), locale_(locale) {}

void LanguageSetting::setLocale(const QLocale& locale) {
  emit localeWillChange(locale);
  locale_ = locale;
  emit localeChanged(locale_);
}

}  // namespace sayline
