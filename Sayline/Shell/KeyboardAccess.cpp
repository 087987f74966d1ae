#include "Sayline/Shell/KeyboardAccess.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyleFactory>
#include <QStyleOption>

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

// The application's style without its own marks of focus: the ring is the
// one mark, and a second frame inside it (or a focused border around it)
// only blurs it.
class RingOnlyStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_FrameFocusRect) return;
    const Unfocused unfocused(option);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const Unfocused unfocused(option);
    QProxyStyle::drawControl(element, option, painter, widget);
  }
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override {
    const Unfocused unfocused(option);
    QProxyStyle::drawComplexControl(control, option, painter, widget);
  }

 private:
  // Clears the focus flag of an option while the base style draws it. The
  // options are the widgets' own, built for this one drawing.
  class Unfocused {
   public:
    explicit Unfocused(const QStyleOption* option)
        : option_(const_cast<QStyleOption*>(option)), focused_(option && (option->state & State_HasFocus)) {
      if (focused_) option_->state &= ~State_HasFocus;
    }
    ~Unfocused() {
      if (focused_) option_->state |= State_HasFocus;
    }
    Unfocused(const Unfocused&) = delete;
    Unfocused& operator=(const Unfocused&) = delete;

   private:
    QStyleOption* option_;
    bool focused_;
  };
};

bool isKeyboardFocus(Qt::FocusReason reason) {
  return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

// Scrolls every scrolled view that holds `widget` until it shows, innermost
// first (a view only scrolls when part of the widget is out of sight).
void scrollIntoView(QWidget* widget) {
  for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
    if (auto* area = qobject_cast<QScrollArea*>(up); area && area->widget() && area->widget()->isAncestorOf(widget))
      area->ensureWidgetVisible(widget, 8, 8);
}

}  // namespace

KeyboardAccess::KeyboardAccess(QApplication* application) : application_(application) {
  application_->installEventFilter(this);
  // Wrapped once, whatever number of accesses live; a style the factory
  // cannot make again stays as it is.
  if (!dynamic_cast<RingOnlyStyle*>(QApplication::style())) {
    const QString style = QApplication::style()->name();
    if (QStyle* base = QStyleFactory::create(style)) {
      previousStyle_ = style;
      QApplication::setStyle(new RingOnlyStyle(base));
    }
  }
  connect(application_, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
  follow(QApplication::focusWidget());
}

KeyboardAccess::~KeyboardAccess() {
  application_->removeEventFilter(this);
  delete ring_.data();
  if (!previousStyle_.isEmpty() && dynamic_cast<RingOnlyStyle*>(QApplication::style()))
    QApplication::setStyle(previousStyle_);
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
  if (event->type() == QEvent::FocusIn && watched->isWidgetType() &&
      isKeyboardFocus(static_cast<QFocusEvent*>(event)->reason()))
    scrollIntoView(static_cast<QWidget*>(watched));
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
