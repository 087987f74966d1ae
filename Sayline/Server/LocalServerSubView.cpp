#include "Sayline/Server/LocalServerSubView.h"

#include <QHideEvent>
#include <QShowEvent>
#include <QVBoxLayout>

namespace sayline {

LocalServerSubView::LocalServerSubView(LocalServer& server, QWidget* parent)
    : QWidget(parent), server_(server), layout_(new QVBoxLayout(this)) {
  layout_->setAlignment(Qt::AlignCenter);
  layout_->setContentsMargins(0, 0, 0, 0);
  connect(&server_, &LocalServer::localUrlChanged, this, &LocalServerSubView::localUrlChanged);
  connect(&server_, &LocalServer::deviceRoleChanged, this, &LocalServerSubView::deviceRoleChanged);
}

LocalServerSubView::~LocalServerSubView() { server_.stop(); }

void LocalServerSubView::setAssistantPanel(QWidget* panel) {
  if (panel == assistantPanel_) return;
  delete assistantPanel_;
  assistantPanel_ = panel;
  if (panel) layout_->addWidget(panel, 0, Qt::AlignCenter);
}

void LocalServerSubView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!event->spontaneous()) server_.start();
}

void LocalServerSubView::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (!event->spontaneous()) server_.stop();
}

}  // namespace sayline
