/*
 * Lays a transparent child over the target and watches the target's events to follow its size and
 * to repaint when focus comes or goes.
 */
#include "Sayline/Common/StreamViewFocusRing.h"

#include <QEvent>
#include <QPainter>

namespace sayline {

StreamViewFocusRing::StreamViewFocusRing(QWidget* target) : QWidget(target) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(target->rect());
  target->installEventFilter(this);
}

bool StreamViewFocusRing::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget()) {
    switch (event->type()) {
      case QEvent::Resize:
        setGeometry(parentWidget()->rect());
        break;
      case QEvent::FocusIn:
      case QEvent::FocusOut:
        // Children added to the target after the ring would otherwise cover it.
        raise();
        update();
        break;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void StreamViewFocusRing::paintEvent(QPaintEvent*) {
  if (!isShown()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPen pen(palette().color(QPalette::Highlight), 2);
  painter.setPen(pen);
  // The 2-pixel pen is centred on the path, so an inset of 1 keeps the whole stroke inside the
  // widget.
  painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
}

}  // namespace sayline
