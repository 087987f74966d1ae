#pragma once
// Keyboard help for the whole application, installed once on it:
// - Return and Enter press the focused button as Space does (push buttons
//   that are not a dialog's default, tool buttons, cards); check boxes and
//   radio buttons keep Space alone;
// - a FocusRing follows the widget with keyboard focus, so every focus stop
//   shows whatever its style sheet; it is the one mark of focus: the style
//   draws no focus frame or focused look of its own while the access lives;
// - a widget that the keyboard focuses is scrolled into view in every
//   scrolled view that holds it.
//
// Thread: main thread. Lives no longer than the application it is given.

#include <QObject>
#include <QPointer>

#include "Sayline/Shell/FocusRing.h"

class QApplication;

namespace sayline {

class KeyboardAccess : public QObject {
  Q_OBJECT
 public:
  explicit KeyboardAccess(QApplication* application);
  ~KeyboardAccess() override;

  // The ring now drawn, if any widget has focus.
  FocusRing* ring() const { return ring_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void follow(QWidget* focused);

  QApplication* application_;
  QPointer<FocusRing> ring_;
  QString previousStyle_;
};

}  // namespace sayline
