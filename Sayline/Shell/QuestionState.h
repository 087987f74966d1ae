#pragma once
// State of the first screen: which side to show (role question, organizer,
// attendee), the role choice, the interface-language choice and the hidden
// translation-length prompt behind ten taps on the logo.
//
// Role flags live in the user-defaults store ("IsAttendee", "IsOrganizer",
// "IsShowingStream16View"); the route follows them at every change, whoever
// writes them. Thread: main thread. The store and setting must outlive it.

#include <QObject>

#include "Sayline/Language/LanguageName.h"
#include "Sayline/Language/LanguageSetting.h"
#include "Sayline/Settings/UserDefaults.h"

namespace sayline {

class QuestionState : public QObject {
  Q_OBJECT
 public:
  enum class Route { roleQuestion, organizer, attendee };
  Q_ENUM(Route)

  static constexpr int defaultTranslationLength = 200;
  static constexpr int tapsToOpenPrompt = 10;

  QuestionState(UserDefaults& defaults, LanguageSetting& languageSettings, QObject* parent = nullptr);

  // Attendee wins over organizer when both flags are set.
  Route route() const;

  bool isAttendee() const;
  bool isOrganizer() const;
  bool isShowingStream16View() const;
  // "DidShowIntroView", declared here with default true.
  bool didShowIntroView() const;

  // Clears "IsShowingStream16View", then sets "IsOrganizer".
  void chooseOrganizer();
  // Sets "IsAttendee"; nothing else changes.
  void chooseAttendee();
  // "Switch Modes" of each side: clears that side's role flags.
  void leaveAttendeeSide();
  void leaveOrganizerSide();

  // Sets the interface language; the choice is not stored.
  void chooseLanguage(const LanguageName& language);

  // One tap on the logo; from the tenth tap on, every tap opens the prompt.
  void countLogoTap();
  int translationTapCounter() const { return translationTapCounter_; }
  bool shouldShowTranslationPrompt() const { return shouldShowTranslationPrompt_; }
  // The prompt closed (either button).
  void closeTranslationPrompt();
  int translationLength() const;
  // Stores an entry that reads as a whole number; returns false and leaves the
  // setting as it was otherwise.
  bool submitTranslationLength(const QString& entry);

  // The appear animation has run; it never goes back to false.
  bool animateView() const { return animateView_; }
  void setAnimateView();

 signals:
  void routeChanged(sayline::QuestionState::Route route);
  void translationPromptChanged(bool shown);

 private:
  void onValueChanged(const QString& key);

  UserDefaults& defaults_;
  LanguageSetting& languageSettings_;
  Route lastRoute_;
  int translationTapCounter_ = 0;
  bool shouldShowTranslationPrompt_ = false;
  bool animateView_ = false;
};

}  // namespace sayline
