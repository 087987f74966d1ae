#pragma once
// Small helpers the screens share to style their texts: fonts at a pixel
// size, colours for style sheets and a widget's text colour.

#include <QColor>
#include <QFont>
#include <QString>

class QCheckBox;
class QComboBox;
class QRadioButton;
class QWidget;

namespace sayline {

// "Avenir" at `pixelSize` (the system falls back to a sans serif without it).
QFont avenir(int pixelSize, QFont::Weight weight = QFont::Normal);
// `base` at `pixels` and `weight`.
QFont sized(const QFont& base, int pixels, QFont::Weight weight = QFont::Normal);
// `color` as style sheets take it: "#AARRGGBB".
QString hex(const QColor& color);
// `widget`'s texts (window, button and field texts) in `color`.
void paintText(QWidget* widget, const QColor& color);
// `widget`'s placeholder texts in `color` (the desktop's half-transparent
// placeholder does not read on a light field).
void paintPlaceholder(QWidget* widget, const QColor& color);
// `picker`'s drop-down list: "SecondaryColor" text on white, the current
// entry in white on "SecondaryColor", marked by more than a thin frame. The
// list is a popup window in the desktop's colours (dark under a dark theme),
// and it takes the picker's text colour, dark on the screens' light cards.
void paintDropDownList(QComboBox* picker);
// `box`'s box white with a dark grey outline and its check mark in
// "SecondaryColor" (its text keeps its colour): a dark desktop's box would
// hide the mark the light cards' dark text colour gives it, and a light
// desktop's faint outline would hide the box on the light cards.
void paintCheckBox(QCheckBox* box);
// The same for a radio button's circle and its dot, which would otherwise
// look the same selected and not.
void paintRadioButton(QRadioButton* option);

}  // namespace sayline
