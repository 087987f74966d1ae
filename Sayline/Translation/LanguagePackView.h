#pragma once
// One language-pack row of translation languages 2 to 4: the switch, and
// while it is on, the language picker and "✅Active" or "💾Download" (with
// the install command to copy where the download needs the user). Lays out
// LanguagePackState; main thread only.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "Sayline/Translation/LanguagePackState.h"

namespace sayline {

class LanguagePackView : public QWidget {
  Q_OBJECT
 public:
  LanguagePackState& state() { return *state_; }
  QCheckBox* toggle() const { return toggle_; }
  QComboBox* picker() const { return picker_; }
  QLabel* activeLabel() const { return active_; }
  QPushButton* downloadButton() const { return download_; }
  QLineEdit* commandField() const { return command_; }

 protected:
  // The view owns `state`; `fontSize` sizes every text and divider.
  LanguagePackView(LanguagePackState* state, double fontSize, QWidget* parent);
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void refresh();
  void retranslate();

  LanguagePackState* state_;
  QCheckBox* toggle_;
  QWidget* pickerDivider_;
  QLabel* pickerLabel_;
  QComboBox* picker_;
  QWidget* statusDivider_;
  QLabel* active_;
  QPushButton* download_;
  QLineEdit* command_;
};

}  // namespace sayline
