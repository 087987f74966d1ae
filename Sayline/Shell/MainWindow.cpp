/*
 * Builds the window around one QuestionView and gives the menu actions the callbacks the
 * application passed in. The constructor creates menus and actions without text; retranslate()
 * fills them in, then and again at each language change, so all wording is in one place. Geometry
 * takes a round trip through the store: closeEvent() writes it, and restoreSavedGeometry() reads
 * it back only when a caller asks.
 */
#include "Sayline/Shell/MainWindow.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeySequence>
#include <QMenuBar>

namespace sayline {

MainWindow::MainWindow(const AppEnvironment& environment, std::function<void()> openHelp,
                       std::function<void()> openNewWindow, std::function<void()> quit, QWidget* parent)
    : QMainWindow(parent), defaults_(environment.defaults), state_(environment.defaults, environment.languageSettings) {
  setMinimumSize(minimumWidth, minimumHeight);
  resize(minimumWidth, minimumHeight);
  rootView_ = new QuestionView(state_, environment, this);
  setCentralWidget(rootView_);
  // Titles stay empty here because retranslate() sets them at the end of the constructor, once
  // every menu and action exists.
  fileMenu_ = menuBar()->addMenu(QString());
  newWindowAction_ = fileMenu_->addAction(QString());
  newWindowAction_->setShortcut(QKeySequence::New);
  connect(newWindowAction_, &QAction::triggered, this, [openNewWindow = std::move(openNewWindow)] { openNewWindow(); });
  fileMenu_->addSeparator();
  quitAction_ = fileMenu_->addAction(QString());
  // Ctrl+Q on every desktop, also where the platform names no quit key.
  quitAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  // On macOS this role moves the item into the application menu.
  quitAction_->setMenuRole(QAction::QuitRole);
  connect(quitAction_, &QAction::triggered, this, [quit = std::move(quit)] {
    // The quit callback defaults to an empty std::function, and calling an empty one throws.
    if (quit) quit();
  });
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
  quitAction_->setText(tr("&Quit"));
  helpMenu_->setTitle(tr("&Help"));
  helpAction_->setText(tr("&Help"));
}

bool MainWindow::restoreSavedGeometry() {
  // A missing key reads as an empty string, which decodes to no bytes, so restoreGeometry() is not
  // tried.
  const QByteArray saved =
      QByteArray::fromBase64(defaults_.stringValue(QString::fromLatin1(geometryKey), QString()).toLatin1());
  return !saved.isEmpty() && restoreGeometry(saved);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Base64 turns the binary geometry into plain ASCII, so it survives being stored as a string.
  defaults_.setValue(QString::fromLatin1(geometryKey), QString::fromLatin1(saveGeometry().toBase64()));
  QMainWindow::closeEvent(event);
}

void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QMainWindow::changeEvent(event);
}

}  // namespace sayline
