#pragma once
// An in-app tip whose texts are given at run time. Every instance has the same
// identity, so a dismissal of one applies to all.

#include <QString>

namespace sayline {

struct CustomizableTip {
  static constexpr const char* identity = "CustomizableTip";

  QString titleText;        // shown as given, not translated again
  QString messageText;      // shown as given
  QString imageSystemName;  // symbol name, see SymbolIcon
};

}  // namespace sayline
