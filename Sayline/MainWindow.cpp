/*
 * Sets up the main window around a single central screen and a Help menu, and renews its texts
 * when the interface language changes. The state is a member that the screen refers to, which
 * fixes the order of destruction.
 */
#include "Sayline/MainWindow.h"

#include <QEvent>
#include <QMenuBar>

namespace sayline {

MainWindow::MainWindow(const AppEnvironment& environment, std::function<void()> openHelp, QWidget* parent)
    : QMainWindow(parent), state_(environment.defaults, environment.languageSettings) {
  setMinimumSize(minimumWidth, minimumHeight);
  resize(minimumWidth, minimumHeight);
  rootView_ = new QuestionView(state_, environment, this);
  setCentralWidget(rootView_);
  // Menu and action start without text; retranslate() fills them, so it must run after both exist.
  helpMenu_ = menuBar()->addMenu(QString());
  helpAction_ = helpMenu_->addAction(QString());
  connect(helpAction_, &QAction::triggered, this, [openHelp = std::move(openHelp)] { openHelp(); });
  retranslate();
}

// The screen goes before the state it shows.
MainWindow::~MainWindow() { delete takeCentralWidget(); }

void MainWindow::retranslate() {
  setWindowTitle(QStringLiteral("Sayline"));
  helpMenu_->setTitle(tr("Help"));
  helpAction_->setText(tr("Help"));
}

void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QMainWindow::changeEvent(event);
}

}  // namespace sayline
