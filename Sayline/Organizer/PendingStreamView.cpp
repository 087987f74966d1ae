/*
 * Builds a centred column of title, details and one button, and keeps its texts apart from its
 * layout. The constructor stores the hand-over, creates the widgets and ends with retranslate(),
 * which derives the shown texts from that stored value. changeEvent() runs the same method when
 * the interface language changes, so the widgets are never rebuilt. A click on the button only
 * runs the caller's callback; closing or replacing this view is left to that callback.
 */
#include "Sayline/Organizer/PendingStreamView.h"

#include <QEvent>
#include <QVBoxLayout>

#include "Kestrun/Kestrun.h"
#include "Sayline/Common/AppColors.h"

namespace sayline {

// The names are not passed through tr(), so they read the same in every language. A value outside
// the four cases gives an empty string.
QString PendingStreamView::screenName(StreamDestination destination) {
  switch (destination) {
    case StreamDestination::stream16View: return QStringLiteral("Stream16View");
    case StreamDestination::multilingualStreamView: return QStringLiteral("MultilingualStreamView");
    case StreamDestination::stream26View: return QStringLiteral("Stream26View");
    case StreamDestination::streamView: return QStringLiteral("StreamView");
  }
  return {};
}

PendingStreamView::PendingStreamView(StreamHandOver handOver, std::function<void()> leave, QWidget* parent)
    : QWidget(parent), handOver_(std::move(handOver)) {
  // A child widget does not paint its own Window colour unless this is set.
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, AppColors::windowBackgroundColor2());
  palette.setColor(QPalette::WindowText, AppColors::secondaryColor());
  setPalette(palette);

  auto* layout = new QVBoxLayout(this);
  layout->addStretch(1);
  title_ = new QLabel(this);
  QFont titleFont = title_->font();
  titleFont.setPixelSize(24);
  titleFont.setBold(true);
  title_->setFont(titleFont);
  title_->setAlignment(Qt::AlignCenter);
  title_->setWordWrap(true);
  layout->addWidget(title_);

  details_ = new QLabel(this);
  details_->setAlignment(Qt::AlignCenter);
  details_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(details_);

  back_ = new QPushButton(this);
  back_->setFocusPolicy(Qt::StrongFocus);
  layout->addWidget(back_, 0, Qt::AlignHCenter);
  layout->addStretch(1);
  // The connection keeps the callback for as long as the button lives. It must not be empty, since
  // calling an empty std::function throws.
  connect(back_, &QPushButton::clicked, this, [leave = std::move(leave)] { leave(); });
  // Has to come last: it writes to both labels and the button without checking that they exist.
  retranslate();
}

void PendingStreamView::retranslate() {
  title_->setText(tr("%1 is not available in this version yet.").arg(screenName(handOver_.destination)));
  QStringList lines;
  lines << tr("Stream Name: %1").arg(handOver_.streamName);
  if (!handOver_.description.isEmpty()) lines << tr("Description: %1").arg(handOver_.description);
  if (!handOver_.outputLanguageCode.isEmpty()) lines << tr("Output language: %1").arg(handOver_.outputLanguageCode);
  // Without an engine the line is left out, while an engine without a folder shows "no model".
  // Only the last path component is shown, so "/models/base" gives "base".
  if (handOver_.engine) {
    const auto folder = handOver_.engine->modelFolder();
    lines << tr("Engine: %1").arg(folder ? QString::fromStdString(folder->filename().string()) : tr("no model"));
  }
  details_->setText(lines.join(QLatin1Char('\n')));
  back_->setText(tr("Back"));
}

void PendingStreamView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QWidget::changeEvent(event);
}

}  // namespace sayline
