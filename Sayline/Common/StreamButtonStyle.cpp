/*
 * Restyles existing buttons through their icon, icon size and style sheet, after common() has
 * given each the same focus policy and cursor. toolbar() also records on the button, as dynamic
 * properties, whether its symbol is the back chevron and which colour it has. mirrorBack() reads
 * these later, so it needs only the button; the icon follows a changed layout direction when
 * mirrorBack() is called again.
 */
#include "Sayline/Common/StreamButtonStyle.h"

#include <QAbstractButton>
#include <QPushButton>

#include "Sayline/Common/AppColors.h"
#include "Sayline/Common/SymbolIcon.h"
#include "Sayline/Common/TextStyle.h"

namespace sayline::StreamButtonStyle {
namespace {

constexpr int kToolbarSymbol = 18;
const char* const kBackProperty = "streamBackSymbol";
const char* const kColorProperty = "streamSymbolColor";

void common(QAbstractButton* button) {
  button->setFocusPolicy(Qt::StrongFocus);
  button->setCursor(Qt::PointingHandCursor);
  // Only QPushButton has setFlat(); the cast skips other kinds, which rely on the style sheet for
  // their look.
  if (auto* push = qobject_cast<QPushButton*>(button)) push->setFlat(true);
}

}  // namespace

void toolbar(QAbstractButton* button, const QString& symbol, const QColor& text) {
  common(button);
  button->setProperty(kBackProperty, symbol == QLatin1String("chevron.left"));
  button->setProperty(kColorProperty, text);
  button->setIconSize(QSize(kToolbarSymbol, kToolbarSymbol));
  button->setIcon(SymbolIcon::icon(symbol, text, kToolbarSymbol));
  // Must come after both properties are set, since it reads them; right to left it replaces the
  // icon set just above.
  mirrorBack(button);
  // The hover tint is the text colour at opacity 0.08, so it suits whatever colour the caller
  // passes.
  button->setStyleSheet(QStringLiteral("QPushButton, QToolButton { color: %1; background: transparent; font-weight: 600;"
                                       " border: 2px solid transparent; border-radius: 8px; padding: 4px 8px; }"
                                       " QPushButton:hover, QToolButton:hover { background: %2; }")
                            .arg(hex(text), hex(AppColors::withOpacity(text, 0.08))));
}

void mirrorBack(QAbstractButton* button) {
  // A button that never went through toolbar() has no such property; the invalid QVariant reads as
  // false and its icon stays.
  if (!button->property(kBackProperty).toBool()) return;
  const bool rightToLeft = button->layoutDirection() == Qt::RightToLeft;
  button->setIcon(SymbolIcon::icon(rightToLeft ? QStringLiteral("chevron.right") : QStringLiteral("chevron.left"),
                                   button->property(kColorProperty).value<QColor>(), kToolbarSymbol));
}

void restart(QAbstractButton* button) {
  common(button);
  button->setIconSize(QSize(kToolbarSymbol, kToolbarSymbol));
  button->setIcon(SymbolIcon::icon(QStringLiteral("arrow.clockwise"), Qt::white, kToolbarSymbol));
  // Orange dark enough for white text.
  button->setStyleSheet(QStringLiteral("QPushButton, QToolButton { color: white; background-color: #C2410C;"
                                       " font-weight: 600; border-radius: 8px; padding: 4px 10px;"
                                       " border: 2px solid transparent; }"));
}

void outlined(QAbstractButton* button) {
  common(button);
  // arg() fills both %1 places, so text and outline share one colour.
  button->setStyleSheet(QStringLiteral("QPushButton, QToolButton { color: %1; background: transparent;"
                                       " border: 1px solid %1; border-radius: 8px; padding: 6px 14px; }")
                            .arg(hex(AppColors::secondaryColor())));
}

void symbol(QAbstractButton* button, const QString& symbol, int size) {
  common(button);
  button->setIconSize(QSize(size, size));
  button->setIcon(SymbolIcon::icon(symbol, AppColors::secondaryColor(), size));
  // The radius is half the symbol plus the 2 px padding and 2 px border on a side, which makes the
  // button round: size 18 gives a 26 px box and a radius of 18 / 2 + 4 = 13.
  button->setStyleSheet(QStringLiteral("QPushButton, QToolButton { background: transparent; border: 2px solid transparent;"
                                       " border-radius: %1px; padding: 2px; }")
                            .arg(size / 2 + 4));
}

}  // namespace sayline::StreamButtonStyle
