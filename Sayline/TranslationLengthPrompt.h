#pragma once
// The hidden prompt of the first screen: the minimum number of characters to
// translate. "OK" stores an entry that reads as a whole number; "Cancel"
// keeps the setting. Either button closes it.

#include <QDialog>
#include <QLineEdit>

#include "Sayline/QuestionState.h"

namespace sayline {

class TranslationLengthPrompt : public QDialog {
  Q_OBJECT
 public:
  TranslationLengthPrompt(QuestionState& state, QWidget* parent = nullptr);

  QLineEdit* field() const { return field_; }

 private:
  QuestionState& state_;
  QLineEdit* field_;
};

}  // namespace sayline
