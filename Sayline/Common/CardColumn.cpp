/*
 * Helps build scrolling card pages: a transparent scroll area with a column layout, a gradient
 * behind it, and scrolling to a given widget. newCardColumn does not call setWidget on the scroll
 * area; that is left to its caller.
 */
#include "Sayline/Common/CardColumn.h"

#include <QFrame>
#include <QLinearGradient>
#include <QPalette>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "Sayline/Common/AppColors.h"

namespace sayline {

void scrollIntoViewSoon(QWidget* widget, int margin, bool focused) {
  // The zero timer waits for the event loop, and with the widget as context the call is dropped if
  // the widget is destroyed first.
  QTimer::singleShot(0, widget, [widget, margin, focused] {
    if (focused && !widget->hasFocus()) return;
    for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
      if (auto* page = qobject_cast<QScrollArea*>(up)) {
        page->ensureWidgetVisible(widget, margin, margin);
        return;
      }
    }
  });
}

void fillWithBrandGradient(QWidget* screen) {
  screen->setAutoFillBackground(true);
  QPalette background = screen->palette();
  // In object mode the coordinates run from 0 to 1, so this goes from the top right corner to the
  // bottom left at any size.
  QLinearGradient gradient(QPointF(1, 0), QPointF(0, 1));
  gradient.setCoordinateMode(QGradient::ObjectMode);
  gradient.setColorAt(0, AppColors::brandGradientLight());
  gradient.setColorAt(1, AppColors::brandColor());
  background.setBrush(QPalette::Window, QBrush(gradient));
  screen->setPalette(background);
}

CardColumn newCardColumn(QWidget* parent, const QString& name) {
  CardColumn page;
  page.scroll = new QScrollArea(parent);
  page.scroll->setWidgetResizable(true);
  page.scroll->setFrameShape(QFrame::NoFrame);
  page.scroll->setFocusPolicy(Qt::NoFocus);
  page.scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
  page.content = new QWidget(page.scroll);
  page.content->setObjectName(name);
  // Selecting by object name keeps the rule off the cards inside, which a bare QWidget rule would
  // also make transparent.
  page.content->setStyleSheet(QStringLiteral("QWidget#%1 { background: transparent; }").arg(name));
  page.layout = new QVBoxLayout(page.content);
  page.layout->setSpacing(20);
  page.layout->setContentsMargins(16, 10, 16, 10);
  return page;
}

}  // namespace sayline
