#pragma once
// A main window: the first screen as its root, at least 1000 by 700, a File
// menu whose "New Window" (Ctrl+N) runs the application's new-window action
// and whose "Quit" (Ctrl+Q) runs its quit action, and a Help menu whose one
// item "Help" (F1) runs the application's help action. Menus and items carry
// mnemonics (Alt+F, Alt+H). Closing the window keeps its size and position in
// the store, where the next first window finds them.
// Owns its screen state.

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <functional>

#include "Sayline/Common/AppEnvironment.h"
#include "Sayline/Shell/QuestionState.h"
#include "Sayline/Shell/QuestionView.h"

namespace sayline {

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  static constexpr int minimumWidth = 1000;
  static constexpr int minimumHeight = 700;

  // Where a closed window leaves its size and position (Qt's saved-geometry
  // bytes, in Base64).
  static constexpr const char* geometryKey = "MainWindowGeometry";

  MainWindow(const AppEnvironment& environment, std::function<void()> openHelp, std::function<void()> openNewWindow,
             std::function<void()> quit = {}, QWidget* parent = nullptr);
  ~MainWindow() override;

  QuestionView* rootView() const { return rootView_; }
  QMenu* fileMenu() const { return fileMenu_; }
  QAction* newWindowAction() const { return newWindowAction_; }
  QAction* quitAction() const { return quitAction_; }
  QMenu* helpMenu() const { return helpMenu_; }
  QAction* helpAction() const { return helpAction_; }

  // Takes the size and position the last closed window left in the store;
  // false (and nothing changes) when there are none.
  bool restoreSavedGeometry();

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void retranslate();

  UserDefaults& defaults_;
  QuestionState state_;
  QuestionView* rootView_;
  QMenu* fileMenu_;
  QAction* newWindowAction_;
  QAction* quitAction_;
  QMenu* helpMenu_;
  QAction* helpAction_;
};

}  // namespace sayline
