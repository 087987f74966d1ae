/*
 * Builds a modal dialog with one entry field and two buttons, and passes its outcome to the shared
 * QuestionState. The constructor creates the widgets and connections first and calls retranslate()
 * last, because that call writes through the label, field and button pointers. A later language
 * change goes through changeEvent() to the same function.
 */
#include "Sayline/Shell/TranslationLengthPrompt.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace sayline {

TranslationLengthPrompt::TranslationLengthPrompt(QuestionState& state, QWidget* parent)
    : QDialog(parent), state_(state) {
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  title_ = new QLabel(this);
  QFont bold = title_->font();
  bold.setBold(true);
  title_->setFont(bold);
  layout->addWidget(title_);
  message_ = new QLabel(this);
  message_->setWordWrap(true);
  layout->addWidget(message_);
  field_ = new QLineEdit(this);
  // The field opens with the current setting, selected, so that typing replaces it.
  field_->setText(QString::number(state_.translationLength()));
  // The hints only steer an input method; they do not restrict what can be typed, so the text may
  // not be a number.
  field_->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhPreferNumbers);
  field_->selectAll();
  layout->addWidget(field_);
  auto* buttons = new QDialogButtonBox(this);
  ok_ = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
  ok_->setDefault(true);
  cancel_ = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Only acceptance submits the raw text; Cancel and the Escape key both reject. finished covers
  // either outcome, so the prompt's state is closed in one place.
  connect(this, &QDialog::accepted, this, [this] { state_.submitTranslationLength(field_->text()); });
  connect(this, &QDialog::finished, this, [this] { state_.closeTranslationPrompt(); });
  retranslate();
}

// The first screen's texts: they share its context.
void TranslationLengthPrompt::retranslate() {
  setWindowTitle(QCoreApplication::translate("QuestionView", "Custom Translation Size"));
  title_->setText(QCoreApplication::translate("QuestionView", "Custom Translation Size"));
  message_->setText(
      QCoreApplication::translate("QuestionView", "Please enter the minimum number of characters that you want translated"));
  field_->setPlaceholderText(QCoreApplication::translate("QuestionView", "Minimum Input Translation Length"));
  ok_->setText(QCoreApplication::translate("QuestionView", "OK"));
  cancel_->setText(QCoreApplication::translate("QuestionView", "Cancel"));
}

void TranslationLengthPrompt::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QDialog::changeEvent(event);
}

}  // namespace sayline
