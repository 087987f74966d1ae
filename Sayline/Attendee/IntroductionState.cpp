#include "Sayline/Attendee/IntroductionState.h"

namespace sayline {

IntroductionState::IntroductionState(UserDefaults& defaults, UrlOpener open, QString productWebSite, QObject* parent)
    : QObject(parent), defaults_(defaults), open_(std::move(open)), productWebSite_(std::move(productWebSite)) {
  while (productWebSite_.endsWith(QLatin1Char('/'))) productWebSite_.chop(1);
  connect(&defaults_, &UserDefaults::valueChanged, this, [this](const QString& key) {
    if (key == QLatin1String(flagKey)) emit changed();
  });
}

bool IntroductionState::showsIntroduction() const {
  return !defaults_.boolValue(QString::fromLatin1(flagKey), false);
}

QUrl IntroductionState::privacyPolicyUrl() const { return QUrl(productWebSite_ + QStringLiteral("/privacy-policy.html")); }

void IntroductionState::continueTapped() { defaults_.setValue(QString::fromLatin1(flagKey), true); }

void IntroductionState::openPrivacyPolicy() {
  if (open_) open_(privacyPolicyUrl());
}

}  // namespace sayline
