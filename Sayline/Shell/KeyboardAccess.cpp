#include "Sayline/Shell/KeyboardAccess.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

namespace sayline {
namespace {

bool pressesOnReturn(QObject* watched) {
  auto* button = qobject_cast<QAbstractButton*>(watched);
  if (!button || !button->hasFocus() || !button->isEnabled()) return false;
  if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) return false;
  // A push button that takes Return itself (a dialog's buttons) keeps doing so.
  if (auto* push = qobject_cast<QPushButton*>(button)) return !push->autoDefault() && !push->isDefault();
  return true;
}

bool isReturn(const QKeyEvent* key) {
  const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
  return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier;
}

}  // namespace

KeyboardAccess::KeyboardAccess(QApplication* application) : application_(application) {
  application_->installEventFilter(this);
  connect(application_, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
  follow(QApplication::focusWidget());
}

KeyboardAccess::~KeyboardAccess() {
  application_->removeEventFilter(this);
  delete ring_.data();
}

void KeyboardAccess::follow(QWidget* focused) {
  // Popups (menus, open pickers) mark their own current item.
  if (focused && (focused->window()->windowType() == Qt::Popup || focused->isWindow())) focused = nullptr;
  if (!ring_) {
    if (!focused) return;
    ring_ = new FocusRing;
  }
  ring_->cover(focused);
}

bool KeyboardAccess::eventFilter(QObject* watched, QEvent* event) {
  if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
      isReturn(static_cast<QKeyEvent*>(event)) && pressesOnReturn(watched)) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Handled as Space, so each kind of button does what Space makes it do
    // (a tool button with a menu opens it, a card is clicked on release).
    QKeyEvent space(key->type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), key->isAutoRepeat());
    QCoreApplication::sendEvent(watched, &space);
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace sayline
