/*
 * Lays out the tip's image, texts and close button, and paints the white bubble with its arrow
 * behind them. Visibility goes through refresh(), which combines the screen's offer with the
 * datastore's answer and runs at construction, on setOffered() and whenever the datastore reports
 * a change. The close button only invalidates the tip's identity; the view hides when refresh()
 * next runs. The layout margin and paintEvent() both depend on kArrow and arrowUp_, so they have
 * to change together.
 */
#include "Sayline/Common/Tip17SubView.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QShowEvent>
#include <QVBoxLayout>

#include "Sayline/Common/AppColors.h"
#include "Sayline/Common/SymbolIcon.h"

namespace sayline {
namespace {
// Height of the arrow and half the width of its base, and also the margin kept free for it.
constexpr int kArrow = 8;
// Beside other controls the texts wrap at 240; in a row of their own at 520.
constexpr int kRowTextWidth = 520;
}

const SystemLanguage::MarkedText Tip17SubView::offlineCaptionsTitle =
    QT_TRANSLATE_NOOP3("StreamTip", "Captions & Translations without internet?", "Tip1Title");
const SystemLanguage::MarkedText Tip17SubView::offlineCaptionsMessage = QT_TRANSLATE_NOOP3(
    "StreamTip",
    "Are you looking to display captions on a live projected video? You can tap on the 'Info' icon "
    "to get the URL and also watch a tutorial video on how to set it up so that your AV setup is "
    "completely independent of the internet",
    "Tip1Message");

QString Tip17SubView::translated(const char* context, SystemLanguage::MarkedText text) {
  return SystemLanguage::translate(context, text.source, text.comment);
}

// The texts are looked up once, here, and passed on as plain strings, which is why retranslate()
// leaves them alone.
Tip17SubView::Tip17SubView(const char* context, SystemLanguage::MarkedText title, SystemLanguage::MarkedText message,
                           QString imageSystemName, Tips& tips, LinePrinter print, QWidget* parent)
    : Tip17SubView(translated(context, title), translated(context, message), std::move(imageSystemName), tips,
                   std::move(print), parent) {}

Tip17SubView::Tip17SubView(QString titleText, QString messageText, QString imageSystemName, Tips& tips,
                           LinePrinter print, QWidget* parent)
    : QWidget(parent),
      tip_{std::move(titleText), std::move(messageText), std::move(imageSystemName)},
      tips_(tips),
      print_(std::move(print)) {
  outer_ = new QVBoxLayout(this);
  // Keeps the children out of the strip below the bubble where the arrow is painted.
  outer_->setContentsMargins(0, 0, 0, kArrow);
  content_ = new QWidget(this);
  outer_->addWidget(content_);
  auto* row = new QHBoxLayout(content_);
  row->setContentsMargins(12, 10, 8, 10);
  row->setSpacing(10);
  auto* image = new QLabel(content_);
  image->setPixmap(SymbolIcon::pixmap(tip_.imageSystemName, AppColors::brandColor(), 28, devicePixelRatioF()));
  image->setAlignment(Qt::AlignTop);
  row->addWidget(image);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(2);
  auto* title = new QLabel(tip_.titleText, content_);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  auto* message = new QLabel(tip_.messageText, content_);
  // Dark text of its own: the bubble is white whatever the theme or the
  // style of the screen it sits on.
  for (QLabel* text : {title, message})
    text->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::secondaryColor().name()));
  message->setWordWrap(true);
  // One column of at most 240 for both texts: the row measures the wrapped
  // heights at the width the column really gets, so no line is cut off.
  auto* column = new QWidget(content_);
  column_ = column;
  column->setMaximumWidth(240);
  column->setLayout(texts);
  texts->setContentsMargins(0, 0, 0, 0);
  title->setWordWrap(true);
  texts->addWidget(title);
  texts->addWidget(message);
  row->addWidget(column);
  close_ = new QToolButton(content_);
  close_->setAutoRaise(true);
  close_->setIcon(SymbolIcon::icon(QStringLiteral("xmark"), AppColors::withOpacity(AppColors::secondaryColor(), 0.6), 12));
  close_->setAccessibleName(tr("Close"));
  row->addWidget(close_, 0, Qt::AlignTop);

  connect(close_, &QToolButton::clicked, this, [this] { tips_.invalidate(QString::fromLatin1(CustomizableTip::identity)); });
  connect(&tips_, &Tips::statusChanged, this, &Tip17SubView::refresh);
  refresh();
}

// Moves the free strip from the bottom to the top to match the arrow's new side.
void Tip17SubView::pointUp() {
  arrowUp_ = true;
  outer_->setContentsMargins(0, kArrow, 0, 0);
  column_->setMaximumWidth(kRowTextWidth);
  update();
}

void Tip17SubView::setOffered(bool offered) {
  if (offered_ == offered) return;
  offered_ = offered;
  refresh();
}

void Tip17SubView::refresh() {
  const bool shouldShow = offered_ && tips_.shouldDisplay(QString::fromLatin1(CustomizableTip::identity));
  // Set before show(), because showEvent() reads it to decide whether to print.
  showingTip_ = shouldShow;
  // A widget without parent would become a window of its own when shown.
  if (!shouldShow)
    hide();
  else if (parentWidget())
    show();
}

void Tip17SubView::retranslate() { close_->setAccessibleName(tr("Close")); }

void Tip17SubView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QWidget::changeEvent(event);
}

void Tip17SubView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Spontaneous show events come from the window system, as when a minimized window is restored,
  // and are not printed. A show() on a view already visible sends no event, so repeated refreshes
  // print nothing more.
  if (showingTip_ && !event->spontaneous()) print_("Tip Displayed");
}

void Tip17SubView::paintEvent(QPaintEvent*) {
  if (!showingTip_) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The half-pixel insets keep the 1-pixel outline inside the widget. At height 100 with the arrow
  // down, the bubble runs from 0.5 to 91.5 and the arrow's tip lies at 99.5.
  const QRectF bubble = arrowUp_ ? QRectF(rect()).adjusted(0.5, 0.5 + kArrow, -0.5, -0.5)
                                 : QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5 - kArrow);
  QPainterPath path;
  path.addRoundedRect(bubble, 10, 10);
  QPainterPath arrow;
  // The arrow sits 28 pixels in from the trailing edge, which is the left one in right-to-left
  // layouts.
  const qreal x = layoutDirection() == Qt::RightToLeft ? bubble.left() + 28 : bubble.right() - 28;
  // The base reaches 1 pixel into the bubble so that united() merges both shapes into one outline,
  // with no line across the arrow's foot.
  const qreal base = arrowUp_ ? bubble.top() + 1 : bubble.bottom() - 1;
  const qreal tip = arrowUp_ ? bubble.top() - kArrow : bubble.bottom() + kArrow;
  arrow.moveTo(x - kArrow, base);
  arrow.lineTo(x, tip);
  arrow.lineTo(x + kArrow, base);
  arrow.closeSubpath();
  path = path.united(arrow);
  painter.setPen(QPen(AppColors::withOpacity(AppColors::secondaryColor(), 0.15), 1));
  painter.setBrush(QColor(Qt::white));
  painter.drawPath(path);
}

}  // namespace sayline
