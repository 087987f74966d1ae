/*
 * Builds the row's widgets once and afterwards derives what they show from PrepareTranslationState
 * in refresh(). The switch and the button call the state; its signals lead back to refresh(), so
 * no widget decides its own visibility. Being shown triggers the state's check, and a change of
 * interface language sets the texts again.
 */
#include "Sayline/Translation/PrepareTranslationView.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "Sayline/Common/TextStyle.h"
#include "Sayline/Translation/PackRowStyle.h"

namespace sayline {

PrepareTranslationView::PrepareTranslationView(PrepareTranslationState* state, QWidget* parent)
    : QWidget(parent),
      state_(state),
      toggle_(new QCheckBox(this)),
      active_(new QLabel(this)),
      download_(new QPushButton(this)),
      command_(new QLineEdit(this)),
      unreachable_(new QLabel(this)) {
  // Qt deletes children with their parent, which is how the view owns the state.
  state_->setParent(this);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  auto* row = new QHBoxLayout;
  row->setAlignment(Qt::AlignVCenter);
  column->addLayout(row);
  // The casts give the braced list one element type; the three pointer types differ.
  for (QWidget* item : {static_cast<QWidget*>(toggle_), static_cast<QWidget*>(active_),
                        static_cast<QWidget*>(download_)}) {
    stylePackRowItem(item, 16);
    row->addWidget(item);
  }
  paintCheckBox(toggle_);
  active_->setContentsMargins(8, 0, 8, 0);
  command_->setReadOnly(true);
  row->addWidget(command_);
  row->addStretch(1);
  // The whole width of a left-aligned column, which the note's wrapped lines need.
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  // Instead of an empty row, why there is nothing to switch on; under the
  // row, whose alignment would not give its wrapped lines their height.
  stylePackRowItem(unreachable_, 14);
  unreachable_->setWordWrap(true);
  unreachable_->setObjectName(QStringLiteral("unreachableLanguage"));
  column->addWidget(unreachable_);

  connect(toggle_, &QCheckBox::toggled, state_, &PrepareTranslationState::setFastTranslationEnabled);
  connect(download_, &QPushButton::clicked, state_, &PrepareTranslationState::downloadTapped);
  connect(state_, &PrepareTranslationState::stateChanged, this, &PrepareTranslationView::refresh);
  // Needed beside stateChanged(): a failed preparation emits only this signal from its callback.
  connect(state_, &PrepareTranslationState::preparationFinished, this, &PrepareTranslationView::refresh);
  // Comes last because it fills in the texts and does the first refresh, which touches all the
  // widgets.
  retranslate();
}

void PrepareTranslationView::retranslate() {
  toggle_->setText(tr("⚡️Translation+"));
  download_->setText(tr("💾Download"));
  refresh();
}

void PrepareTranslationView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QWidget::changeEvent(event);
}

void PrepareTranslationView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  state_->appear();
}

// "Active" and "Download" exclude each other through `installed`. With the switch on and a
// supported pair not yet installed, "Download" shows; once installed, "Active" or "Failed"
// replaces it. With the switch off both are hidden, but the unreachable note does not depend on
// the switch.
void PrepareTranslationView::refresh() {
  const bool enabled = state_->isFastTranslationEnabled();
  const bool installed = state_->isTranslationInstalled();
  const bool supported = state_->isTranslationSupported();
  toggle_->setVisible(supported);
  {
    // setChecked() emits toggled() when the value changes; unblocked, it would write the setting
    // back and start another refresh inside this one.
    const QSignalBlocker block(toggle_);
    toggle_->setChecked(enabled);
  }
  active_->setVisible(enabled && installed);
  download_->setVisible(enabled && !installed && supported);
  // An installed pack whose chain failed is not active.
  active_->setText(state_->chainFailure().isEmpty() ? tr("✅Active") : tr("❌Failed"));
  active_->setToolTip(state_->chainFailure());
  command_->setText(state_->installCommand());
  command_->setVisible(enabled && !installed && supported && !state_->installCommand().isEmpty());
  unreachable_->setText(state_->unreachableNote());
  unreachable_->setVisible(!unreachable_->text().isEmpty());
}

}  // namespace sayline
