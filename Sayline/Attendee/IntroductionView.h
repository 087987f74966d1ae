#pragma once
// The introduction page (welcome panel, privacy sentence, "Continue") while
// the state shows it, else the tab view in its place. Takes ownership of
// `tabs`.
//
// Thread: main thread. `state` outlives the widget.

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QWidget>

#include "Sayline/Attendee/IntroductionState.h"
#include "Sayline/Attendee/MyTabView.h"

namespace sayline {

class IntroductionView : public QWidget {
  Q_OBJECT
 public:
  IntroductionView(IntroductionState& state, MyTabView* tabs, QWidget* parent = nullptr);

  QWidget* introductionPage() const { return page_; }
  MyTabView* tabView() const { return tabs_; }
  QWidget* currentScreen() const { return stack_->currentWidget(); }
  QPushButton* continueButton() const { return continue_; }
  // The whole sentence is the button; its label underlines "Privacy Policy".
  QPushButton* privacySentence() const { return privacy_; }
  QLabel* privacyLabel() const { return privacyLabel_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void refresh();
  void retranslate();

  IntroductionState& state_;
  QStackedWidget* stack_ = nullptr;
  QWidget* page_ = nullptr;
  QPushButton* privacy_ = nullptr;
  QLabel* privacyLabel_ = nullptr;
  QPushButton* continue_ = nullptr;
  MyTabView* tabs_ = nullptr;
};

}  // namespace sayline
