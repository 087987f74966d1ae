#pragma once
// A ring drawn over a widget that paints itself (a QR code, a text card)
// while that widget has keyboard focus, so focus stays visible. It is a child
// of the widget, covers it, and lets every mouse event through.
//
// Thread: main thread.

#include <QWidget>

namespace sayline {

class StreamViewFocusRing : public QWidget {
  Q_OBJECT
 public:
  // The ring belongs to `target` (its parent) and lives as long as it.
  explicit StreamViewFocusRing(QWidget* target);

  // The ring is drawn now.
  bool isShown() const { return parentWidget()->hasFocus(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace sayline
