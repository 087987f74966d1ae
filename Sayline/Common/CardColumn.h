#pragma once
// The scrolling page of a stream screen: a frameless, transparent scroll area
// that is no focus stop (the keyboard scrolls it by focusing its controls),
// holding a transparent column of cards, 20 pixels apart inside margins of
// 16 by 10. The caller fills the column and then sets the content as the
// area's widget (QScrollArea::setWidget), once it holds every card.
//
// Thread: GUI thread only; the widgets belong to `parent`.

#include <QString>

class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace sayline {

struct CardColumn {
  QScrollArea* scroll = nullptr;
  QWidget* content = nullptr;  // named `name`, so its style sheet reaches it alone
  QVBoxLayout* layout = nullptr;
};

CardColumn newCardColumn(QWidget* parent, const QString& name);

// Once the page has laid out what just came on it, scrolls the page that
// holds `widget` (its nearest scroll area) so that it shows whole, with
// `margin` pixels around it, while it still has the focus when `focused`:
// an opened QR code below the fold, which no phone could read there.
void scrollIntoViewSoon(QWidget* widget, int margin, bool focused = false);

// Fills `screen` with the stream screens' background, the brand gradient
// from its top trailing corner to its bottom leading one: light in every
// theme, so the screens' texts are dark in every theme too.
void fillWithBrandGradient(QWidget* screen);

}  // namespace sayline
