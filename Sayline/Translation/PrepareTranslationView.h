#pragma once
// The language-pack row of the first translation language: the switch
// "⚡️Translation+" (only when the pair is supported) and, while it is on,
// "✅Active" or "💾Download"; where the download needs the user, the install
// command to copy. When the pair cannot be translated here, a note says so
// and names the languages that can. Lays out PrepareTranslationState; main thread only.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "Sayline/Translation/PrepareTranslationState.h"

namespace sayline {

class PrepareTranslationView final : public QWidget {
  Q_OBJECT
 public:
  // The view owns `state`.
  explicit PrepareTranslationView(PrepareTranslationState* state, QWidget* parent = nullptr);

  PrepareTranslationState& state() { return *state_; }
  QCheckBox* toggle() const { return toggle_; }
  QLabel* activeLabel() const { return active_; }
  QPushButton* downloadButton() const { return download_; }
  QLineEdit* commandField() const { return command_; }
  QLabel* unreachableNote() const { return unreachable_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void refresh();
  void retranslate();

  PrepareTranslationState* state_;
  QCheckBox* toggle_;
  QLabel* active_;
  QPushButton* download_;
  QLineEdit* command_;
  QLabel* unreachable_;
};

}  // namespace sayline
