/*
 * Lays out a logo, two texts and three contact buttons in a column, and reports through a callback
 * when the view comes on or goes off screen. A click runs openContact(), which has contactUrl()
 * check the text and hands the link to the opener. The texts are set in retranslate() and the logo
 * in paintLogo(); the constructor calls both, and changeEvent() calls them again when the language
 * or palette changes.
 */
#include "Sayline/Shell/HelpView.h"

#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QHideEvent>
#include <QShowEvent>
#include <QSvgRenderer>
#include <QPainter>
#include <QVBoxLayout>

#include "Sayline/Common/AppColors.h"

namespace sayline {
namespace {

// The wordmark's colour in the picture: dark, for the light pages it is made for.
constexpr const char* kWordmarkFill = "fill=\"#1B2A4A\"";

// The logo with its wordmark in `wordmark`: the window under it may be dark.
QPixmap splashPixmap(int width, qreal devicePixelRatio, const QColor& wordmark) {
  QFile file(QStringLiteral(":/Splash.svg"));
  QByteArray picture = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  // Replaced as text before the SVG is parsed, so the constant must match the file's bytes
  // exactly; otherwise the wordmark keeps its own colour.
  picture.replace(kWordmarkFill, QByteArray("fill=\"") + wordmark.name().toLatin1() + '"');
  QSvgRenderer renderer(picture);
  const QSize base = renderer.defaultSize();
  // Keeps the proportions: a 300 by 100 picture at width 150 becomes 50 high. An empty size, as
  // when the picture cannot be read, gives a square and avoids dividing by zero.
  const int height = base.isEmpty() ? width : width * base.height() / base.width();
  // Sized in device pixels: width 150 at ratio 2 makes 300 across, and the ratio set at the end
  // brings it back to 150 on screen.
  QPixmap pixmap(QSize(width, height) * devicePixelRatio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer.render(&painter);
  painter.end();
  pixmap.setDevicePixelRatio(devicePixelRatio);
  return pixmap;
}

}  // namespace

// `isOpen` may be empty, while `open` must hold a function, as it is called without a test.
HelpView::HelpView(IsOpenBinding isOpen, HelpContacts contacts, UrlOpener open, QWidget* parent)
    : QWidget(parent), isOpen_(std::move(isOpen)), contacts_(std::move(contacts)), open_(std::move(open)) {
  auto* layout = new QVBoxLayout(this);
  layout->setAlignment(Qt::AlignHCenter);
  layout->setContentsMargins(16, 16, 16, 16);

  logo_ = new QLabel(this);
  paintLogo();
  logo_->setAlignment(Qt::AlignCenter);
  logo_->setContentsMargins(8, 8, 8, 8);
  layout->addWidget(logo_, 0, Qt::AlignHCenter);

  thanks_ = new QLabel(this);
  thanks_->setWordWrap(true);
  thanks_->setAlignment(Qt::AlignCenter);
  layout->addWidget(thanks_);

  auto* divider = new QFrame(this);
  divider->setFrameShape(QFrame::HLine);
  divider->setFrameShadow(QFrame::Sunken);
  layout->addWidget(divider);

  support_ = new QLabel(this);
  support_->setWordWrap(true);
  support_->setAlignment(Qt::AlignCenter);
  layout->addWidget(support_);

  email_ = new QPushButton(this);
  call_ = new QPushButton(this);
  portal_ = new QPushButton(this);
  for (QPushButton* button : {email_, call_, portal_}) layout->addWidget(button, 0, Qt::AlignHCenter);
  layout->addStretch(1);

  connect(email_, &QPushButton::clicked, this, [this] { openContact(QStringLiteral("mailto:") + contacts_.email); });
  // "tel:" without "//": after "//" URL parsers read the number as a host and
  // may turn it into an IPv4 address.
  connect(call_, &QPushButton::clicked, this, [this] { openContact(QStringLiteral("tel:") + contacts_.telephone); });
  connect(portal_, &QPushButton::clicked, this, [this] { openContact(contacts_.customerPortal); });
  // Comes last because it sets text on labels and buttons that must exist by then.
  retranslate();
}

HelpView::~HelpView() {
  // A hide during the base class's destructor no longer reaches this class's hideEvent(), so the
  // closing notice is sent here; shown_ keeps it from being sent twice.
  if (shown_ && isOpen_) isOpen_(false);
}

std::optional<QUrl> HelpView::contactUrl(const QString& text) {
  const QUrl url(text, QUrl::StrictMode);
  // The scheme test turns away plain words: "support" alone parses as a valid relative URL.
  if (!url.isValid() || url.scheme().isEmpty()) return std::nullopt;
  return url;
}

void HelpView::openContact(const QString& text) {
  if (auto url = contactUrl(text)) open_(*url);
}

void HelpView::setOpen(bool open) {
  // A window restored after being minimized gets another show event while shown_ is still true;
  // the callback is not told again.
  if (shown_ == open) return;
  // Set before the callback runs, so a call that comes back into this view sees the new state.
  shown_ = open;
  if (isOpen_) isOpen_(open);
}

void HelpView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  setOpen(true);
}

void HelpView::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // A minimized window is still open; only a real hide ends the screen.
  if (!event->spontaneous()) setOpen(false);
}

void HelpView::retranslate() {
  logo_->setAccessibleName(tr("Orlendo Logo"));
  thanks_->setText(tr("Thank you for trying Orlendo for your event!"));
  support_->setText(
      tr("Need a hand? Email us or call us, or open the customer portal to chat with our team live."));
  email_->setText(tr("Email"));
  call_->setText(tr("Call Now"));
  portal_->setText(tr("Customer Portal"));
}

void HelpView::paintLogo() {
  logo_->setPixmap(splashPixmap(150, devicePixelRatioF(), AppColors::secondaryColor(palette())));
}

void HelpView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  // logo_ starts as null, so a palette event that arrives before the constructor has made the
  // label is passed over.
  if (event->type() == QEvent::PaletteChange && logo_) paintLogo();
  QWidget::changeEvent(event);
}

}  // namespace sayline
