/*
 * Ties an area's focus policy to its scroll bars' ranges: a maximum above 0 on either bar means
 * the content overflows.
 */
#include "Sayline/Common/ScrollFocus.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace sayline {

void focusWhileScrollable(QAbstractScrollArea* area) {
  const auto follow = [area] {
    const bool scrolls = area->verticalScrollBar()->maximum() > 0 || area->horizontalScrollBar()->maximum() > 0;
    area->setFocusPolicy(scrolls ? Qt::StrongFocus : Qt::NoFocus);
  };
  QObject::connect(area->verticalScrollBar(), &QScrollBar::rangeChanged, area, follow);
  QObject::connect(area->horizontalScrollBar(), &QScrollBar::rangeChanged, area, follow);
  // The signals report only later changes, so the present ranges are applied here once.
  follow();
}

}  // namespace sayline
