#pragma once
// The look the stream screens give their buttons, so the screens built on
// the system recognizer match the engine screens: flat toolbar buttons with
// a symbol, the orange "Restart" pill, outlined secondary buttons and bare
// symbol buttons. Each call restyles an existing button; texts stay the
// caller's. GUI thread only.

#include <QColor>
#include <QString>

#include "Sayline/Common/AppColors.h"

class QAbstractButton;

namespace sayline::StreamButtonStyle {

// A flat toolbar button: `symbol` beside the text, both in `text` (the
// screens' dark text colour unless the screen's background asks for another).
// "chevron.left" turns to "chevron.right" right to left.
void toolbar(QAbstractButton* button, const QString& symbol, const QColor& text = AppColors::secondaryColor());
// The toolbar's "Restart" while streaming: white on orange, rounded.
void restart(QAbstractButton* button);
// A secondary action on a card: dark text in a thin rounded outline.
void outlined(QAbstractButton* button);
// A bare symbol of `size` pixels, for buttons named by their accessible name.
void symbol(QAbstractButton* button, const QString& symbol, int size);
// Sets the toolbar's back symbol for the button's current direction.
void mirrorBack(QAbstractButton* button);

}  // namespace sayline::StreamButtonStyle
