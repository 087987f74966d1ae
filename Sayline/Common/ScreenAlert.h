#pragma once
// The message boxes and sheets the screens open (tips, information, share,
// alerts) are windows of their own, which the desktop draws in its colours:
// dark under a dark theme. A screen's style sheet reaches every widget under
// it, these windows among them, and its dark texts for light cards would not
// read there; each box takes the desktop's colours back for its texts.
//
// Thread: GUI thread only.

#include <QString>

class QMessageBox;
class QWidget;

namespace sayline::ScreenAlert {

// `window` (a box or sheet a screen opens) shows its texts in its palette's
// colours, whatever the style sheets of the widgets above it say.
void useOwnColours(QWidget* window);

// A message box over `parent` without icon or buttons, in its own colours,
// deleted when closed; the caller adds its buttons and opens it.
QMessageBox* newMessageBox(const QString& title, const QString& text, QWidget* parent);

}  // namespace sayline::ScreenAlert
