#pragma once
// One entry of the fixed list of interface and speaker languages.

#include <QString>
#include <QUuid>
#include <vector>

namespace sayline {

struct LanguageName {
  QUuid id = QUuid::createUuid();  // fresh for every value; the row identity in lists
  QString displayName;             // own name, then the English name in parentheses
  QString localeIdentifier;        // two-letter language code

  // The 26 languages of the language menu, in menu order; built once on first
  // use and never changed. Thread-safe.
  static const std::vector<LanguageName>& all();
};

}  // namespace sayline
