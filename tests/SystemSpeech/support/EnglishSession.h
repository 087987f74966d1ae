#pragma once
// Whether this run's session reads the session-language texts (the screens'
// invitations) in English: its first language is English, or it names none
// and the texts' own English words stand. CTest runs the tests that need it
// as English sessions' entries, with LANGUAGE=en_US:en, whatever the session
// of the run.

#include <QLatin1String>
#include <QStringList>

#include "Sayline/Language/SystemLanguage.h"

inline bool inAnEnglishSession() {
  const QStringList session = sayline::SystemLanguage::preferredLanguages();
  return session.isEmpty() || session.front().startsWith(QLatin1String("en"));
}
