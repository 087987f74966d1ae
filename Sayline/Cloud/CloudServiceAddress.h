#pragma once
// The cloud stream service's base address (scheme, host and any leading path,
// no trailing "/"), kept in the user-defaults store. There is no built-in
// service: until a deployment stores an address, no cloud service is set up,
// nothing is uploaded and captions stay on the local network.
//
// Thread: main thread (it reads the store).

#include <QString>

#include "Sayline/Settings/UserDefaults.h"

namespace sayline {

struct CloudServiceAddress {
  static constexpr const char* settingsKey = "CloudServiceBaseAddress";

  // The stored address with surrounding blanks and trailing "/" removed;
  // empty when none is stored.
  static QString read(const UserDefaults& defaults);
  // An address is stored (blank counts as none).
  static bool isConfigured(const UserDefaults& defaults) { return !read(defaults).isEmpty(); }
};

}  // namespace sayline
