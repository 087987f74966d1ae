#pragma once
// What every screen of a window receives from the application: the shared
// store, interface language, tips datastore, the outbox of the stream
// screens' cloud records and output. All references outlive the screens.

#include "Sayline/Common/StandardOutput.h"
#include "Sayline/Common/Tips.h"
#include "Sayline/Language/LanguageSetting.h"
#include "Sayline/Settings/UserDefaults.h"

namespace sayline {

class StreamOutbox;

struct AppEnvironment {
  UserDefaults& defaults;
  LanguageSetting& languageSettings;
  Tips& tips;
  StreamOutbox& outbox;
  LinePrinter print;
};

}  // namespace sayline
