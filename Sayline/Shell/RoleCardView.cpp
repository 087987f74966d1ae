/*
 * Draws a clickable card entirely in paintEvent, back to front: shadow, fill, outline, icon
 * circle, chevron, then the two text lines, all placed from one card rectangle. The texts are kept
 * as untranslated keys. retranslate stores the translated title as the button's text, at
 * construction and on every LanguageChange, and paintEvent draws that stored text but looks the
 * subtitle up anew. The constructor attaches the ScaleButtonStyle whose current scale paintEvent
 * reads back.
 */
#include "Sayline/Shell/RoleCardView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include "Sayline/Common/AppColors.h"
#include "Sayline/Common/ScaleButtonStyle.h"
#include "Sayline/Common/SymbolIcon.h"

namespace sayline {
namespace {
constexpr int kPadding = 16;
constexpr int kCircle = 50;
// Height left free under the card. The widest shadow outline ends 5 + 5 = 10 pixels below it, so
// 12 holds it.
constexpr int kShadowRoom = 12;
}  // namespace

// Only the two pointers are kept, so the key strings must outlive the card, as string literals do.
RoleCardView::RoleCardView(const char* title, const char* subtitle, QString iconName, bool isPrimary, QWidget* parent)
    : QAbstractButton(parent), title_(title), subtitle_(subtitle), iconName_(std::move(iconName)), isPrimary_(isPrimary) {
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  ScaleButtonStyle::apply(this);
  retranslate();
}

QString RoleCardView::titleText() const { return QCoreApplication::translate("QuestionView", title_); }
QString RoleCardView::subtitleText() const { return QCoreApplication::translate("QuestionView", subtitle_); }

// The height is 50 + 2 * 16 + 12 = 94 pixels, and the Fixed vertical policy holds the card to it.
QSize RoleCardView::sizeHint() const { return {440, kCircle + 2 * kPadding + kShadowRoom}; }
QSize RoleCardView::minimumSizeHint() const { return {280, kCircle + 2 * kPadding + kShadowRoom}; }

void RoleCardView::retranslate() {
  setText(titleText());
  setAccessibleName(titleText());
  setAccessibleDescription(subtitleText());
  // A changed subtitle is not part of the button's text, so setText alone would not bring about
  // its repaint.
  update();
}

void RoleCardView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QAbstractButton::changeEvent(event);
}

void RoleCardView::paintEvent(QPaintEvent*) {
  const QColor accent = isPrimary_ ? AppColors::brandColor() : AppColors::secondaryColor();
  const QColor secondary = AppColors::secondaryColor();
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);

  QRectF card = QRectF(rect()).adjusted(2, 0, -2, -kShadowRoom);
  const qreal scale = ScaleButtonStyle::of(this) ? ScaleButtonStyle::of(this)->scale() : 1.0;
  // Scales about the card's centre, which stays in place: at 0.95 a point 100 pixels to its right
  // moves to 95.
  painter.translate(card.center());
  painter.scale(scale, scale);
  painter.translate(-card.center());

  QPainterPath shape;
  shape.addRoundedRect(card, 16, 16);
  // Soft shadow: a few widening translucent outlines below the card.
  const double shadowOpacity = isPrimary_ ? 0.15 : 0.05;
  // Each layer's alpha is cut to a whole number: 255 * 0.15 / 5 gives 7 for a primary card, 2 for
  // the other. The layers overlap, so the shadow is darkest near the card and fades outward.
  for (int step = 1; step <= 5; ++step) {
    QPainterPath shadow;
    shadow.addRoundedRect(card.translated(0, 5).adjusted(-step, -step + 2, step, step), 16 + step, 16 + step);
    painter.fillPath(shadow, QColor(0, 0, 0, int(255 * shadowOpacity / 5)));
  }
  painter.fillPath(shape, isPrimary_ ? secondary : AppColors::withOpacity(secondary, 0.10));
  if (!isPrimary_) {
    painter.setPen(QPen(AppColors::withOpacity(secondary, 0.3), 1));
    painter.drawPath(shape);
  }

  const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
  QRectF content = card.adjusted(kPadding, kPadding, -kPadding, -kPadding);
  QRectF circle(rightToLeft ? content.right() - kCircle : content.left(), content.center().y() - kCircle / 2.0,
                kCircle, kCircle);
  painter.setPen(Qt::NoPen);
  painter.setBrush(AppColors::withOpacity(accent, 0.2));
  painter.drawEllipse(circle);
  const QPixmap icon = SymbolIcon::pixmap(iconName_, accent, 24, devicePixelRatioF());
  painter.drawPixmap(circle.center() - QPointF(12, 12), icon);

  const QPixmap chevron =
      SymbolIcon::pixmap(QStringLiteral("chevron.right"), AppColors::withOpacity(accent, 0.5), 16, devicePixelRatioF());
  QPointF chevronAt(rightToLeft ? content.left() : content.right() - 16, content.center().y() - 8);
  if (rightToLeft) {
    // Flips the chevron in place by mirroring around its own centre; restore keeps the flip away
    // from the text drawn next.
    painter.save();
    painter.translate(chevronAt + QPointF(8, 8));
    painter.scale(-1, 1);
    painter.drawPixmap(QPointF(-8, -8), chevron);
    painter.restore();
  } else {
    painter.drawPixmap(chevronAt, chevron);
  }

  // Leaves out the circle and the chevron, each with a 16 pixel gap. A 440 pixel wide widget has
  // 404 of content, of which 404 - 66 - 32 = 306 remain for text; longer lines are elided.
  QRectF textArea = content.adjusted(kCircle + 16, 0, -(16 + 16), 0);
  if (rightToLeft) textArea = content.adjusted(16 + 16, 0, -(kCircle + 16), 0);
  QFont titleFont = font();
  titleFont.setPixelSize(18);
  titleFont.setBold(true);
  QFont subtitleFont = font();
  subtitleFont.setPixelSize(13);
  subtitleFont.setWeight(QFont::Medium);
  const QFontMetricsF titleMetrics(titleFont);
  const QFontMetricsF subtitleMetrics(subtitleFont);
  const qreal blockHeight = titleMetrics.height() + 4 + subtitleMetrics.height();
  qreal y = textArea.center().y() - blockHeight / 2;
  // Absolute: the painter would mirror a plain AlignRight back to the left.
  const int alignment = (rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute | Qt::AlignTop;
  // On the dark primary fill the brand blue is lifted toward white to read;
  // the subtitle shares the title's colour at full strength for the same reason.
  const QColor titleColor = isPrimary_ ? QColor(0x79, 0xAA, 0xF8) : accent;
  painter.setFont(titleFont);
  painter.setPen(titleColor);
  painter.drawText(QRectF(textArea.left(), y, textArea.width(), titleMetrics.height()), alignment,
                   titleMetrics.elidedText(text(), Qt::ElideRight, textArea.width()));
  y += titleMetrics.height() + 4;
  painter.setFont(subtitleFont);
  painter.setPen(titleColor);
  painter.drawText(QRectF(textArea.left(), y, textArea.width(), subtitleMetrics.height()), alignment,
                   subtitleMetrics.elidedText(subtitleText(), Qt::ElideRight, textArea.width()));
}

}  // namespace sayline
