#pragma once
// While it lives, processes started by this one get a locale that does not
// exist, under which Apertium's stages abort: a translation chain started
// meanwhile dies on its first sentence. Set and cleared on the main thread
// while no chain is being started. LC_ALL is empty from the start unless the
// run set it: empty names no locale.

#include "common/EnvironmentValue.h"

namespace unusable_locale_detail {
inline const bool present = sayline_test::presentFromStart("LC_ALL", "");
}  // namespace unusable_locale_detail

class UnusableLocale {
 public:
  UnusableLocale() = default;
  UnusableLocale(const UnusableLocale&) = delete;
  UnusableLocale& operator=(const UnusableLocale&) = delete;

 private:
  sayline_test::EnvironmentValue value_{"LC_ALL", "zz_ZZ.UTF-8"};
};
