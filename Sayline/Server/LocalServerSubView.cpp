#include "Sayline/Server/LocalServerSubView.h"

#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "Sayline/Common/AppColors.h"
#include "Sayline/Common/TextStyle.h"

namespace sayline {

namespace {

constexpr auto controlPage = "control.html";
constexpr auto assistantPage = "smart.html";

// One link row: the address, selectable, and a button that copies it.
QLabel* addLinkRow(QVBoxLayout* box, const QString& buttonText, const QString& name) {
  auto* row = new QHBoxLayout;
  auto* link = new QLabel;
  link->setObjectName(name);
  link->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // A long address must not widen the screen; the button copies it whole.
  link->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  auto* copy = new QPushButton(buttonText);
  copy->setObjectName(name + QStringLiteral("Copy"));
  QObject::connect(copy, &QPushButton::clicked, link, [link] {
    if (auto* clipboard = QGuiApplication::clipboard()) clipboard->setText(link->text());
  });
  row->addWidget(link);
  row->addWidget(copy);
  box->addLayout(row);
  return link;
}

}  // namespace

LocalServerSubView::LocalServerSubView(LocalServer& server, QWidget* parent)
    : QWidget(parent), server_(server), layout_(new QVBoxLayout(this)) {
  layout_->setAlignment(Qt::AlignCenter);
  layout_->setContentsMargins(0, 0, 0, 0);

  // A light card of its own, so its texts read on every screen and theme.
  auto* card = new QFrame(this);
  card->setObjectName(QStringLiteral("organizerLinks"));
  card->setStyleSheet(QStringLiteral("QFrame#organizerLinks { background: #F2F2F7; border-radius: 10px; }"
                                     " QLabel { color: %1; }")
                          .arg(hex(AppColors::mutedTextColor())));
  organizerBox_ = card;
  auto* box = new QVBoxLayout(organizerBox_);
  box->setContentsMargins(10, 8, 10, 8);
  auto* warning = new QLabel(
      tr("Organizers only: these links carry the control key. Do not share them with the audience."));
  warning->setObjectName(QStringLiteral("organizerWarning"));
  warning->setWordWrap(true);
  box->addWidget(warning);
  controlLink_ = addLinkRow(box, tr("Copy control link"), QStringLiteral("organizerControlLink"));
  assistantLink_ = addLinkRow(box, tr("Copy assistant link"), QStringLiteral("organizerAssistantLink"));
  layout_->addWidget(organizerBox_);
  refreshLinks();

  connect(&server_, &LocalServer::localUrlChanged, this, &LocalServerSubView::localUrlChanged);
  connect(&server_, &LocalServer::deviceRoleChanged, this, &LocalServerSubView::deviceRoleChanged);
  connect(&server_, &LocalServer::localUrlChanged, this, &LocalServerSubView::refreshLinks);
  connect(&server_, &LocalServer::stateChanged, this, &LocalServerSubView::refreshLinks);
}

LocalServerSubView::~LocalServerSubView() { server_.stop(); }

void LocalServerSubView::setAssistantPanel(QWidget* panel) {
  if (panel == assistantPanel_) return;
  delete assistantPanel_;
  assistantPanel_ = panel;
  if (panel) layout_->addWidget(panel, 0, Qt::AlignCenter);
}

QString LocalServerSubView::controlLink() const { return controlLink_->text(); }

QString LocalServerSubView::assistantLink() const { return assistantLink_->text(); }

void LocalServerSubView::refreshLinks() {
  controlLink_->setText(server_.organizerLink(QString::fromLatin1(controlPage)));
  assistantLink_->setText(server_.organizerLink(QString::fromLatin1(assistantPage)));
  organizerBox_->setVisible(!controlLink_->text().isEmpty());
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
