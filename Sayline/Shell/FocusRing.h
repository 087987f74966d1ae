#pragma once
// The ring that marks the widget with keyboard focus: a child laid over the
// focused widget (so it shows whatever style sheet or painting the widget
// has), drawn in two tones so it stands out on light and dark fills alike,
// and letting every mouse event through.
//
// Thread: main thread.

#include <QPointer>
#include <QWidget>

namespace sayline {

class FocusRing : public QWidget {
  Q_OBJECT
 public:
  static constexpr int thickness = 2;

  FocusRing();

  // Lays the ring over `target` and shows it; nullptr hides it. The ring
  // becomes the target's child, so it goes when the target goes.
  void cover(QWidget* target);
  QWidget* target() const { return target_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QPointer<QWidget> target_;
};

}  // namespace sayline
