/*
 * Shows a progress indicator while its state is loading, and couples that state to a server. After
 * bindTo, a changed server input enters the state as a prompt together with the current
 * transcript. The resulting text and loading flag travel back to the server through signals.
 */
#include "Sayline/Server/Smart26View.h"

#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QShowEvent>
#include <QVBoxLayout>

#include "Sayline/Server/LocalServer.h"

namespace sayline {

Smart26View::Smart26View(platform::languagemodel::LanguageModel& model, LinePrinter print, QWidget* parent)
    : QWidget(parent), state_(model, std::move(print)), progress_(new QWidget(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setAlignment(Qt::AlignCenter);
  layout->setSpacing(20);
  layout->setContentsMargins(1, 1, 1, 1);

  auto* progressLayout = new QVBoxLayout(progress_);
  progressLayout->setContentsMargins(0, 0, 0, 0);
  auto* bar = new QProgressBar(progress_);
  bar->setRange(0, 0);  // indeterminate
  bar->setTextVisible(false);
  progressLayout->addWidget(bar);
  thinking_ = new QLabel(progress_);
  progressLayout->addWidget(thinking_, 0, Qt::AlignCenter);
  layout->addWidget(progress_);
  // The loading flag starts false without a signal, so the indicator must be hidden here.
  progress_->setVisible(false);

  connect(&state_, &Smart26State::isLoadingChanged, progress_, &QWidget::setVisible);
  retranslate();
}

void Smart26View::retranslate() { thinking_->setText(tr("Thinking...")); }

void Smart26View::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QWidget::changeEvent(event);
}

void Smart26View::bindTo(LocalServer& server) {
  connect(&server, &LocalServer::aiInputChanged, this, [this, &server](const QString& prompt) {
    state_.setPrompt(prompt, QString::fromStdString(server.bindings().transcript));
  });
  // Connecting sends nothing by itself: bind before the first show, or that show's availability
  // message does not reach the server.
  connect(&state_, &Smart26State::outputChanged, &server,
          [&server](const QString& output) { server.setAiOutput(output.toStdString()); });
  connect(&state_, &Smart26State::isLoadingChanged, &server, &LocalServer::setAiIsLoading);
}

void Smart26View::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Spontaneous shows come from the window system, such as restoring a minimized window; reacting
  // to them would replace an answer with the availability message.
  if (!event->spontaneous()) state_.showAvailability();
}

}  // namespace sayline
