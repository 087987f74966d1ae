/*
 * Declares the view that shows one of three screens in a stack, as the route of QuestionState
 * demands. The appearProgress property is what the animation writes to; its setter turns the value
 * into opacity and margins. Widgets belong to their Qt parents, while the organizer's state and
 * navigator belong to the view itself, which makes the order of destruction matter.
 */
#pragma once
// The first screen (layout only): the role question page with logo, tagline,
// two role cards and the interface-language menu, or the screen of the chosen
// role. Follows QuestionState; never writes settings itself.

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPropertyAnimation>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

#include "Sayline/Attendee/AttendeeScreen.h"
#include "Sayline/Common/AppEnvironment.h"
#include "Sayline/Common/TapLabel.h"
#include "Sayline/Common/Tip17SubView.h"
#include "Sayline/Organizer/Organizer16Screen.h"
#include "Sayline/Organizer/Organizer16View.h"
#include "Sayline/Shell/AppStreamNavigator.h"
#include "Sayline/Shell/QuestionState.h"
#include "Sayline/Shell/RoleCardView.h"
#include "Sayline/Shell/TranslationLengthPrompt.h"

namespace sayline {

class QuestionView : public QWidget {
  Q_OBJECT
  Q_PROPERTY(qreal appearProgress READ appearProgress WRITE setAppearProgress)
 public:
  // Counted from the first time the role page is shown; the animation then takes 800 ms, so the
  // page is at rest after about 1.3 s.
  static constexpr int appearDelayMilliseconds = 500;
  static constexpr int appearMilliseconds = 800;

  // `state` and the environment's members must outlive the view.
  QuestionView(QuestionState& state, const AppEnvironment& environment, QWidget* parent = nullptr);
  // Defined in the source file to delete the organizer screen by hand. Left to the QWidget base,
  // it would go only after the members it refers to.
  ~QuestionView() override;

  QuestionState& state() const { return state_; }
  QWidget* currentScreen() const { return stack_->currentWidget(); }
  QWidget* rolePage() const { return rolePage_; }
  Organizer16Screen* organizerScreen() const { return organizer_; }
  AttendeeScreen* attendeeScreen() const { return attendee_; }
  RoleCardView* organizerCard() const { return organizerCard_; }
  RoleCardView* attendeeCard() const { return attendeeCard_; }
  TapLabel* logoButton() const { return logo_; }
  QToolButton* languageButton() const { return languageButton_; }
  QMenu* languageMenu() const { return languageMenu_; }
  QLabel* questionLabel() const { return question_; }
  QLabel* taglineLabel() const { return tagline_; }
  Tip17SubView* languageTip() const { return languageTip_; }
  // Null until a prompt is first requested, and again once a closed prompt has been deleted.
  TranslationLengthPrompt* translationPrompt() const { return prompt_; }

  qreal appearProgress() const { return appearProgress_; }
  // Accepts values outside 0 to 1, since the easing curve overshoots.
  void setAppearProgress(qreal progress);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* buildRolePage(const AppEnvironment& environment);
  void buildLanguageMenu();
  void showRoute(QuestionState::Route route);
  // Does nothing once the animation has run or is already scheduled.
  void animateIn();
  void showPromptIfNeeded(bool shown);
  void retranslate();

  QuestionState& state_;
  QStackedWidget* stack_;
  // Null until buildRolePage() returns; it and buildLanguageMenu() fill the pointers down to
  // languageTip_.
  QWidget* rolePage_ = nullptr;
  QVBoxLayout* rolePageLayout_ = nullptr;
  QVBoxLayout* headerFrameLayout_ = nullptr;
  QGraphicsOpacityEffect* pageOpacity_ = nullptr;
  TapLabel* logo_ = nullptr;
  QLabel* tagline_ = nullptr;
  QLabel* question_ = nullptr;
  RoleCardView* organizerCard_ = nullptr;
  RoleCardView* attendeeCard_ = nullptr;
  QToolButton* languageButton_ = nullptr;
  QMenu* languageMenu_ = nullptr;
  QAction* speakerLanguageAction_ = nullptr;
  Tip17SubView* languageTip_ = nullptr;
  // Lent to organizer_ as a plain pointer, so it must outlive that screen.
  std::unique_ptr<AppStreamNavigator> streamNavigator_;
  std::unique_ptr<Organizer16View> organizerState_;
  Organizer16Screen* organizer_ = nullptr;
  AttendeeScreen* attendee_ = nullptr;
  QPointer<TranslationLengthPrompt> prompt_;
  // Finds its target by the property name "appearProgress"; renaming the property means changing
  // the constructor too.
  QPropertyAnimation appear_;
  qreal appearProgress_ = 0;
  // Set when the delay starts and never cleared, so a view schedules its animation at most once.
  bool appearScheduled_ = false;
};

}  // namespace sayline
