#pragma once
// What a failed translation row tells (its tooltip): the error's message, or,
// when the chain stopped under a locale the system has not generated, that
// cause and what to do about it.
//
// `of` runs on any thread; `text` on the main thread (reads the catalogues).

#include <QString>
#include <exception>

namespace sayline {

struct TranslationFailure {
  QString message;            // the error's own words, for the printed line
  QString ungeneratedLocale;  // the locale the chain stopped under, if that was the cause

  static TranslationFailure of(const std::exception& error);
  QString text() const;
};

}  // namespace sayline
