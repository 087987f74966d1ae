#pragma once
// Font and colour of the language-pack rows' texts.

#include <QWidget>

namespace sayline {

// "Avenir" at `size` points; with `secondaryColor`, texts in "SecondaryColor".
void stylePackRowItem(QWidget* widget, double size, bool secondaryColor = true);

// A vertical divider `height` points tall.
QWidget* makePackRowDivider(double height, QWidget* parent);

}  // namespace sayline
