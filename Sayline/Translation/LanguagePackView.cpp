/*
 * Draws one language-pack row from LanguagePackState and passes the user's actions back to it.
 * Clicks and picks go to the state, which answers with stateChanged, and refresh() then rebuilds
 * everything shown from the state's getters. The widgets hold no truth of their own, so a new
 * element needs its update in refresh().
 */
#include "Sayline/Translation/LanguagePackView.h"

#include <QEvent>
#include <QHBoxLayout>

#include "Sayline/Common/TextStyle.h"
#include "Sayline/Translation/PackRowStyle.h"

namespace sayline {

LanguagePackView::LanguagePackView(LanguagePackState* state, double fontSize, QWidget* parent)
    : QWidget(parent),
      state_(state),
      toggle_(new QCheckBox(this)),
      pickerDivider_(makePackRowDivider(fontSize, this)),
      pickerLabel_(new QLabel(this)),
      picker_(new QComboBox(this)),
      statusDivider_(makePackRowDivider(fontSize, this)),
      active_(new QLabel(this)),
      download_(new QPushButton(this)),
      command_(new QLineEdit(this)) {
  // Qt's parent ownership now deletes the state together with the view.
  state_->setParent(this);
  stylePackRowItem(toggle_, fontSize);
  paintCheckBox(toggle_);
  stylePackRowItem(pickerLabel_, fontSize);
  // Only the second language's picker is drawn in the secondary colour.
  stylePackRowItem(picker_, fontSize, state_->number() == 2);
  paintDropDownList(picker_);
  stylePackRowItem(active_, fontSize);
  stylePackRowItem(download_, fontSize);
  picker_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  command_->setReadOnly(true);

  auto* row = new QHBoxLayout(this);
  row->setAlignment(Qt::AlignVCenter);
  for (QWidget* item : std::initializer_list<QWidget*>{toggle_, pickerDivider_, static_cast<QWidget*>(pickerLabel_),
                        static_cast<QWidget*>(picker_), statusDivider_, static_cast<QWidget*>(active_),
                        static_cast<QWidget*>(download_), static_cast<QWidget*>(command_)}) {
    row->addWidget(item);
  }

  connect(toggle_, &QCheckBox::toggled, state_, &LanguagePackState::setTranslationEnabled);
  // activated fires only for a user's choice, not when refresh() sets the index. The item's data
  // carries the code, the text only the display name.
  connect(picker_, &QComboBox::activated, this, [this](int index) {
    state_->selectLanguage(picker_->itemData(index).toString());
  });
  connect(download_, &QPushButton::clicked, state_, &LanguagePackState::downloadTapped);
  connect(state_, &LanguagePackState::stateChanged, this, &LanguagePackView::refresh);
  // Sets the texts and does the first refresh; the picker stays empty until showEvent has the
  // state build its options.
  retranslate();
}

void LanguagePackView::retranslate() {
  toggle_->setText(state_->title());
  pickerLabel_->setText(state_->pickerLabel());
  download_->setText(tr("💾Download"));
  refresh();
}

void LanguagePackView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QWidget::changeEvent(event);
}

// Runs on each show, so availability is checked again whenever the row returns.
void LanguagePackView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  state_->appear();
}

void LanguagePackView::refresh() {
  const bool enabled = state_->isTranslationEnabled();
  {
    // Without the blocker a changed check mark would emit toggled, write the setting again and
    // re-enter refresh() through stateChanged.
    const QSignalBlocker block(toggle_);
    toggle_->setChecked(enabled);
  }
  {
    const QSignalBlocker block(picker_);
    picker_->clear();
    for (const LanguageOption& option : state_->languageOptions()) {
      picker_->addItem(option.name, option.code);
    }
    // findData gives -1 for a code that is not among the options, which leaves the picker without
    // a selection.
    picker_->setCurrentIndex(picker_->findData(state_->selectedLanguageCode()));
  }
  // The two exclude each other, since an offer requires that the pack is not installed. An enabled
  // row with a supported, missing pack shows the divider and the download button but no active
  // label.
  const bool installed = state_->isTranslationInstalled();
  const bool offered = state_->isDownloadOffered();
  pickerDivider_->setVisible(enabled);
  pickerLabel_->setVisible(enabled);
  picker_->setVisible(enabled);
  statusDivider_->setVisible(enabled && (installed || offered));
  active_->setVisible(enabled && installed);
  download_->setVisible(enabled && offered);
  // An installed pack whose chain failed is not active.
  active_->setText(state_->chainFailure().isEmpty() ? tr("✅Active") : tr("❌Failed"));
  active_->setToolTip(state_->chainFailure());
  command_->setText(state_->installCommand());
  command_->setVisible(enabled && offered && !state_->installCommand().isEmpty());
}

}  // namespace sayline
