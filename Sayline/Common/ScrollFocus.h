#pragma once
// Keyboard focus for a scrolled view that holds only text: it takes focus
// (so the arrow keys scroll it) while its text runs past its edges, and is no
// focus stop while all of it shows.
//
// Thread: main thread.

class QAbstractScrollArea;

namespace sayline {

void focusWhileScrollable(QAbstractScrollArea* area);

}  // namespace sayline
