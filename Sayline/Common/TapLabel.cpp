/*
 * Emits tapped() when the left button is released inside the label; a release after dragging off
 * it does not count.
 */
#include "Sayline/Common/TapLabel.h"

#include <QMouseEvent>

namespace sayline {

TapLabel::TapLabel(QWidget* parent) : QLabel(parent) { setFocusPolicy(Qt::NoFocus); }

void TapLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit tapped();
  QLabel::mouseReleaseEvent(event);
}

}  // namespace sayline
