#pragma once
// The cloud stream service's base address (scheme, host and any leading path,
// no trailing "/"), kept in the user-defaults store so a deployment or a test
// can point it elsewhere.
//
// Thread: main thread (it reads the store).

#include <QString>

#include "Sayline/Settings/UserDefaults.h"

namespace sayline {

struct CloudServiceAddress {
  static constexpr const char* settingsKey = "CloudServiceBaseAddress";
  static constexpr const char* defaultAddress = "https://api.sayline.app";

  // The stored address with trailing "/" removed, or the default when none is
  // stored or it is empty.
  static QString read(const UserDefaults& defaults);
};

}  // namespace sayline
