#include "common/qt/ScreenWalk.h"

#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

#include "Sayline/Language/InterfaceTranslator.h"
#include "Sayline/Language/LanguageSetting.h"
#include "Sayline/Shell/FocusRing.h"
#include "Sayline/Shell/KeyboardAccess.h"
#include "Sayline/Shell/MainWindow.h"
#include "Sayline/Shell/QuestionView.h"
#include "common/qt/DesktopPalette.h"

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
  if (auto* picker = qobject_cast<const QComboBox*>(widget)) text = picker->currentText();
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

// How much of `widget` the window shows: its rectangle cut by every
// ancestor's, in window coordinates.
QRect clippedArea(const QWidget* widget, const QWidget& window) {
  QRect area(widget->mapTo(&window, QPoint(0, 0)), widget->size());
  for (const QWidget* up = widget->parentWidget(); up && up != &window; up = up->parentWidget())
    area &= QRect(up->mapTo(&window, QPoint(0, 0)), up->size());
  return area & window.rect();
}

// Shown on screen, though maybe under its own children (a scroll area under
// its viewport).
bool isShown(const QWidget* widget) {
  return widget->isVisible() && !clippedArea(widget, *widget->window()).isEmpty();
}

bool isInteractive(const QWidget* widget, const QWidget& window) {
  if (!isShown(widget) || !widget->isEnabled() || widget->isWindow()) return false;
  if (widget->testAttribute(Qt::WA_TransparentForMouseEvents) || insideCompound(widget, window)) return false;
  if (qobject_cast<const QScrollBar*>(widget)) return false;
  if (qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QComboBox*>(widget) ||
      qobject_cast<const QTabBar*>(widget) ||
      qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
      qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QAbstractItemView*>(widget))
    return true;
  if (auto* edit = qobject_cast<const QTextEdit*>(widget); edit && !edit->isReadOnly()) return true;
  if (auto* edit = qobject_cast<const QPlainTextEdit*>(widget); edit && !edit->isReadOnly()) return true;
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

// A paint device that draws what a window paints, as a grab does, and notes
// every text drawn on the way, whoever draws it: a label, a button, a tab or
// header drawn by the style, a widget that paints its own text. With texts
// left out it shows what lies under them.
struct DrawnText {
  QString text;
  QFont font;
  QRect area;  // in the window
};

// What a trace leaves out: nothing, the texts, or the pictures (icons).
enum class LeftOut { nothing, texts, pictures };

class TextTracingEngine : public QPaintEngine {
 public:
  TextTracingEngine(QImage& image, LeftOut leftOut, std::vector<DrawnText>& texts, std::vector<QRect>& pictures)
      : QPaintEngine(QPaintEngine::AllFeatures), image_(image), leftOut_(leftOut), texts_(texts), pictures_(pictures) {}

  bool begin(QPaintDevice*) override { return painter_.begin(&image_); }
  bool end() override { return painter_.end(); }
  Type type() const override { return QPaintEngine::User; }

  void updateState(const QPaintEngineState& state) override {
    const QPaintEngine::DirtyFlags dirty = state.state();
    if (dirty & DirtyPen) painter_.setPen(state.pen());
    if (dirty & DirtyBrush) painter_.setBrush(state.brush());
    if (dirty & DirtyBrushOrigin) painter_.setBrushOrigin(state.brushOrigin());
    if (dirty & DirtyFont) painter_.setFont(state.font());
    if (dirty & DirtyBackground) painter_.setBackground(state.backgroundBrush());
    if (dirty & DirtyBackgroundMode) painter_.setBackgroundMode(state.backgroundMode());
    // The transform before the clip: a clip is given in the coordinates of
    // the transform that comes with it.
    if (dirty & DirtyTransform) {
      transform_ = state.transform();
      painter_.setWorldTransform(transform_);
    }
    if (dirty & DirtyClipEnabled) {
      clipEnabled_ = state.isClipEnabled();
      clipChanged_ = true;
    }
    if (dirty & DirtyClipRegion) {
      QPainterPath path;
      path.addRegion(state.clipRegion());
      clipTo(path, state.clipOperation());
    }
    if (dirty & DirtyClipPath) clipTo(state.clipPath(), state.clipOperation());
    if (dirty & DirtyHints) {
      painter_.setRenderHints(painter_.renderHints(), false);
      painter_.setRenderHints(state.renderHints(), true);
    }
    if (dirty & DirtyCompositionMode) painter_.setCompositionMode(state.compositionMode());
    if (dirty & DirtyOpacity) painter_.setOpacity(state.opacity());
  }

  void drawPath(const QPainterPath& path) override { clipped().drawPath(path); }
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    switch (mode) {
      case OddEvenMode:
        clipped().drawPolygon(points, count, Qt::OddEvenFill);
        break;
      case WindingMode:
        clipped().drawPolygon(points, count, Qt::WindingFill);
        break;
      case ConvexMode:
        clipped().drawConvexPolygon(points, count);
        break;
      case PolylineMode:
        clipped().drawPolyline(points, count);
        break;
    }
  }
  void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override {
    QPolygonF polygon;
    for (int i = 0; i < count; ++i) polygon << QPointF(points[i]);
    drawPolygon(polygon.constData(), count, mode);
  }
  void drawRects(const QRectF* rects, int count) override { clipped().drawRects(rects, count); }
  void drawRects(const QRect* rects, int count) override { clipped().drawRects(rects, count); }
  void drawLines(const QLineF* lines, int count) override { clipped().drawLines(lines, count); }
  void drawLines(const QLine* lines, int count) override { clipped().drawLines(lines, count); }
  void drawEllipse(const QRectF& rect) override { clipped().drawEllipse(rect); }
  void drawEllipse(const QRect& rect) override { clipped().drawEllipse(rect); }
  void drawPoints(const QPointF* points, int count) override { clipped().drawPoints(points, count); }
  void drawPoints(const QPoint* points, int count) override { clipped().drawPoints(points, count); }
  void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) override {
    if (notePicture(rect)) clipped().drawPixmap(rect, pixmap, source);
  }
  void drawTiledPixmap(const QRectF& rect, const QPixmap& pixmap, const QPointF& offset) override {
    clipped().drawTiledPixmap(rect, pixmap, offset);
  }
  void drawImage(const QRectF& rect, const QImage& image, const QRectF& source, Qt::ImageConversionFlags flags) override {
    if (notePicture(rect)) clipped().drawImage(rect, image, source, flags);
  }
  void drawTextItem(const QPointF& origin, const QTextItem& item) override {
    const QRectF logical(origin.x(), origin.y() - item.ascent(), item.width(), item.ascent() + item.descent());
    // A pixel either side for antialiasing and slanted glyphs.
    QPainter& painter = clipped();
    QRect area = painter.transform().mapRect(logical).toAlignedRect().adjusted(-2, -1, 2, 1);
    // Only where it can show: another text may lie where a clipped one would.
    if (painter.hasClipping()) area &= painter.transform().mapRect(painter.clipBoundingRect()).toAlignedRect();
    if (!area.isEmpty()) texts_.push_back({item.text(), item.font(), area});
    if (leftOut_ != LeftOut::texts) painter.drawTextItem(origin, item);
  }

 private:
  // Notes where a picture goes; whether to draw it.
  bool notePicture(const QRectF& rect) {
    QPainter& painter = clipped();
    QRect area = painter.transform().mapRect(rect).toAlignedRect();
    if (painter.hasClipping()) area &= painter.transform().mapRect(painter.clipBoundingRect()).toAlignedRect();
    if (!area.isEmpty()) pictures_.push_back(area);
    return leftOut_ != LeftOut::pictures;
  }

  void clipTo(const QPainterPath& path, Qt::ClipOperation operation) {
    const QPainterPath mapped = transform_.map(path);
    if (operation == Qt::NoClip)
      clip_.reset();
    else if (operation == Qt::ReplaceClip || !clip_)
      clip_ = mapped;
    else
      clip_ = clip_->intersected(mapped);
    clipChanged_ = true;
  }

  // The painter, clipped to the clip the widget set and to the system clip
  // (the part of the window the widget being drawn may paint), both in the
  // image's coordinates.
  QPainter& clipped() {
    const QRegion system = systemClip();
    if (!clipChanged_ && system == appliedSystemClip_) return painter_;
    clipChanged_ = false;
    appliedSystemClip_ = system;
    std::optional<QPainterPath> effective;
    if (clipEnabled_ && clip_) effective = *clip_;
    if (!system.isEmpty()) {
      QPainterPath systemPath;
      systemPath.addRegion(system);
      effective = effective ? effective->intersected(systemPath) : systemPath;
    }
    painter_.setWorldTransform(QTransform());
    if (effective)
      painter_.setClipPath(*effective);
    else
      painter_.setClipping(false);
    painter_.setWorldTransform(transform_);
    return painter_;
  }

  QImage& image_;
  LeftOut leftOut_;
  std::vector<DrawnText>& texts_;
  std::vector<QRect>& pictures_;
  QPainter painter_;
  QTransform transform_;
  bool clipEnabled_ = false;
  std::optional<QPainterPath> clip_;
  bool clipChanged_ = true;
  QRegion appliedSystemClip_;
};

class TextTracingDevice : public QPaintDevice {
 public:
  TextTracingDevice(const QWidget& window, LeftOut leftOut)
      : window_(window), image_(window.size(), QImage::Format_RGB32), engine_(image_, leftOut, texts_, pictures_) {
    image_.fill(window.palette().color(window.backgroundRole()));
  }
  ~TextTracingDevice() override = default;

  QPaintEngine* paintEngine() const override { return &engine_; }
  const QImage& image() const { return image_; }
  const std::vector<DrawnText>& texts() const { return texts_; }
  const std::vector<QRect>& pictures() const { return pictures_; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
        return image_.width();
      case PdmHeight:
        return image_.height();
      case PdmWidthMM:
        return window_.widthMM();
      case PdmHeightMM:
        return window_.heightMM();
      case PdmNumColors:
        return 0;
      case PdmDepth:
        return 32;
      case PdmDpiX:
        return window_.logicalDpiX();
      case PdmDpiY:
        return window_.logicalDpiY();
      case PdmPhysicalDpiX:
        return window_.physicalDpiX();
      case PdmPhysicalDpiY:
        return window_.physicalDpiY();
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
      default:
        return 0;
    }
  }

 private:
  const QWidget& window_;
  QImage image_;
  std::vector<DrawnText> texts_;
  std::vector<QRect> pictures_;
  mutable TextTracingEngine engine_;
};

// The window drawn whole (with where each text and picture went), without
// its texts and without its pictures.
struct TracedWindow {
  QImage whole;
  QImage withoutTexts;
  QImage withoutPictures;
  std::vector<DrawnText> texts;
  std::vector<QRect> pictures;
};

TracedWindow traceTexts(QWidget& window) {
  TextTracingDevice whole(window, LeftOut::nothing), withoutTexts(window, LeftOut::texts),
      withoutPictures(window, LeftOut::pictures);
  const auto flags = QWidget::DrawWindowBackground | QWidget::DrawChildren;
  for (TextTracingDevice* device : {&whole, &withoutTexts, &withoutPictures})
    window.render(device, QPoint(), QRegion(), flags);
  return {whole.image(), withoutTexts.image(), withoutPictures.image(), whole.texts(), whole.pictures()};
}

bool isLargeText(const QFont& font, const QWidget& window) {
  const double pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * window.logicalDpiY() / 72.0;
  const double points = pixels * 72.0 / 96.0;
  return points >= 18.0 || (points >= 14.0 && font.weight() >= QFont::Bold);
}

int colourDistance(QRgb first, QRgb second) {
  return std::abs(qRed(first) - qRed(second)) + std::abs(qGreen(first) - qGreen(second)) +
         std::abs(qBlue(first) - qBlue(second));
}

// The colour of a text (or an icon) is the purest pixel `drawn` has in its
// area where `under` (the window without it) differs: the one that contrasts
// most with what lies under it. The contrast is the weakest of that colour
// against what lies under each pixel drawn in it, so text running over a
// gradient counts where the gradient is worst. Zero when it shows nowhere
// (clipped, covered, transparent).
double inkContrast(const QImage& drawn, const QImage& under, const QRect& inkArea) {
  const QRect area = inkArea & drawn.rect();
  double best = 0;
  QRgb ink = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb text = drawn.pixel(x, y), ground = under.pixel(x, y);
      if (text == ground) continue;
      const double ratio = contrastRatio(QColor(text), QColor(ground));
      if (ratio > best) {
        best = ratio;
        ink = text;
      }
    }
  if (best <= 1.0) return best;
  double worst = best;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb text = drawn.pixel(x, y), ground = under.pixel(x, y);
      // Ink over ink is another text close by, not this one's ground.
      if (text != ground && colourDistance(text, ink) <= kInkTolerance && colourDistance(ground, ink) > kInkTolerance)
        worst = std::min(worst, contrastRatio(QColor(ink), QColor(ground)));
    }
  return worst;
}

// Whether a picture of `size` drawn over `widget` is an icon that carries
// meaning: the icon of a button or a tab, or a label's small picture. The
// style's own small marks (arrows, check marks) are no such picture.
bool isIcon(const QWidget* widget, const QSize& size) {
  QSize iconSize;
  if (auto* button = qobject_cast<const QAbstractButton*>(widget); button && !button->icon().isNull())
    iconSize = button->iconSize();
  else if (auto* tabs = qobject_cast<const QTabBar*>(widget))
    iconSize = tabs->iconSize();
  else if (auto* label = qobject_cast<const QLabel*>(widget); label && !label->pixmap().isNull())
    iconSize = QSize(64, 64);
  if (!iconSize.isValid()) return false;
  return std::max(size.width(), size.height()) >= 10 && size.width() <= iconSize.width() + 2 &&
         size.height() <= iconSize.height() + 2;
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

// Why a focused control cannot be seen, or empty when it shows whole: cut
// off by a scrolled view or the window's edge, or covered by another widget.
// A control larger than its view shows as much of itself as fits.
std::string hiddenBecause(const QWidget* widget, const QWidget& window) {
  const QRect whole(widget->mapTo(&window, QPoint(0, 0)), widget->size());
  const QRect shown = clippedArea(widget, window);
  int roomWide = window.width(), roomHigh = window.height();
  for (const QWidget* up = widget->parentWidget(); up && up != &window; up = up->parentWidget()) {
    roomWide = std::min(roomWide, up->width());
    roomHigh = std::min(roomHigh, up->height());
  }
  if (shown.width() < std::min(whole.width(), roomWide) - 1 || shown.height() < std::min(whole.height(), roomHigh) - 1)
    return "cut off by its view";
  const QRect inner = shown.adjusted(3, 3, -3, -3);
  for (const QPoint point : {inner.center(), inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()}) {
    const QWidget* hit = window.childAt(point);
    if (hit && hit != widget && !widget->isAncestorOf(hit)) return "covered by " + nameOf(hit);
  }
  return {};
}

// Whether a widget that takes focus is a control: one the walk counts as
// interactive, a part of one (the editor of a spin box), or the focus proxy
// of one.
bool isControl(QWidget* focused, const QWidget& window, const std::vector<QWidget*>& interactive) {
  if (isInteractive(focused, window) || insideCompound(focused, window)) return true;
  // A scrolled view is one when the keyboard can scroll it and nothing in it
  // would bring its content into view by taking focus.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(focused)) {
    const bool scrolls = area->verticalScrollBar()->maximum() > 0 || area->horizontalScrollBar()->maximum() > 0;
    const QList<QWidget*> inside = area->findChildren<QWidget*>();
    return scrolls && std::none_of(inside.begin(), inside.end(), [](QWidget* child) {
             return child->isVisible() && (child->focusPolicy() & Qt::TabFocus) && child->isEnabled();
           });
  }
  return std::any_of(interactive.begin(), interactive.end(),
                     [focused](QWidget* widget) { return focusTarget(widget) == focused; });
}

// Tab stops once on a group of exclusive options, on the chosen one; the
// arrow keys move within the group. An option counts as reached when another
// of its group is.
bool reachedThroughItsGroup(QWidget* widget, const QSet<QWidget*>& reached) {
  auto* option = qobject_cast<QRadioButton*>(widget);
  if (!option) return false;
  QList<QAbstractButton*> group;
  if (option->group() && option->group()->exclusive()) {
    group = option->group()->buttons();
  } else if (option->autoExclusive() && option->parentWidget()) {
    for (QRadioButton* other : option->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
      if (other->autoExclusive()) group << other;
  }
  return std::any_of(group.begin(), group.end(), [&](QAbstractButton* other) {
    return other != option && reached.contains(focusTarget(other));
  });
}

// Presses Tab until focus comes back round; on every stop, the focused
// widget must be a control and must show whole (the screen scrolls it into
// view).
std::vector<QWidget*> tabChain(QWidget& window, const std::vector<QWidget*>& interactive, ScreenFindings& findings) {
  std::vector<QWidget*> chain;
  if (!QApplication::focusWidget() || QApplication::focusWidget()->window() != &window)
    QTest::keyClick(&window, Qt::Key_Tab);
  QSet<QWidget*> seen;
  for (int press = 0; press < kMaxTabPresses; ++press) {
    QWidget* focused = QApplication::focusWidget();
    if (!focused || seen.contains(focused)) break;
    seen.insert(focused);
    chain.push_back(focused);
    waitForAnimations(window);
    if (!isControl(focused, window, interactive)) findings.focusOnNonControl.push_back(nameOf(focused));
    if (const std::string why = hiddenBecause(focused, window); !why.empty())
      findings.hiddenWhenFocused.push_back(nameOf(focused) + " (" + why + ")");
    QTest::keyClick(focused, Qt::Key_Tab);
    if (QApplication::focusWidget() == focused) {
      // A lone stop keeps focus; an editor that eats Tab traps it.
      if (qobject_cast<QTextEdit*>(focused) || qobject_cast<QPlainTextEdit*>(focused))
        findings.outOfTabChain.push_back("Tab stays in " + nameOf(focused));
      break;
    }
  }
  return chain;
}

// Every text of `traced` (a drawing of `window`) against what lies under it:
// 4.5:1, 3:1 for large text. Findings name the widget under the text, after
// `where` when given.
void measureTexts(QWidget& window, const TracedWindow& traced, const std::string& where,
                  std::vector<std::string>& lowContrast) {
  QSet<QString> reported;
  for (const DrawnText& text : traced.texts) {
    // Pictographs (an emoji in its own colours) are no text to read.
    if (std::none_of(text.text.begin(), text.text.end(), [](QChar c) { return c.isLetterOrNumber(); })) continue;
    const double ratio = inkContrast(traced.whole, traced.withoutTexts, text.area);
    if (ratio == 0) continue;
    QWidget* widget = window.childAt(text.area.center());
    if (!widget) widget = &window;
    // Disabled controls are exempt, as the contrast guideline exempts them.
    if (!widget->isEnabled()) continue;
    const double needed = isLargeText(text.font, window) ? 3.0 : 4.5;
    if (ratio >= needed) continue;
    std::ostringstream line;
    line.precision(2);
    QString shown = text.text.simplified();
    if (shown.size() > 40) shown = shown.left(40) + QStringLiteral("…");
    line << std::fixed << where << nameOf(widget) << " text \"" << shown.toStdString() << "\": " << ratio
         << ":1, needs " << needed << ":1";
    const QString finding = QString::fromStdString(line.str());
    if (reported.contains(finding)) continue;
    reported.insert(finding);
    lowContrast.push_back(line.str());
  }
}

// How far the row at `index` of `view` (a drop-down list) stands out as
// the current one: the row drawn current and drawn while another row is
// current, the strongest contrast between the two drawings pixel by pixel
// (a frame, a fill or a text colour: whatever marks it). 3:1, as other
// marks that carry meaning. Zero when the list has no other row.
double currentRowContrast(QAbstractItemView& view, const QModelIndex& index) {
  const QAbstractItemModel* model = view.model();
  QModelIndex other;
  for (int row = 0; row < model->rowCount(view.rootIndex()) && !other.isValid(); ++row)
    if (row != index.row()) other = model->index(row, index.column(), view.rootIndex());
  if (!other.isValid()) return 0;
  QWidget* list = view.window();
  const QRect row(view.viewport()->mapTo(list, view.visualRect(index).topLeft()), view.visualRect(index).size());
  const QModelIndex was = view.currentIndex();
  view.setCurrentIndex(index);
  const QImage current = grabArea(*list, row & list->rect());
  view.setCurrentIndex(other);
  const QImage elsewhere = grabArea(*list, row & list->rect());
  view.setCurrentIndex(was);
  double best = 1.0;
  for (int y = 0; y < current.height() && y < elsewhere.height(); ++y)
    for (int x = 0; x < current.width() && x < elsewhere.width(); ++x)
      best = std::max(best, contrastRatio(QColor(current.pixel(x, y)), QColor(elsewhere.pixel(x, y))));
  return best;
}

// Opens each drop-down list of `window` in turn and reads its items on the
// list's own background (a popup window, which the desktop may draw dark),
// and the mark of its current item against the same row unmarked.
void measureDropDownLists(QWidget& window, std::vector<std::string>& lowContrast) {
  for (QComboBox* picker : window.findChildren<QComboBox*>()) {
    if (!isShown(picker) || !picker->isEnabled() || picker->count() == 0) continue;
    picker->showPopup();
    QWidget* list = picker->view()->window();
    if (list == &window || !QTest::qWaitForWindowExposed(list)) {
      lowContrast.push_back(nameOf(picker) + ": its drop-down list never opened");
      picker->hidePopup();
      continue;
    }
    waitForAnimations(*list);
    const std::string where = "the drop-down list of " + nameOf(picker) + ": ";
    measureTexts(*list, traceTexts(*list), where, lowContrast);
    QModelIndex current = picker->view()->currentIndex();
    if (!current.isValid()) current = picker->model()->index(0, picker->modelColumn(), picker->rootModelIndex());
    const double marked = currentRowContrast(*picker->view(), current);
    if (marked != 0 && marked < 3.0) {
      std::ostringstream line;
      line.precision(2);
      line << std::fixed << where << "its current item stands out at " << marked << ":1, needs 3.00:1";
      lowContrast.push_back(line.str());
    }
    picker->hidePopup();
    if (!QTest::qWaitFor([list] { return !list->isVisible(); }, kSettleMilliseconds))
      lowContrast.push_back(nameOf(picker) + ": its drop-down list never closed");
  }
}

// The colour most pixels of `image` have, those inside `leaveOut` aside.
QRgb commonestColour(const QImage& image, const QRect& leaveOut = QRect()) {
  QHash<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (!leaveOut.contains(x, y)) ++counts[image.pixel(x, y)];
  QRgb commonest = 0;
  int most = -1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > most) {
      most = it.value();
      commonest = it.key();
    }
  return commonest;
}

// How far around an indicator the walk looks for what lies beside it.
constexpr int kBesideIndicator = 3;

// How far an unchecked indicator stands out from what lies beside it:
// `unchecked` shows the indicator at `indicator` and kBesideIndicator pixels
// around it; the colour most of those surrounding pixels have is measured
// against the indicator's pixel that differs most from it (its outline, or
// its fill where that is what marks the box).
double outlineContrast(const QImage& unchecked, const QRect& indicator) {
  const QRgb beside = commonestColour(unchecked, indicator);
  double best = 1.0;
  for (int y = indicator.top(); y <= indicator.bottom(); ++y)
    for (int x = indicator.left(); x <= indicator.right(); ++x)
      best = std::max(best, contrastRatio(QColor(unchecked.pixel(x, y)), QColor(beside)));
  return best;
}

// Draws each check box and radio button of `window` unchecked and checked
// (without telling the screen) and measures the mark against its box: the
// box is the colour most of the checked indicator shows, the mark the pixel
// checking changed that stands out most from it. 3:1, as for other graphics
// that carry meaning; a radio button that looks the same either way fails.
// The unchecked indicator must stand out from what lies beside it at 3:1
// too: its outline is all that shows where the control is.
void measureCheckMarks(QWidget& window, std::vector<std::string>& lowContrast) {
  for (QAbstractButton* box : window.findChildren<QAbstractButton*>()) {
    const bool radio = qobject_cast<QRadioButton*>(box);
    if (!radio && !qobject_cast<QCheckBox*>(box)) continue;
    if (!isShown(box) || !box->isEnabled()) continue;
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator = box->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, box);
    const QRect area = QRect(box->mapTo(&window, indicator.topLeft()), indicator.size()) & clippedArea(box, window);
    if (area.isEmpty()) continue;
    const bool wasChecked = box->isChecked();
    // A radio button of an exclusive group cannot be unchecked by itself.
    QButtonGroup* group = box->group();
    const bool exclusive = group && group->exclusive();
    if (exclusive) group->setExclusive(false);
    const bool autoExclusive = box->autoExclusive();
    box->setAutoExclusive(false);
    const QRect beside =
        area.adjusted(-kBesideIndicator, -kBesideIndicator, kBesideIndicator, kBesideIndicator) & window.rect();
    const QRect inBeside = area.translated(-beside.topLeft());
    QImage uncheckedBeside, unchecked, checked;
    {
      const QSignalBlocker quiet(box);
      box->setChecked(false);
      uncheckedBeside = grabArea(window, beside);
      unchecked = uncheckedBeside.copy(inBeside);
      box->setChecked(true);
      checked = grabArea(window, area);
      box->setChecked(wasChecked);
    }
    box->setAutoExclusive(autoExclusive);
    if (exclusive) group->setExclusive(true);
    const double outline = outlineContrast(uncheckedBeside, inBeside);
    if (outline < 3.0) {
      std::ostringstream line;
      line.precision(2);
      line << std::fixed << nameOf(box) << (radio ? " unselected ring: " : " unchecked outline: ") << outline
           << ":1 against " << QColor(commonestColour(uncheckedBeside, inBeside)).name().toStdString()
           << " beside it, needs 3.00:1";
      lowContrast.push_back(line.str());
    }
    const QRgb fill = commonestColour(checked);
    double best = 1.0;
    for (int y = 0; y < checked.height(); ++y)
      for (int x = 0; x < checked.width(); ++x)
        if (checked.pixel(x, y) != unchecked.pixel(x, y))
          best = std::max(best, contrastRatio(QColor(checked.pixel(x, y)), QColor(fill)));
    if (best >= 3.0) continue;
    std::ostringstream line;
    line.precision(2);
    line << std::fixed << nameOf(box) << (radio ? " selection dot: " : " check mark: ") << best
         << ":1 against its box " << QColor(fill).name().toStdString() << ", needs 3.00:1";
    lowContrast.push_back(line.str());
  }
}

// Icons that carry meaning read at 3:1, as other graphics do.
void measureIcons(QWidget& window, const TracedWindow& traced, const std::string& where,
                  std::vector<std::string>& lowContrast) {
  for (const QRect& picture : traced.pictures) {
    QWidget* widget = window.childAt(picture.center());
    if (!widget || !widget->isEnabled() || !isIcon(widget, picture.size())) continue;
    const double ratio = inkContrast(traced.whole, traced.withoutPictures, picture);
    if (ratio == 0 || ratio >= 3.0) continue;
    std::ostringstream line;
    line.precision(2);
    line << std::fixed << where << nameOf(widget) << " icon: " << ratio << ":1, needs 3.00:1";
    if (std::find(lowContrast.begin(), lowContrast.end(), line.str()) == lowContrast.end())
      lowContrast.push_back(line.str());
  }
}

// The window `open` brought up: a visible top-level widget that was not
// shown before (a tooltip or a popup list is none). Null when none came.
QWidget* newWindow(const QSet<QWidget*>& before) {
  QWidget* found = nullptr;
  const bool came = QTest::qWaitFor(
      [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
          if (!widget->isVisible() || before.contains(widget)) continue;
          if (widget->windowType() == Qt::ToolTip || widget->windowType() == Qt::Popup) continue;
          found = widget;
          return true;
        }
        return false;
      },
      kSettleMilliseconds);
  return came ? found : nullptr;
}

// Opens each dialog, reads its texts, icons and marks on its own window and
// its texts for room, and closes it again.
void measureDialogs(const std::vector<DialogOpener>& dialogs, ScreenFindings& findings) {
  for (const DialogOpener& dialog : dialogs) {
    QSet<QWidget*> before;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (widget->isVisible()) before.insert(widget);
    dialog.open();
    QPointer<QWidget> box = newWindow(before);
    if (!box) {
      findings.lowContrast.push_back("the " + dialog.name + ": no window opened");
      continue;
    }
    if (!QTest::qWaitForWindowExposed(box)) {
      findings.lowContrast.push_back("the " + dialog.name + ": its window never showed");
      box->close();
      continue;
    }
    waitForAnimations(*box);
    const std::string where = "the " + dialog.name + ": ";
    const TracedWindow traced = traceTexts(*box);
    measureTexts(*box, traced, where, findings.lowContrast);
    measureIcons(*box, traced, where, findings.lowContrast);
    measureCheckMarks(*box, findings.lowContrast);
    for (const std::string& cut : clippedTexts(*box)) findings.clippedText.push_back(where + cut);
    box->close();
    if (box && box->isVisible()) box->hide();
    if (!QTest::qWaitFor([&] { return !box || !box->isVisible(); }, kSettleMilliseconds))
      findings.lowContrast.push_back("the " + dialog.name + ": it never closed");
  }
}

}  // namespace

std::string themeName(Theme theme) {
  return theme == Theme::light ? "Light" : theme == Theme::dark ? "Dark" : "Desktop";
}

std::vector<Theme> walkThemes() {
  if (desktopUnderTest().empty()) return {Theme::light, Theme::dark};
  return {Theme::light, Theme::dark, Theme::desktop};
}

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

ThemeScope::ThemeScope(Theme theme) : previous_(QApplication::palette()) {
  if (theme != Theme::desktop) {
    QApplication::setPalette(paletteFor(theme));
    return;
  }
  const QColor window = QApplication::palette().color(QPalette::Window);
  if (window.lightness() >= 128)
    ADD_FAILURE() << desktopUnderTest() << ": Qt received a light window colour, " << window.name().toStdString()
                  << ", not the desktop's dark one";
}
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

ScreenFindings walkScreen(QWidget& window, const std::vector<DialogOpener>& dialogs) {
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

  const std::vector<QWidget*> chain = tabChain(window, interactive, findings);
  const QSet<QWidget*> reached(chain.begin(), chain.end());
  for (QWidget* widget : interactive)
    if (!reached.contains(focusTarget(widget)) && !reachedThroughItsGroup(widget, reached))
      findings.outOfTabChain.push_back(nameOf(widget));

  for (QWidget* widget : chain) {
    if (!isShown(widget)) continue;
    // Focused first, so a scrolled view brings it into view before the grabs.
    widget->setFocus(Qt::TabFocusReason);
    waitForRing(window, access, widget, true);
    waitForAnimations(window);
    const QRect area = areaOf(widget, window, 4);
    widget->clearFocus();
    const bool cleared = waitForRing(window, access, widget, false);
    waitForAnimations(window);
    const QImage unfocused = grabArea(window, area);
    widget->setFocus(Qt::TabFocusReason);
    const bool covered = waitForRing(window, access, widget, true);
    waitForAnimations(window);
    const QImage focused = grabArea(window, area);
    if (!cleared || !covered) {
      findings.noVisibleFocus.push_back(nameOf(widget) + (covered ? " (the ring stayed)" : " (the ring never came)"));
      continue;
    }
    if (changedPixels(unfocused, focused) < kFocusPixels) findings.noVisibleFocus.push_back(nameOf(widget));
    // Without the ring, the focused control looks as it does unfocused. A
    // field (a spin box's too) shows its caret and selects its text, and a
    // dialog's button becomes the default one: states, not marks of focus.
    if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QTextEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget) ||
        qobject_cast<QAbstractSpinBox*>(widget))
      continue;
    if (auto* push = qobject_cast<QPushButton*>(widget); push && push->autoDefault()) continue;
    FocusRing* ring = access.ring();
    ring->hide();
    const QImage withoutRing = grabArea(window, area);
    ring->show();
    if (changedPixels(unfocused, withoutRing) >= kFocusPixels) findings.secondFocusMark.push_back(nameOf(widget));
  }
  if (QWidget* focused = QApplication::focusWidget()) {
    focused->clearFocus();
    waitForRing(window, access, focused, false);
  }

  // A selection goes with the text; its colours are the desktop's.
  for (QLineEdit* line : window.findChildren<QLineEdit*>()) line->deselect();
  const TracedWindow traced = traceTexts(window);
  measureTexts(window, traced, {}, findings.lowContrast);
  measureIcons(window, traced, {}, findings.lowContrast);
  measureDropDownLists(window, findings.lowContrast);
  measureCheckMarks(window, findings.lowContrast);
  findings.clippedText = clippedTexts(window);
  measureDialogs(dialogs, findings);
  return findings;
}

namespace {

// What a line of text takes: its advance, and the height of its ink (every
// glyph, fallback fonts' too), which must not be cut even where a taller
// fallback font makes the line box higher than the widget.
QSize inkOf(const QString& text, const QFont& font) {
  const QFontMetrics metrics(font);
  return {metrics.horizontalAdvance(text), metrics.tightBoundingRect(text).height()};
}

// Where the style lays out a button's text (inside its frame and padding),
// and what the text and its icon take.
std::pair<QRect, QSize> buttonText(const QAbstractButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  option.icon = button->icon();
  option.iconSize = button->iconSize();
  QStyle::SubElement element = QStyle::SE_PushButtonContents;
  if (qobject_cast<const QCheckBox*>(button)) element = QStyle::SE_CheckBoxContents;
  if (qobject_cast<const QRadioButton*>(button)) element = QStyle::SE_RadioButtonContents;
  if (auto* push = qobject_cast<const QPushButton*>(button); push && push->isFlat())
    option.features |= QStyleOptionButton::Flat;
  const QRect contents = button->style()->subElementRect(element, &option, button);
  QSize needed = inkOf(QString(button->text()).remove(QLatin1Char('&')), button->font());
  if (!button->icon().isNull() && element == QStyle::SE_PushButtonContents)
    needed.rwidth() += button->iconSize().width() + 4;
  return {contents, needed};
}

}  // namespace

std::vector<std::string> clippedTexts(const QWidget& window) {
  std::vector<std::string> found;
  QList<const QWidget*> widgets{&window};
  for (const QWidget* child : window.findChildren<QWidget*>()) widgets.append(child);
  for (const QWidget* widget : widgets) {
    if (!widget->isVisible()) continue;
    QSize has = widget->size();
    QSize needed;
    if (auto* label = qobject_cast<const QLabel*>(widget)) {
      const QString text = label->text();
      if (text.trimmed().isEmpty()) continue;
      if (label->wordWrap()) {
        // Wrapped lines need the height they take at this width, and the
        // widest piece that cannot wrap (a word; with CJK text, a character)
        // must fit its width.
        needed = QSize(label->minimumSizeHint().width(), label->heightForWidth(label->width()));
      } else if (label->textFormat() != Qt::RichText && !Qt::mightBeRichText(text) && !text.contains(QLatin1Char('\n'))) {
        // A label draws its line centred and cut only by its own edges: its
        // margins may take a taller fallback glyph.
        needed = inkOf(text, label->font());
      } else {
        needed = label->sizeHint();
      }
    } else if (auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      if (button->text().trimmed().isEmpty()) continue;
      if (qobject_cast<const QToolButton*>(button)) {
        needed = button->sizeHint();
      } else {
        const auto [contents, text] = buttonText(button);
        has = contents.size();
        needed = text;
      }
    } else {
      continue;
    }
    // A pixel of rounding either way.
    if (has.width() + 1 >= needed.width() && has.height() + 1 >= needed.height()) continue;
    std::ostringstream line;
    line << nameOf(widget) << " has " << has.width() << "x" << has.height() << " for its text, which needs "
         << needed.width() << "x" << needed.height();
    found.push_back(line.str());
  }
  return found;
}

InMainWindow::InMainWindow(QWidget& screen, const AppEnvironment& environment, QSize size)
    : screen_(&screen), window_(std::make_unique<MainWindow>(environment, [] {}, [] {})) {
  QuestionView* root = window_->rootView();
  // Shown as after its appear animation, on the organizer's page, whose
  // stack holds the stream screen as the application's navigator puts it.
  root->state().setAnimateView();
  root->setAppearProgress(1.0);
  auto* pages = root->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
  auto* organizer = root->organizerScreen();
  auto* organizerPages = organizer->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
  pages->setCurrentWidget(organizer);
  organizerPages->addWidget(&screen);
  organizerPages->setCurrentWidget(&screen);
  window_->resize(size);
}

InMainWindow::~InMainWindow() {
  if (!screen_) return;
  screen_->hide();
  screen_->setParent(nullptr);
}

QSize wholeScreenSize() { return {MainWindow::minimumWidth, 1600}; }

QSize minimumScreenSize() { return {MainWindow::minimumWidth, MainWindow::minimumHeight - 30}; }

::testing::AssertionResult textsFitInEveryLanguage(QWidget& window, std::optional<QSize> size) {
  if (size) window.resize(*size);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return ::testing::AssertionFailure() << "the window never showed";
  LanguageSetting setting;
  InterfaceTranslator translator(setting);
  std::vector<std::string> cut;
  for (const char* language : {"en", "de", "ja", "ar"}) {
    setting.setLocale(QLocale(QString::fromLatin1(language)));
    // The relayouts after the texts change come in several rounds of events
    // (over 2 s later under the sanitizers on a loaded machine); what is
    // still cut after them is cut.
    if (QTest::qWaitFor([&] { return clippedTexts(window).empty(); }, 10000)) continue;
    for (const std::string& finding : clippedTexts(window)) cut.push_back(std::string(language) + ": " + finding);
  }
  setting.setLocale(QLocale(QStringLiteral("en")));
  QTest::qWait(0);
  if (cut.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "texts cut off:" << describe(cut);
}

std::string describe(const std::vector<std::string>& findings) {
  std::string text;
  for (const std::string& finding : findings) text += "\n  " + finding;
  return text;
}

::testing::AssertionResult walksCleanly(QWidget& window, const std::vector<DialogOpener>& dialogs) {
  const ScreenFindings findings = walkScreen(window, dialogs);
  if (findings.outOfTabChain.empty() && findings.focusOnNonControl.empty() && findings.hiddenWhenFocused.empty() &&
      findings.noVisibleFocus.empty() && findings.secondFocusMark.empty() && findings.lowContrast.empty() &&
      findings.clippedText.empty())
    return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure();
  if (!findings.outOfTabChain.empty()) failure << "not reached by Tab:" << describe(findings.outOfTabChain) << "\n";
  if (!findings.focusOnNonControl.empty())
    failure << "focus stops that are no control:" << describe(findings.focusOnNonControl) << "\n";
  if (!findings.hiddenWhenFocused.empty())
    failure << "hidden while focused:" << describe(findings.hiddenWhenFocused) << "\n";
  if (!findings.noVisibleFocus.empty()) failure << "no visible focus:" << describe(findings.noVisibleFocus) << "\n";
  if (!findings.secondFocusMark.empty())
    failure << "a focus mark besides the ring:" << describe(findings.secondFocusMark) << "\n";
  if (!findings.lowContrast.empty()) failure << "too little contrast:" << describe(findings.lowContrast) << "\n";
  if (!findings.clippedText.empty()) failure << "texts cut off:" << describe(findings.clippedText) << "\n";
  return failure;
}

}  // namespace sayline::testsupport
