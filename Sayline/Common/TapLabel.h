#pragma once
// A text or an image that counts as tapped when clicked, for the hidden
// gestures behind a number of taps. It is no control: it takes no focus and
// no Tab stop, and shows no pointing hand.
//
// Thread: main thread.

#include <QLabel>

namespace sayline {

class TapLabel : public QLabel {
  Q_OBJECT
 public:
  explicit TapLabel(QWidget* parent = nullptr);

  // One tap, as a click on the label makes it.
  void click() { emit tapped(); }

 signals:
  void tapped();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace sayline
