/*
 * Draws a two-tone frame in a child widget stretched over the widget last given to cover().
 * cover() sets parent, size and stacking; the event filter renews size and stacking as the target
 * changes.
 */
#include "Sayline/Shell/FocusRing.h"

#include <QEvent>
#include <QPainter>

namespace sayline {

FocusRing::FocusRing() {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  setObjectName(QStringLiteral("focusRing"));
  hide();
}

void FocusRing::cover(QWidget* target) {
  if (target_ && target_ != target) target_->removeEventFilter(this);
  target_ = target;
  if (!target) {
    hide();
    return;
  }
  if (parentWidget() != target) {
    setParent(target);
    target->installEventFilter(this);
  }
  // rect(), not geometry(): a child's coordinates start at the target's own corner.
  setGeometry(target->rect());
  raise();
  // Needed even if the ring was visible before, because setParent() hides a widget.
  show();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
  if (watched == target_ && (event->type() == QEvent::Resize || event->type() == QEvent::ChildAdded)) {
    setGeometry(target_->rect());
    raise();
  }
  return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Dark outside, white inside: one of the two always contrasts with what
  // lies around the widget.
  const QRectF outer = QRectF(rect()).adjusted(thickness / 2.0, thickness / 2.0, -thickness / 2.0, -thickness / 2.0);
  painter.setPen(QPen(QColor(0x0A, 0x1F, 0x44), thickness));
  painter.drawRoundedRect(outer, 5, 5);
  painter.setPen(QPen(Qt::white, thickness));
  // With thickness 2 the dark band covers 0 to 2 from the edge and this one 2 to 4, so they touch
  // without overlapping.
  painter.drawRoundedRect(outer.adjusted(thickness, thickness, -thickness, -thickness), 3, 3);
}

}  // namespace sayline
