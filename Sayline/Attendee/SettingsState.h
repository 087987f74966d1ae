#pragma once
// State of the attendee's "Info" tab: three entries (switch out of the
// attendee role, share an invitation, rate the app) and the sheet and
// question they open. There is no app store here: "Yes" to the rating
// question only records the press.
//
// Thread: main thread. `defaults` outlives this object.

#include <QObject>
#include <QString>
#include <QStringList>

#include "Sayline/Common/StandardOutput.h"
#include "Sayline/Settings/SettingKeys.h"
#include "Sayline/Settings/UserDefaults.h"

namespace sayline {

class SettingsState : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* isAttendeeKey = SettingKeys::isAttendee;

  struct Info {
    const char* name;  // localization key, the English text
    const char* icon;  // system symbol name
  };
  // "Switch Modes", "Share", "Rate The App", in this order.
  static const std::vector<Info>& infoItems();

  SettingsState(UserDefaults& defaults, LinePrinter print = standardOutputPrinter(), QObject* parent = nullptr);

  bool showShareSheet() const { return showShareSheet_; }
  bool showRateSheet() const { return showRateSheet_; }
  int reviewRequests() const { return reviewRequests_; }

  // The action of the entry at `index` of infoItems().
  void activate(int index);
  void switchModes();
  // The shared item: the JSON text of a one-element list holding the
  // invitation in `invitation` (already localized) and the product web
  // site's host name.
  QString shareText(const QString& invitation) const;
  void closeShareSheet();
  void answerRating(bool likesIt);

 signals:
  void changed();

 private:
  UserDefaults& defaults_;
  LinePrinter print_;
  bool showShareSheet_ = false;
  bool showRateSheet_ = false;
  int reviewRequests_ = 0;
};

}  // namespace sayline
