#pragma once
// The languages translation reaches on this machine from one speaker
// language: the targets of the installed Apertium pairs and of those Debian
// packages (with the package that would bring them), and how to say that a
// chosen language is out of reach.
//
// Thread: any; each call reads the modes folder afresh.

#include <QList>
#include <QString>

#include "Platform/Translation/LanguageAvailability.h"

namespace sayline {

struct ReachableLanguage {
  QString code;  // app language code, "es"
  platform::translation::AvailabilityStatus status = platform::translation::AvailabilityStatus::installed;
  QString package;  // the Debian package to install when not installed
};

// Every language reachable from `source` (an identifier, "en_US"), by code,
// each once; the source's own language is left out.
QList<ReachableLanguage> reachableLanguages(const platform::translation::LanguageAvailability& availability,
                                            const QString& source);

// What to tell the user when `target` cannot be translated from `source`
// here: that it cannot, and which languages can (with the pack each needs).
QString unreachableLanguageNote(const platform::translation::LanguageAvailability& availability,
                                const QString& source, const QString& target);

}  // namespace sayline
