#include "Sayline/Common/CardColumn.h"

#include <QFrame>
#include <QScrollArea>
#include <QVBoxLayout>

namespace sayline {

CardColumn newCardColumn(QWidget* parent, const QString& name) {
  CardColumn page;
  page.scroll = new QScrollArea(parent);
  page.scroll->setWidgetResizable(true);
  page.scroll->setFrameShape(QFrame::NoFrame);
  page.scroll->setFocusPolicy(Qt::NoFocus);
  page.scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
  page.content = new QWidget(page.scroll);
  page.content->setObjectName(name);
  page.content->setStyleSheet(QStringLiteral("QWidget#%1 { background: transparent; }").arg(name));
  page.layout = new QVBoxLayout(page.content);
  page.layout->setSpacing(20);
  page.layout->setContentsMargins(16, 10, 16, 10);
  return page;
}

}  // namespace sayline
