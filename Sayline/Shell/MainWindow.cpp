#include "Sayline/Shell/MainWindow.h"

#include <QEvent>
#include <QKeySequence>
#include <QMenuBar>

namespace sayline {

MainWindow::MainWindow(const AppEnvironment& environment, std::function<void()> openHelp,
                       std::function<void()> openNewWindow, QWidget* parent)
    : QMainWindow(parent), state_(environment.defaults, environment.languageSettings) {
  setMinimumSize(minimumWidth, minimumHeight);
  resize(minimumWidth, minimumHeight);
  rootView_ = new QuestionView(state_, environment, this);
  setCentralWidget(rootView_);
  fileMenu_ = menuBar()->addMenu(QString());
  newWindowAction_ = fileMenu_->addAction(QString());
  newWindowAction_->setShortcut(QKeySequence::New);
  connect(newWindowAction_, &QAction::triggered, this, [openNewWindow = std::move(openNewWindow)] { openNewWindow(); });
  helpMenu_ = menuBar()->addMenu(QString());
  helpAction_ = helpMenu_->addAction(QString());
  helpAction_->setShortcut(QKeySequence::HelpContents);
  connect(helpAction_, &QAction::triggered, this, [openHelp = std::move(openHelp)] { openHelp(); });
  retranslate();
}

// The screen goes before the state it shows.
MainWindow::~MainWindow() { delete takeCentralWidget(); }

void MainWindow::retranslate() {
  setWindowTitle(QStringLiteral("Sayline"));
  fileMenu_->setTitle(tr("&File"));
  newWindowAction_->setText(tr("&New Window"));
  helpMenu_->setTitle(tr("&Help"));
  helpAction_->setText(tr("&Help"));
}

void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QMainWindow::changeEvent(event);
}

}  // namespace sayline
