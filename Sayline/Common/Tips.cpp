/*
 * Gates tips on two facts, whether configure() has run and whether a dismissal flag is stored for
 * the identity, and signals when either changes.
 */
#include "Sayline/Common/Tips.h"

namespace sayline {

Tips::Tips(UserDefaults& defaults, QObject* parent) : QObject(parent), defaults_(defaults) {}

void Tips::configure(DisplayFrequency frequency) {
  if (configured_) throw ConfigurationError("The tips datastore is already configured.");
  frequency_ = frequency;
  configured_ = true;
  // An empty identity means no single tip is meant.
  emit statusChanged({});
}

bool Tips::shouldDisplay(const QString& identity) const {
  return configured_ && !defaults_.boolValue(QStringLiteral("Tips/") + identity, false);
}

void Tips::invalidate(const QString& identity) {
  defaults_.setValue(QStringLiteral("Tips/") + identity, true);
  emit statusChanged(identity);
}

}  // namespace sayline
