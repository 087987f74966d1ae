/*
 * Shows a title, a message and a button in a centred column, translating the caller's keys each
 * time the texts are set. The constructor builds the widgets and then calls retranslate();
 * changeEvent() calls it again on a language change.
 */
#include "Sayline/PlaceholderView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QVBoxLayout>

#include "Sayline/AppColors.h"

namespace sayline {

// Only the pointers of both keys are kept, and they are read again at each language change, so the
// strings must outlive the widget, as string literals do.
PlaceholderView::PlaceholderView(const char* title, const char* message, std::function<void()> switchModes,
                                 QWidget* parent)
    : QWidget(parent), titleKey_(title), messageKey_(message) {
  auto* layout = new QVBoxLayout(this);
  layout->addStretch(1);
  title_ = new QLabel(this);
  QFont titleFont = title_->font();
  titleFont.setPixelSize(24);
  titleFont.setBold(true);
  title_->setFont(titleFont);
  title_->setAlignment(Qt::AlignCenter);
  QPalette palette = title_->palette();
  palette.setColor(QPalette::WindowText, AppColors::secondaryColor());
  title_->setPalette(palette);
  layout->addWidget(title_);
  message_ = new QLabel(this);
  message_->setWordWrap(true);
  message_->setAlignment(Qt::AlignCenter);
  message_->setPalette(palette);
  layout->addWidget(message_);
  switchModes_ = new QPushButton(this);
  layout->addWidget(switchModes_, 0, Qt::AlignHCenter);
  layout->addStretch(1);
  connect(switchModes_, &QPushButton::clicked, this, [switchModes = std::move(switchModes)] { switchModes(); });
  retranslate();
}

void PlaceholderView::retranslate() {
  // translate() returns the key itself when it finds no translation.
  title_->setText(QCoreApplication::translate("PlaceholderView", titleKey_));
  message_->setText(QCoreApplication::translate("PlaceholderView", messageKey_));
  switchModes_->setText(QCoreApplication::translate("PlaceholderView", "Switch Modes"));
}

void PlaceholderView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QWidget::changeEvent(event);
}

}  // namespace sayline
