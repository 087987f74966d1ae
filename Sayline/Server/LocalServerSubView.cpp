#include "Sayline/Server/LocalServerSubView.h"

#include <QClipboard>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "Platform/LanguageModel/SystemLanguageModel.h"
#include "Sayline/Common/AppColors.h"
#include "Sayline/Common/StandardOutput.h"
#include "Sayline/Common/TextStyle.h"
#include "Sayline/Server/Smart26View.h"

namespace sayline {

namespace {

constexpr auto controlPage = "control.html";
constexpr auto assistantPage = "smart.html";
constexpr auto organizerWarning =
    QT_TRANSLATE_NOOP("sayline::LocalServerSubView",
                      "Organizers only: these links carry the control key. Do not share them with the audience.");
constexpr auto portProblem =
    QT_TRANSLATE_NOOP("sayline::LocalServerSubView",
                      "Captions are not shared on the local network: port %1 is used by another program. Close that "
                      "program, then open this screen again.");

// One link row: the address, selectable, and a button that copies it.
QLabel* addLinkRow(QVBoxLayout* box, Retranslations& texts, const char* buttonText, const QString& name) {
  auto* row = new QHBoxLayout;
  auto* link = new QLabel;
  link->setObjectName(name);
  link->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // A long address must not widen the screen; the button copies it whole.
  link->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  auto* copy = texts.text(new QPushButton, buttonText);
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
    : LocalServerSubView(server, platform::languagemodel::SystemLanguageModel::defaultModel(), parent) {}

LocalServerSubView::LocalServerSubView(LocalServer& server, platform::languagemodel::LanguageModel& model,
                                       QWidget* parent)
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
  warning_ = texts_.text(new QLabel, organizerWarning);
  warning_->setObjectName(QStringLiteral("organizerWarning"));
  warning_->setWordWrap(true);
  box->addWidget(warning_);
  controlLink_ = addLinkRow(box, texts_, QT_TR_NOOP("Copy control link"), QStringLiteral("organizerControlLink"));
  assistantLink_ =
      addLinkRow(box, texts_, QT_TR_NOOP("Copy assistant link"), QStringLiteral("organizerAssistantLink"));
  layout_->addWidget(organizerBox_);

  // Said on screen, not only printed: otherwise the caption links just
  // vanish and the organizer is left guessing.
  problem_ = new QLabel(this);
  problem_->setObjectName(QStringLiteral("localServerProblem"));
  problem_->setWordWrap(true);
  problem_->setStyleSheet(QStringLiteral("color: %1;").arg(hex(AppColors::errorTextColor())));
  layout_->addWidget(problem_);
  refreshLinks();

  // The assistant page's prompts are answered here, about the served transcript.
  assistantPanel_ = new Smart26View(model, standardOutputPrinter(), this);
  assistantPanel_->bindTo(server_);
  layout_->addWidget(assistantPanel_, 0, Qt::AlignCenter);

  connect(&server_, &LocalServer::localUrlChanged, this, &LocalServerSubView::localUrlChanged);
  connect(&server_, &LocalServer::deviceRoleChanged, this, &LocalServerSubView::deviceRoleChanged);
  connect(&server_, &LocalServer::localUrlChanged, this, &LocalServerSubView::refreshLinks);
  connect(&server_, &LocalServer::stateChanged, this, &LocalServerSubView::refreshLinks);
}

LocalServerSubView::~LocalServerSubView() { server_.stop(); }

QString LocalServerSubView::controlLink() const { return controlLink_->text(); }

QString LocalServerSubView::assistantLink() const { return assistantLink_->text(); }

QString LocalServerSubView::organizerLinesText() const {
  if (controlLink_->text().isEmpty()) return {};
  return warning_->text() + QLatin1Char('\n') + controlLink_->text() + QLatin1Char('\n') + assistantLink_->text();
}

void LocalServerSubView::addOrganizerLinks(QMessageBox& tips) const {
  const QString lines = organizerLinesText();
  if (lines.isEmpty()) return;
  tips.setText(tips.text() + QStringLiteral("\n\n") + lines);
  tips.setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void LocalServerSubView::refreshLinks() {
  controlLink_->setText(server_.organizerLink(QString::fromLatin1(controlPage)));
  assistantLink_->setText(server_.organizerLink(QString::fromLatin1(assistantPage)));
  organizerBox_->setVisible(!controlLink_->text().isEmpty());
  const bool failed = server_.state() == LocalServer::State::failed;
  if (failed) problem_->setText(tr(portProblem).arg(server_.settings().port));
  problem_->setVisible(failed);
}

void LocalServerSubView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!event->spontaneous()) server_.start();
}

void LocalServerSubView::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (!event->spontaneous()) server_.stop();
}

void LocalServerSubView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    texts_.apply();
    refreshLinks();
  }
  QWidget::changeEvent(event);
}

}  // namespace sayline
