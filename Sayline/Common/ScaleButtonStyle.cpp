/*
 * Animates a button's scale: its pressed and released signals retarget one property animation,
 * which writes each step through setScale(), and every real change repaints the button.
 */
#include "Sayline/Common/ScaleButtonStyle.h"

namespace sayline {

ScaleButtonStyle* ScaleButtonStyle::apply(QAbstractButton* button) {
  // A second apply() hands back the first style, so the button's signals are connected once.
  if (auto* existing = of(button)) return existing;
  return new ScaleButtonStyle(button);
}

ScaleButtonStyle* ScaleButtonStyle::of(const QAbstractButton* button) {
  return button->findChild<ScaleButtonStyle*>(QString(), Qt::FindDirectChildrenOnly);
}

ScaleButtonStyle::ScaleButtonStyle(QAbstractButton* button)
    : QObject(button), button_(button), animation_(this, "scale") {
  animation_.setDuration(animationMilliseconds);
  animation_.setEasingCurve(QEasingCurve::InOutQuad);
  connect(button, &QAbstractButton::pressed, this, [this] { animateTo(pressedScale); });
  connect(button, &QAbstractButton::released, this, [this] { animateTo(1.0); });
}

void ScaleButtonStyle::setScale(qreal scale) {
  if (qFuzzyCompare(scale_, scale)) return;
  scale_ = scale;
  emit scaleChanged(scale);
  button_->update();
}

void ScaleButtonStyle::animateTo(qreal target) {
  target_ = target;
  animation_.stop();
  // Starting from the present scale avoids a jump: a release at 0.98 grows from 0.98 to 1.0, not
  // from 0.96.
  animation_.setStartValue(scale_);
  animation_.setEndValue(target);
  animation_.start();
}

}  // namespace sayline
