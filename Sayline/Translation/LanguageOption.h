#pragma once
// One row of a translation-language picker.

#include <QString>
#include <QtGlobal>

namespace sayline {

struct LanguageOption {
  QString name;  // the display name shown
  QString code;  // the language identifier the picker stores; the row's identity

  friend bool operator==(const LanguageOption& a, const LanguageOption& b) {
    return a.name == b.name && a.code == b.code;
  }
};

// Combines name, then code.
inline size_t qHash(const LanguageOption& option, size_t seed = 0) {
  return qHashMulti(seed, option.name, option.code);
}

}  // namespace sayline
