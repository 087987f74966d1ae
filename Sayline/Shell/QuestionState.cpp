/*
 * Derives the route from the role flags in the store and announces it only when it really changes.
 * The choose and leave methods just write flags; the store's valueChanged signal leads to
 * onValueChanged(), which compares the new route with lastRoute_ and emits routeChanged. The tap
 * counter and the prompt flag live only in this object.
 */
#include "Sayline/Shell/QuestionState.h"

#include <QLocale>

#include "Sayline/Settings/SettingKeys.h"

namespace sayline {
namespace {
const QString kIsAttendee = QString::fromLatin1(SettingKeys::isAttendee);
const QString kIsOrganizer = QString::fromLatin1(SettingKeys::isOrganizer);
const QString kIsShowingStream16View = QString::fromLatin1(SettingKeys::isShowingStream16View);
const QString kTranslationLength = QString::fromLatin1(SettingKeys::translationLength);
const QString kDidShowIntroView = QString::fromLatin1(SettingKeys::didShowIntroView);
}  // namespace

// lastRoute_ starts from route(), which reads defaults_, so defaults_ has to be initialized before
// it.
QuestionState::QuestionState(UserDefaults& defaults, LanguageSetting& languageSettings, QObject* parent)
    : QObject(parent), defaults_(defaults), languageSettings_(languageSettings), lastRoute_(route()) {
  connect(&defaults_, &UserDefaults::valueChanged, this, &QuestionState::onValueChanged);
}

// Flags are read from the store at every call and not cached, so writes from elsewhere show at
// once.
bool QuestionState::isAttendee() const { return defaults_.boolValue(kIsAttendee, false); }
bool QuestionState::isOrganizer() const { return defaults_.boolValue(kIsOrganizer, false); }
bool QuestionState::isShowingStream16View() const { return defaults_.boolValue(kIsShowingStream16View, false); }
bool QuestionState::didShowIntroView() const { return defaults_.boolValue(kDidShowIntroView, true); }

QuestionState::Route QuestionState::route() const {
  if (isAttendee()) return Route::attendee;
  if (isOrganizer()) return Route::organizer;
  return Route::roleQuestion;
}

void QuestionState::onValueChanged(const QString& key) {
  if (key != kIsAttendee && key != kIsOrganizer) return;
  const Route current = route();
  // A flag can change without moving the route: setting the organizer flag while the attendee flag
  // is set still gives attendee, and no signal goes out.
  if (current == lastRoute_) return;
  lastRoute_ = current;
  emit routeChanged(current);
}

void QuestionState::chooseOrganizer() {
  // The set-up must come up with its link to the stream screens inactive.
  defaults_.setValue(kIsShowingStream16View, false);
  defaults_.setValue(kIsOrganizer, true);
}

void QuestionState::chooseAttendee() { defaults_.setValue(kIsAttendee, true); }

// Leaves the organizer flag alone, so if that is set too the route becomes organizer, not the role
// question.
void QuestionState::leaveAttendeeSide() { defaults_.setValue(kIsAttendee, false); }

void QuestionState::leaveOrganizerSide() {
  // Cleared first because only the role flag below can change the route; the stream flag is then
  // already off when routeChanged goes out.
  defaults_.setValue(kIsShowingStream16View, false);
  defaults_.setValue(kIsOrganizer, false);
}

void QuestionState::chooseLanguage(const LanguageName& language) {
  languageSettings_.setLocale(QLocale(language.localeIdentifier));
}

void QuestionState::countLogoTap() {
  translationTapCounter_ += 1;
  // The counter is not reset: tap 10 opens the prompt, and after closing it tap 11 opens it again.
  // Taps while it is open are counted but emit nothing.
  if (translationTapCounter_ >= tapsToOpenPrompt && !shouldShowTranslationPrompt_) {
    shouldShowTranslationPrompt_ = true;
    emit translationPromptChanged(true);
  }
}

void QuestionState::closeTranslationPrompt() {
  if (!shouldShowTranslationPrompt_) return;
  shouldShowTranslationPrompt_ = false;
  emit translationPromptChanged(false);
}

int QuestionState::translationLength() const {
  return defaults_.intValue(kTranslationLength, defaultTranslationLength);
}

bool QuestionState::submitTranslationLength(const QString& entry) {
  bool ok = false;
  // The user's own number format is tried first, then the C locale. On a German system "1.000"
  // reads as 1000 at once, while "1,000" fails there and is read as 1000 by the second try.
  int value = QLocale::system().toInt(entry, &ok);
  if (!ok) value = QLocale::c().toInt(entry, &ok);
  if (!ok) return false;
  defaults_.setValue(kTranslationLength, value);
  return true;
}

void QuestionState::setAnimateView() { animateView_ = true; }

}  // namespace sayline
