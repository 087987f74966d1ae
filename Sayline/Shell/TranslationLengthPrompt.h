#pragma once
// The hidden prompt of the first screen: the minimum number of characters to
// translate. "OK" stores an entry that reads as a whole number; "Cancel"
// keeps the setting. Either button closes it. Its texts follow the interface
// language when it changes.

#include <QDialog>
#include <QLineEdit>

class QLabel;
class QPushButton;

#include "Sayline/Shell/QuestionState.h"

namespace sayline {

class TranslationLengthPrompt : public QDialog {
  Q_OBJECT
 public:
  TranslationLengthPrompt(QuestionState& state, QWidget* parent = nullptr);

  QLineEdit* field() const { return field_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();

  QuestionState& state_;
  QLabel* title_;
  QLabel* message_;
  QLineEdit* field_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

}  // namespace sayline
