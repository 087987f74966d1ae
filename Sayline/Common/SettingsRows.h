#pragma once
// Pieces of the settings rows on the screens' cards: a switch in the card's
// look, an info button and the alert it opens, and showing a stored value
// without writing it back. GUI thread only; every widget made here is owned
// by the given parent.

#include <QFont>
#include <QString>

class QCheckBox;
class QLineEdit;
class QToolButton;
class QWidget;

namespace sayline::SettingsRows {

// A card's look: the text font, the label and switch style sheets (empty:
// inherited) and the font of its alerts.
struct Look {
  QFont font;
  QString labelStyle;
  QString switchStyle;
  QFont alertFont;
};

// A keyboard-reachable check box in the card's font and switch style.
QCheckBox* newSwitch(const Look& look, QWidget* parent);

// A flat, keyboard-reachable button showing `symbol` (`size` pixels) in the
// secondary colour; the caller names it.
QToolButton* newInfoButton(const QString& symbol, int size, QWidget* parent);

// Opens an information alert over `parent` with one "OK" button, in `font`
// and the desktop's colours (ScreenAlert); it deletes itself when closed.
void showInfo(QWidget* parent, const QString& title, const QString& message, const QFont& font);

// Shows a stored value without writing it back: the box checked without a
// toggled signal, the field's text replaced only when it differs (so typing
// keeps its cursor).
void setChecked(QCheckBox* box, bool on);
void setText(QLineEdit* field, const QString& value);

}  // namespace sayline::SettingsRows
