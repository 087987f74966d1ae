#pragma once
// What every screen of a window receives from the application: the shared
// store, interface language, tips datastore and output. All references outlive
// the screens.

#include "Sayline/LanguageSetting.h"
#include "Sayline/StandardOutput.h"
#include "Sayline/Tips.h"
#include "Sayline/UserDefaults.h"

namespace sayline {

struct AppEnvironment {
  UserDefaults& defaults;
  LanguageSetting& languageSettings;
  Tips& tips;
  LinePrinter print;
};

}  // namespace sayline
