/*
 * Shows the entries of SettingsState as flat buttons and opens its dialogs. A click goes to
 * activate(), the state raises a flag and emits changed(), and refresh() opens the matching
 * dialog. The dialog's end is reported to the state, which lowers the flag again. Neither dialog
 * blocks the caller; their results arrive through signals.
 */
#include "Sayline/Attendee/SettingsView.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "Sayline/Common/AppColors.h"
#include "Sayline/Common/SymbolIcon.h"
#include "Sayline/Language/SystemLanguage.h"

namespace sayline {
namespace {

// Entry names, the rating question and the invitation are in the session's
// language; the title and the buttons follow the interface menu.
QString inSessionLanguage(const char* key) { return SystemLanguage::translate("SettingsView", key); }
const char* const kRatingQuestion = QT_TRANSLATE_NOOP("SettingsView", "Do you like this app?");

}  // namespace

// The English text is also the lookup key, so editing it detaches existing translations. The
// trailing space matters because shareText() appends the host name directly.
const char* const SettingsView::invitationKey = QT_TRANSLATE_NOOP(
    "SettingsView",
    "Hi! I downloaded Sayline for Linux and I really think you should check it out. You can install a special free "
    "version through here: ");

SettingsView::SettingsView(SettingsState& state, QWidget* parent) : QWidget(parent), state_(state) {
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, AppColors::brandColor());
  palette.setColor(QPalette::WindowText, AppColors::secondaryColor());
  setPalette(palette);
  auto* layout = new QVBoxLayout(this);
  title_ = new QLabel(this);
  QFont titleFont(QStringLiteral("Avenir"));
  titleFont.setPixelSize(28);
  titleFont.setBold(true);
  title_->setFont(titleFont);
  layout->addWidget(title_);
  QFont rowFont(QStringLiteral("Avenir"));
  rowFont.setPixelSize(18);
  const auto& items = SettingsState::infoItems();
  // Each button keeps its position in infoItems(), which is the index activate() expects;
  // retranslate() relies on rows_ having that same order.
  for (int index = 0; index < static_cast<int>(items.size()); ++index) {
    auto* row = new QPushButton(this);
    row->setFont(rowFont);
    row->setFlat(true);
    // Its own text colour: the brand fill stays light under a dark theme.
    row->setStyleSheet(
        QStringLiteral("text-align: left; padding: 6px; color: %1;").arg(AppColors::secondaryColor().name()));
    const QString icon = QString::fromLatin1(items[static_cast<size_t>(index)].icon);
    // A symbol that SymbolIcon lacks leaves the row with its text alone.
    if (SymbolIcon::exists(icon)) row->setIcon(SymbolIcon::icon(icon, AppColors::secondaryColor()));
    connect(row, &QPushButton::clicked, this, [this, index] { state_.activate(index); });
    layout->addWidget(row);
    rows_.push_back(row);
  }
  layout->addStretch(1);
  connect(&state_, &SettingsState::changed, this, &SettingsView::refresh);
  retranslate();
}

QString SettingsView::sharedText() const { return state_.shareText(inSessionLanguage(invitationKey)); }

// Runs on every changed(), whatever caused it. The QPointer checks keep a second dialog from
// opening while one still exists, and WA_DeleteOnClose empties the pointer so that a later request
// builds a new one.
void SettingsView::refresh() {
  if (state_.showRateSheet() && !rating_) {
    rating_ =
        new QMessageBox(QMessageBox::Question, {}, inSessionLanguage(kRatingQuestion), QMessageBox::NoButton, this);
    QPushButton* yes = rating_->addButton(QCoreApplication::translate("SettingsView", "Yes"), QMessageBox::AcceptRole);
    // Escape answers "Not": a question without a reject button ignores it.
    rating_->setEscapeButton(
        rating_->addButton(QCoreApplication::translate("SettingsView", "Not"), QMessageBox::DestructiveRole));
    rating_->setDefaultButton(yes);
    rating_->setAttribute(Qt::WA_DeleteOnClose);
    connect(rating_, &QMessageBox::buttonClicked, this,
            [this, yes](QAbstractButton* button) { state_.answerRating(button == yes); });
    // A question dismissed without a button counts as "Not". If a click was already answered,
    // showRateSheet() is false by then and no second answer is sent.
    connect(rating_, &QDialog::rejected, this, [this] {
      if (state_.showRateSheet()) state_.answerRating(false);
    });
    rating_->open();
  }
  if (state_.showShareSheet() && !share_) {
    share_ = new QDialog(this);
    share_->setWindowTitle(QCoreApplication::translate("SettingsView", "Sayline Download Link"));
    share_->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(share_);
    auto* text = new QPlainTextEdit(sharedText(), share_);
    text->setReadOnly(true);
    layout->addWidget(text);
    auto* copy = new QPushButton(QCoreApplication::translate("SettingsView", "Copy"), share_);
    // Builds the text again at the click, so the copy uses the host and language in force then.
    // With share_ as context, the connection ends with the dialog.
    connect(copy, &QPushButton::clicked, share_, [this] { QApplication::clipboard()->setText(sharedText()); });
    layout->addWidget(copy);
    // finished() comes however the dialog is closed. Were the flag left up, the next changed()
    // after the dialog's deletion would open the sheet again.
    connect(share_, &QDialog::finished, this, [this] { state_.closeShareSheet(); });
    share_->open();
  }
}

void SettingsView::retranslate() {
  title_->setText(QCoreApplication::translate("SettingsView", "INFO"));
  const auto& items = SettingsState::infoItems();
  for (size_t index = 0; index < rows_.size(); ++index) rows_[index]->setText(inSessionLanguage(items[index].name));
}

void SettingsView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QWidget::changeEvent(event);
}

}  // namespace sayline
