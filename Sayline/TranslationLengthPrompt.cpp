/*
 * Builds a modal dialog around one text field and passes the outcome to QuestionState. OK hands
 * over the raw text, which the state judges; both ways of ending close the prompt there. The
 * labels use the "QuestionView" translation context, so their catalogue entries must stay under
 * that name.
 */
#include "Sayline/TranslationLengthPrompt.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace sayline {

TranslationLengthPrompt::TranslationLengthPrompt(QuestionState& state, QWidget* parent)
    : QDialog(parent), state_(state) {
  setWindowTitle(QCoreApplication::translate("QuestionView", "Custom Translation Size"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel(QCoreApplication::translate("QuestionView", "Custom Translation Size"), this);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  layout->addWidget(title);
  auto* message =
      new QLabel(QCoreApplication::translate("QuestionView",
                                             "Please enter the minimum number of characters that you want translated"),
                 this);
  message->setWordWrap(true);
  layout->addWidget(message);
  field_ = new QLineEdit(this);
  field_->setPlaceholderText(QCoreApplication::translate("QuestionView", "Minimum Input Translation Length"));
  field_->setText(QString::number(state_.translationLength()));
  // These are hints for input methods and do not restrict typing, so text that is no number can
  // still reach submitTranslationLength().
  field_->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhPreferNumbers);
  // Selected, so that typing replaces the current value at once.
  field_->selectAll();
  layout->addWidget(field_);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QCoreApplication::translate("QuestionView", "OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton(QCoreApplication::translate("QuestionView", "Cancel"), QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(this, &QDialog::accepted, this, [this] { state_.submitTranslationLength(field_->text()); });
  // finished() follows either result, so Escape, which rejects the dialog, also closes the prompt
  // in the state without submitting.
  connect(this, &QDialog::finished, this, [this] { state_.closeTranslationPrompt(); });
}

}  // namespace sayline
