#pragma once
// Pressed-state style for buttons: the label shrinks to 96 % about its centre
// while pressed and returns to 100 % on release, each change eased in and out
// over 0.2 s. Buttons that draw themselves read scale() in their paint code.
//
// The style is a child of its button and lives as long as it. Main thread.

#include <QAbstractButton>
#include <QObject>
#include <QPropertyAnimation>

namespace sayline {

class ScaleButtonStyle : public QObject {
  Q_OBJECT
  Q_PROPERTY(qreal scale READ scale WRITE setScale NOTIFY scaleChanged)
 public:
  static constexpr qreal pressedScale = 0.96;
  static constexpr int animationMilliseconds = 200;

  // Attaches a style to `button` (owned by it) and returns it.
  static ScaleButtonStyle* apply(QAbstractButton* button);
  // The style attached to `button`, or nullptr.
  static ScaleButtonStyle* of(const QAbstractButton* button);

  qreal scale() const { return scale_; }
  void setScale(qreal scale);
  // The scale the running animation heads for (the current one when idle).
  qreal targetScale() const { return target_; }
  const QPropertyAnimation& animation() const { return animation_; }

 signals:
  void scaleChanged(qreal scale);

 private:
  explicit ScaleButtonStyle(QAbstractButton* button);
  void animateTo(qreal target);

  QAbstractButton* button_;
  qreal scale_ = 1.0;
  qreal target_ = 1.0;
  QPropertyAnimation animation_;
};

}  // namespace sayline
