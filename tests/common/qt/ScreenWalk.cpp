#include "common/qt/ScreenWalk.h"

#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSet>
#include <QSignalBlocker>
#include <QTest>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <memory>
#include <sstream>

#include "Sayline/Shell/FocusRing.h"
#include "Sayline/Shell/KeyboardAccess.h"

namespace sayline::testsupport {
namespace {

constexpr int kMaxTabPresses = 400;
// A focus change shows only if this many pixels around the control change.
constexpr int kFocusPixels = 30;
constexpr int kPixelDifference = 24;
// Pixels this close to the text's colour are wholly covered by a glyph.
constexpr int kInkTolerance = 12;

std::string nameOf(const QWidget* widget) {
  QString text;
  if (auto* label = qobject_cast<const QLabel*>(widget)) text = label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(widget)) text = button->text();
  if (text.isEmpty()) text = widget->accessibleName();
  if (text.isEmpty()) text = widget->objectName();
  text = text.simplified();
  if (text.size() > 40) text = text.left(40) + QStringLiteral("…");
  return std::string(widget->metaObject()->className()) + " \"" + text.toStdString() + "\"";
}

bool insideCompound(const QWidget* widget, const QWidget& window) {
  for (const QWidget* up = widget->parentWidget(); up && up != &window; up = up->parentWidget())
    if (qobject_cast<const QComboBox*>(up) || qobject_cast<const QAbstractSpinBox*>(up) ||
        qobject_cast<const QAbstractItemView*>(up))
      return true;
  return false;
}

bool isShown(const QWidget* widget) {
  return widget->isVisible() && widget->width() > 0 && widget->height() > 0 && !widget->visibleRegion().isEmpty();
}

bool isInteractive(const QWidget* widget, const QWidget& window) {
  if (!isShown(widget) || !widget->isEnabled() || widget->isWindow()) return false;
  if (widget->testAttribute(Qt::WA_TransparentForMouseEvents) || insideCompound(widget, window)) return false;
  if (qobject_cast<const QScrollBar*>(widget)) return false;
  if (qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QComboBox*>(widget) ||
      qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
      qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QAbstractItemView*>(widget))
    return true;
  if (auto* edit = qobject_cast<const QTextEdit*>(widget)) return !edit->isReadOnly();
  if (auto* edit = qobject_cast<const QPlainTextEdit*>(widget)) return !edit->isReadOnly();
  if (auto* label = qobject_cast<const QLabel*>(widget))
    if ((label->textInteractionFlags() & Qt::LinksAccessibleByMouse) && label->text().contains(QLatin1String("<a ")))
      return true;
  // A pointing hand marks whatever the screen makes clickable itself.
  return widget->testAttribute(Qt::WA_SetCursor) && widget->cursor().shape() == Qt::PointingHandCursor;
}

QWidget* focusTarget(QWidget* widget) {
  while (widget->focusProxy()) widget = widget->focusProxy();
  return widget;
}

QRect areaOf(const QWidget* widget, const QWidget& window, int margin) {
  const QRect area(widget->mapTo(&window, QPoint(0, 0)), widget->size());
  return area.adjusted(-margin, -margin, margin, margin) & window.rect();
}

QImage grabArea(QWidget& window, const QRect& area) {
  return window.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

int changedPixels(const QImage& first, const QImage& second) {
  if (first.size() != second.size()) return first.width() * first.height();
  int changed = 0;
  for (int y = 0; y < first.height(); ++y)
    for (int x = 0; x < first.width(); ++x) {
      const QColor a = first.pixelColor(x, y), b = second.pixelColor(x, y);
      if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) >=
          kPixelDifference)
        ++changed;
    }
  return changed;
}

// Removes a widget's text until restored; empty when the widget shows none.
std::function<void()> blankText(QWidget* widget) {
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    const QString text = label->text();
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    const QString shown = rich ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    if (shown.trimmed().isEmpty() || !label->pixmap().isNull()) return {};
    label->setText(QString());
    return [label, text] { label->setText(text); };
  }
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    const QString text = button->text();
    if (text.trimmed().isEmpty()) return {};
    button->setText(QString());
    return [button, text] { button->setText(text); };
  }
  if (auto* line = qobject_cast<QLineEdit*>(widget)) {
    // Without its placeholder, which would show in the text's place.
    const QString text = line->text(), placeholder = line->placeholderText();
    if (text.trimmed().isEmpty()) return {};
    const QSignalBlocker blocker(line);
    line->setPlaceholderText(QString());
    line->setText(QString());
    return [line, text, placeholder] {
      const QSignalBlocker restoring(line);
      line->setText(text);
      line->setPlaceholderText(placeholder);
    };
  }
  QTextDocument* document = nullptr;
  if (auto* edit = qobject_cast<QTextEdit*>(widget)) document = edit->document();
  if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) document = edit->document();
  if (document && !document->toPlainText().trimmed().isEmpty()) {
    auto content = std::make_shared<QTextDocumentFragment>(document);
    const QSignalBlocker blocker(document);
    const QSignalBlocker widgetBlocker(widget);
    document->clear();
    return [widget, document, content] {
      const QSignalBlocker restoring(document);
      const QSignalBlocker widgetRestoring(widget);
      QTextCursor(document).insertFragment(*content);
    };
  }
  return {};
}

bool isLargeText(const QWidget* widget) {
  const QFontInfo info(widget->font());
  const double points = info.pixelSize() * 72.0 / 96.0;
  return points >= 18.0 || (points >= 14.0 && info.weight() >= QFont::Bold);
}

int colourDistance(QRgb first, QRgb second) {
  return std::abs(qRed(first) - qRed(second)) + std::abs(qGreen(first) - qGreen(second)) +
         std::abs(qBlue(first) - qBlue(second));
}

// The text's colour is the purest text pixel (the one that contrasts most
// with what lies under it); the contrast is the weakest of that colour
// against what lies under each pixel drawn in it, so text running over a
// gradient counts where the gradient is worst.
double textContrast(QWidget& window, QWidget* widget, bool& drawsText) {
  const QRect area = areaOf(widget, window, 0);
  // A button's icon moves into the text's place once the text goes: both
  // grabs go without it.
  auto* button = qobject_cast<QAbstractButton*>(widget);
  const QIcon icon = button ? button->icon() : QIcon();
  // An icon-only tool button shows no text (unless it lacks the icon).
  if (auto* tool = qobject_cast<QToolButton*>(widget);
      tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !icon.isNull()) {
    drawsText = false;
    return 0;
  }
  if (!icon.isNull()) button->setIcon(QIcon());
  const QImage withText = grabArea(window, area);
  const std::function<void()> restore = blankText(widget);
  drawsText = static_cast<bool>(restore);
  const QImage without = restore ? grabArea(window, area) : QImage();
  if (restore) restore();
  if (!icon.isNull()) button->setIcon(icon);
  if (!restore) return 0;
  double best = 1.0;
  QRgb ink = 0;
  for (int y = 0; y < withText.height(); ++y)
    for (int x = 0; x < withText.width(); ++x) {
      const QRgb text = withText.pixel(x, y), under = without.pixel(x, y);
      if (text == under) continue;
      const double ratio = contrastRatio(QColor(text), QColor(under));
      if (ratio > best) {
        best = ratio;
        ink = text;
      }
    }
  if (best == 1.0) return best;
  double worst = best;
  for (int y = 0; y < withText.height(); ++y)
    for (int x = 0; x < withText.width(); ++x) {
      const QRgb text = withText.pixel(x, y), under = without.pixel(x, y);
      // Ink over ink is an icon that moved into the text's place.
      if (text != under && colourDistance(text, ink) <= kInkTolerance && colourDistance(under, ink) > kInkTolerance)
        worst = std::min(worst, contrastRatio(QColor(ink), QColor(under)));
    }
  return worst;
}

// How long the walk waits for the application to catch up (focus to move,
// the ring to follow, an animation to end) before it reports what it sees.
constexpr int kSettleMilliseconds = 5000;

// Processes events until no finite animation of the window runs, so a
// fade or a rise does not draw over the grabs. False when one still runs.
bool waitForAnimations(QWidget& window) {
  return QTest::qWaitFor(
      [&] {
        for (const QAbstractAnimation* animation : window.findChildren<QAbstractAnimation*>())
          if (animation->state() == QAbstractAnimation::Running && animation->totalDuration() >= 0) return false;
        return true;
      },
      kSettleMilliseconds);
}

// Processes events until the application's focus ring covers `widget`, or
// until it leaves it when `covering` is false (focus may move on to another
// control): the ring follows focus changes, which the window sees only while
// active. False when it never gets there.
bool waitForRing(QWidget& window, const KeyboardAccess& access, QWidget* widget, bool covering) {
  return QTest::qWaitFor(
      [&] {
        if (!window.isActiveWindow()) QApplication::setActiveWindow(&window);
        const FocusRing* ring = access.ring();
        const bool covers = ring && ring->target() == widget && ring->isVisible();
        return covering ? widget->hasFocus() && covers : !widget->hasFocus() && !covers;
      },
      kSettleMilliseconds);
}

std::vector<QWidget*> tabChain(QWidget& window, std::vector<std::string>& stuck) {
  std::vector<QWidget*> chain;
  if (!QApplication::focusWidget() || QApplication::focusWidget()->window() != &window)
    QTest::keyClick(&window, Qt::Key_Tab);
  QSet<QWidget*> seen;
  for (int press = 0; press < kMaxTabPresses; ++press) {
    QWidget* focused = QApplication::focusWidget();
    if (!focused || seen.contains(focused)) break;
    seen.insert(focused);
    chain.push_back(focused);
    QTest::keyClick(focused, Qt::Key_Tab);
    if (QApplication::focusWidget() == focused) {
      // A lone stop keeps focus; an editor that eats Tab traps it.
      if (qobject_cast<QTextEdit*>(focused) || qobject_cast<QPlainTextEdit*>(focused))
        stuck.push_back("Tab stays in " + nameOf(focused));
      break;
    }
  }
  return chain;
}

}  // namespace

std::string themeName(Theme theme) { return theme == Theme::light ? "Light" : "Dark"; }

QPalette paletteFor(Theme theme) {
  if (theme == Theme::light) return QApplication::style()->standardPalette();
  QPalette dark;
  const QColor window(0x2B, 0x2B, 0x2B), base(0x1E, 0x1E, 0x1E), button(0x3A, 0x3A, 0x3A);
  const QColor text(0xF2, 0xF2, 0xF2), dim(0x9A, 0x9A, 0x9A);
  dark.setColor(QPalette::Window, window);
  dark.setColor(QPalette::WindowText, text);
  dark.setColor(QPalette::Base, base);
  dark.setColor(QPalette::AlternateBase, window);
  dark.setColor(QPalette::Text, text);
  dark.setColor(QPalette::Button, button);
  dark.setColor(QPalette::ButtonText, text);
  dark.setColor(QPalette::BrightText, QColor(0xFF, 0x6B, 0x6B));
  dark.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
  dark.setColor(QPalette::HighlightedText, Qt::white);
  dark.setColor(QPalette::Link, QColor(0x8A, 0xB4, 0xF8));
  dark.setColor(QPalette::LinkVisited, QColor(0xC5, 0x8A, 0xF9));
  dark.setColor(QPalette::ToolTipBase, base);
  dark.setColor(QPalette::ToolTipText, text);
  dark.setColor(QPalette::PlaceholderText, dim);
  dark.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
  dark.setColor(QPalette::Midlight, QColor(0x44, 0x44, 0x44));
  dark.setColor(QPalette::Mid, QColor(0x30, 0x30, 0x30));
  dark.setColor(QPalette::Dark, QColor(0x20, 0x20, 0x20));
  dark.setColor(QPalette::Shadow, Qt::black);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    dark.setColor(QPalette::Disabled, role, dim);
  return dark;
}

ThemeScope::ThemeScope(Theme theme) : previous_(QApplication::palette()) { QApplication::setPalette(paletteFor(theme)); }
ThemeScope::~ThemeScope() { QApplication::setPalette(previous_); }

double relativeLuminance(const QColor& colour) {
  auto channel = [](double value) {
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double contrastRatio(const QColor& first, const QColor& second) {
  const double a = relativeLuminance(first), b = relativeLuminance(second);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

ScreenFindings walkScreen(QWidget& window) {
  ScreenFindings findings;
  KeyboardAccess access(qApp);
  window.show();
  window.activateWindow();
  QApplication::setActiveWindow(&window);
  if (!QTest::qWaitForWindowActive(&window) || !QTest::qWaitForWindowExposed(&window)) {
    findings.outOfTabChain.push_back("the window never became active");
    return findings;
  }
  waitForAnimations(window);

  std::vector<QWidget*> interactive;
  for (QWidget* widget : window.findChildren<QWidget*>())
    if (isInteractive(widget, window)) interactive.push_back(widget);

  const std::vector<QWidget*> chain = tabChain(window, findings.outOfTabChain);
  const QSet<QWidget*> reached(chain.begin(), chain.end());
  for (QWidget* widget : interactive)
    if (!reached.contains(focusTarget(widget))) findings.outOfTabChain.push_back(nameOf(widget));

  for (QWidget* widget : chain) {
    if (!isShown(widget)) continue;
    const QRect area = areaOf(widget, window, 4);
    widget->clearFocus();
    const bool cleared = waitForRing(window, access, widget, false);
    waitForAnimations(window);
    const QImage unfocused = grabArea(window, area);
    widget->setFocus(Qt::TabFocusReason);
    const bool covered = waitForRing(window, access, widget, true);
    waitForAnimations(window);
    const QImage focused = grabArea(window, area);
    if (!cleared || !covered)
      findings.noVisibleFocus.push_back(nameOf(widget) + (covered ? " (the ring stayed)" : " (the ring never came)"));
    else if (changedPixels(unfocused, focused) < kFocusPixels)
      findings.noVisibleFocus.push_back(nameOf(widget));
  }
  if (QWidget* focused = QApplication::focusWidget()) {
    focused->clearFocus();
    waitForRing(window, access, focused, false);
  }

  // Disabled controls are exempt, as the contrast guideline exempts them.
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    if (!isShown(widget) || !widget->isEnabled()) continue;
    // A selection goes with the text; its colours are the desktop's.
    if (auto* line = qobject_cast<QLineEdit*>(widget)) line->deselect();
    bool drawsText = false;
    const double ratio = textContrast(window, widget, drawsText);
    if (!drawsText) continue;
    const double needed = isLargeText(widget) ? 3.0 : 4.5;
    if (ratio < needed) {
      std::ostringstream line;
      line.precision(2);
      line << std::fixed << nameOf(widget) << ": " << ratio << ":1, needs " << needed << ":1";
      findings.lowContrast.push_back(line.str());
    }
  }
  return findings;
}

std::string describe(const std::vector<std::string>& findings) {
  std::string text;
  for (const std::string& finding : findings) text += "\n  " + finding;
  return text;
}

::testing::AssertionResult walksCleanly(QWidget& window) {
  const ScreenFindings findings = walkScreen(window);
  if (findings.outOfTabChain.empty() && findings.noVisibleFocus.empty() && findings.lowContrast.empty())
    return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure();
  if (!findings.outOfTabChain.empty()) failure << "not reached by Tab:" << describe(findings.outOfTabChain) << "\n";
  if (!findings.noVisibleFocus.empty()) failure << "no visible focus:" << describe(findings.noVisibleFocus) << "\n";
  if (!findings.lowContrast.empty()) failure << "too little contrast:" << describe(findings.lowContrast) << "\n";
  return failure;
}

}  // namespace sayline::testsupport
