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
#include <functional>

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
constexpr auto portOfOtherWindow =
    QT_TRANSLATE_NOOP("sayline::LocalServerSubView",
                      "Captions are not shared on the local network from this window: this app's other window "
                      "already shares its captions on port %1. Leave the stream screen there, then open this screen "
                      "again.");

constexpr auto linkCopied = QT_TRANSLATE_NOOP("sayline::LocalServerSubView", "Link Copied Successfully");
// As long as the stream screens' banners show their copy confirmations.
constexpr int kConfirmationMilliseconds = 1500;

// One link row: the address, selectable, and a button that copies it and
// then calls `copied`.
QLabel* addLinkRow(QVBoxLayout* box, Retranslations& texts, const char* buttonText, const QString& name,
                   std::function<void()> copied) {
  auto* row = new QHBoxLayout;
  auto* link = new QLabel;
  link->setObjectName(name);
  // A long address must not widen the screen nor be cut: it wraps (see
  // showLink). The button copies it whole, and the tips list it selectable.
  link->setWordWrap(true);
  link->setTextFormat(Qt::PlainText);
  auto* copy = texts.text(new QPushButton, buttonText);
  copy->setObjectName(name + QStringLiteral("Copy"));
  QObject::connect(copy, &QPushButton::clicked, link, [link, copied = std::move(copied)] {
    if (auto* clipboard = QGuiApplication::clipboard()) clipboard->setText(link->accessibleName());
    copied();
  });
  row->addWidget(link, 1);
  row->addWidget(copy, 0, Qt::AlignTop);
  box->addLayout(row);
  return link;
}

// Shows `address` in `link`, with a zero-width space after each "/", "#"
// and "=" so that it can wrap there; the address itself is its accessible name.
void showLink(QLabel* link, const QString& address) {
  QString wrappable;
  for (const QChar c : address) {
    wrappable += c;
    if (c == QLatin1Char('/') || c == QLatin1Char('#') || c == QLatin1Char('=')) wrappable += QChar(0x200B);
  }
  link->setText(wrappable);
  link->setAccessibleName(address);
}

}  // namespace

LocalServerSubView::LocalServerSubView(LocalServer& server, QWidget* parent)
    : LocalServerSubView(server, platform::languagemodel::SystemLanguageModel::defaultModel(), parent) {}

LocalServerSubView::LocalServerSubView(LocalServer& server, platform::languagemodel::LanguageModel& model,
                                       QWidget* parent)
    : QWidget(parent), server_(server), layout_(new QVBoxLayout(this)) {
  // The links card takes the panel's whole width: aligned, it would get only
  // its size hint, which leaves the links (whose width it ignores) no room.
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
  const auto confirm = [this] {
    copied_->setText(tr(linkCopied));
    copied_->show();
    confirmationTimer_.start();
  };
  controlLink_ =
      addLinkRow(box, texts_, QT_TR_NOOP("Copy control link"), QStringLiteral("organizerControlLink"), confirm);
  assistantLink_ =
      addLinkRow(box, texts_, QT_TR_NOOP("Copy assistant link"), QStringLiteral("organizerAssistantLink"), confirm);
  copied_ = new QLabel;
  copied_->setObjectName(QStringLiteral("organizerLinkCopied"));
  copied_->hide();
  box->addWidget(copied_);
  confirmationTimer_.setSingleShot(true);
  confirmationTimer_.setInterval(kConfirmationMilliseconds);
  connect(&confirmationTimer_, &QTimer::timeout, copied_, &QLabel::hide);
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

QString LocalServerSubView::controlLink() const { return controlLink_->accessibleName(); }

QString LocalServerSubView::assistantLink() const { return assistantLink_->accessibleName(); }

QString LocalServerSubView::organizerLinesText() const {
  if (controlLink().isEmpty()) return {};
  return warning_->text() + QLatin1Char('\n') + controlLink() + QLatin1Char('\n') + assistantLink();
}

void LocalServerSubView::addOrganizerLinks(QMessageBox& tips) const {
  const QString lines = organizerLinesText();
  if (lines.isEmpty()) return;
  tips.setText(tips.text() + QStringLiteral("\n\n") + lines);
  tips.setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void LocalServerSubView::refreshLinks() {
  showLink(controlLink_, server_.organizerLink(QString::fromLatin1(controlPage)));
  showLink(assistantLink_, server_.organizerLink(QString::fromLatin1(assistantPage)));
  organizerBox_->setVisible(!controlLink().isEmpty());
  const bool failed = server_.state() == LocalServer::State::failed;
  if (failed)
    problem_->setText(tr(server_.portHeldByThisApp() ? portOfOtherWindow : portProblem).arg(server_.settings().port));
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
