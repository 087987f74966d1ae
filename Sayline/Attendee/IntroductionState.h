#pragma once
// The introduction that stands before the attendee's tab view: shown while the
// stored flag "DidShowIntroView" is false (also when the store has no value,
// so a new attendee sees it once); "Continue" stores true.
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

  // `productWebSite`: the product site's base address (configuration).
  IntroductionState(UserDefaults& defaults, UrlOpener open,
                    QString productWebSite = QStringLiteral("https://sayline.app"), QObject* parent = nullptr);

  bool showsIntroduction() const;
  QUrl privacyPolicyUrl() const;

  void continueTapped();
  // Opens the privacy page; the flag stays as it is.
  void openPrivacyPolicy();

 signals:
  void changed();

 private:
  UserDefaults& defaults_;
  UrlOpener open_;
  QString productWebSite_;
};

}  // namespace sayline
