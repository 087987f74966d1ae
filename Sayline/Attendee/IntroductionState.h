#pragma once
// The introduction that stands before the attendee's tab view: shown only
// while the store holds false for "DidShowIntroView". The flag's default is
// true, as the first screen reads it, so a store without the key goes straight
// to the tab view; "Continue" stores true.
//
// Thread: main thread. `defaults` outlives this object.

#include <QObject>
#include <QUrl>
#include <functional>

#include "Sayline/Settings/SettingKeys.h"
#include "Sayline/Settings/UserDefaults.h"

namespace sayline {

class IntroductionState : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* flagKey = SettingKeys::didShowIntroView;
  // Hands a link to the desktop's browser.
  using UrlOpener = std::function<bool(const QUrl&)>;

  IntroductionState(UserDefaults& defaults, UrlOpener open, QObject* parent = nullptr);

  bool showsIntroduction() const;
  // "/privacy-policy.html" on the product's web site.
  QUrl privacyPolicyUrl() const;

  void continueTapped();
  // Opens the privacy page; the flag stays as it is.
  void openPrivacyPolicy();

 signals:
  void changed();

 private:
  UserDefaults& defaults_;
  UrlOpener open_;
};

}  // namespace sayline
