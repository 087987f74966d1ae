/*
 * Decides from one stored flag whether the introduction shows; continueTapped() only writes that
 * flag, and the store's valueChanged signal is what makes this object emit changed().
 */
#include "Sayline/Attendee/IntroductionState.h"

#include "Sayline/Common/ProductWebSite.h"

namespace sayline {

IntroductionState::IntroductionState(UserDefaults& defaults, UrlOpener open, QObject* parent)
    : QObject(parent), defaults_(defaults), open_(std::move(open)) {
  connect(&defaults_, &UserDefaults::valueChanged, this, [this](const QString& key) {
    if (key == QLatin1String(flagKey)) emit changed();
  });
}

bool IntroductionState::showsIntroduction() const {
  return !defaults_.boolValue(QString::fromLatin1(flagKey), true);
}

QUrl IntroductionState::privacyPolicyUrl() const {
  return ProductWebSite::page(defaults_, QStringLiteral("/privacy-policy.html"));
}

void IntroductionState::continueTapped() { defaults_.setValue(QString::fromLatin1(flagKey), true); }

void IntroductionState::openPrivacyPolicy() {
  // Calling an empty std::function would throw, so without an opener the request does nothing; the
  // opener's result is ignored.
  if (open_) open_(privacyPolicyUrl());
}

}  // namespace sayline
