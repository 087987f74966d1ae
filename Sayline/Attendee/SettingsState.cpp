/*
 * Backs a three-entry menu: activate() turns an index of infoItems() into a mode switch or into a
 * flag asking for a sheet. A view watches changed(), opens what the flags ask for and reports back
 * through closeShareSheet() or answerRating(), which lower the flag before they signal.
 */
#include "Sayline/Attendee/SettingsState.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include "Sayline/Common/ProductWebSite.h"

namespace sayline {

const std::vector<SettingsState::Info>& SettingsState::infoItems() {
  static const std::vector<Info> items{{QT_TRANSLATE_NOOP("SettingsView", "Switch Modes"), "rectangle.2.swap"},
                                       {QT_TRANSLATE_NOOP("SettingsView", "Share"), "square.and.arrow.up"},
                                       {QT_TRANSLATE_NOOP("SettingsView", "Rate The App"), "star.fill"}};
  return items;
}

SettingsState::SettingsState(UserDefaults& defaults, LinePrinter print, QObject* parent)
    : QObject(parent), defaults_(defaults), print_(std::move(print)) {}

// The case numbers follow the order of infoItems(), so reordering that list means renumbering
// here; other indexes do nothing.
void SettingsState::activate(int index) {
  switch (index) {
    case 0: switchModes(); break;
    case 1: showShareSheet_ = !showShareSheet_; emit changed(); break;
    case 2: showRateSheet_ = !showRateSheet_; emit changed(); break;
    default: break;
  }
}

void SettingsState::switchModes() {
  const QString key = QString::fromLatin1(isAttendeeKey);
  defaults_.setValue(key, !defaults_.boolValue(key, false));
}

// Nothing is put between the parts, so the invitation must end in its own space: "Try it: " with
// host "abc" gives ["Try it: abc"].
QString SettingsState::shareText(const QString& invitation) const {
  const QJsonArray list{invitation + ProductWebSite::host(defaults_)};
  return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact));
}

void SettingsState::closeShareSheet() {
  showShareSheet_ = false;
  emit changed();
}

void SettingsState::answerRating(bool likesIt) {
  if (likesIt) {
    print_("Pressed");
    ++reviewRequests_;
  }
  showRateSheet_ = false;
  emit changed();
}

}  // namespace sayline
