#pragma once
// One walk over a screen's widget tree for keyboard access and legibility,
// shared by the screen tables of every suite of the application:
// - every visible, enabled control is reached by pressing Tab, and Tab stops
//   on controls only;
// - a control that Tab focuses shows whole, not cut off by a scrolled view
//   nor covered by another widget;
// - every control draws differently with focus than without (a grab of the
//   window around it, both ways), and the application's focus ring is the
//   only difference (no second frame, no focused border of its own);
// - every visible text reads against what lies under it, whoever draws it
//   (a label, a button, a tab or a header the style draws, a widget's own
//   painting): the window is drawn with and without its texts, and the
//   contrast of each text's purest pixel against the pixels under it must
//   reach 4.5:1 (3:1 for large text), and so must 3:1 every icon of a
//   button, a tab or a label;
// - every drop-down list, opened, reads the same way on the list's own
//   background (a popup the desktop draws), and its current item stands out
//   at 3:1 from the same row unmarked; every check box's mark and every
//   radio button's dot reaches 3:1 against its box (each drawn checked and
//   unchecked), and each one's outline, unchecked, 3:1 against what lies
//   beside it;
// - every message box or sheet the screen opens (the walk's DialogOpeners)
//   reads the same way on its own window, which the desktop draws;
// - no label or button is smaller than its text needs (clippedTexts).
// The application's KeyboardAccess is installed for the walk, as the
// application installs it.

#include <gtest/gtest.h>

#include <QPalette>
#include <QPointer>
#include <QString>
#include <QSize>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "Sayline/Common/AppEnvironment.h"
#include "Sayline/Shell/MainWindow.h"

namespace sayline::testsupport {

// `desktop`: the palette Qt's platform theme took from the desktop under
// test (common/qt/DesktopPalette.h), left as it came.
enum class Theme { light, dark, desktop };
std::string themeName(Theme theme);

// The themes a suite's walks run in: light and dark, and the desktop's
// where the run tests a desktop's palette.
std::vector<Theme> walkThemes();

// The palette a light or a dark desktop hands the application.
QPalette paletteFor(Theme theme);

// Sets the application palette while it lives; screens built inside it draw
// in that theme. For `desktop` it keeps the palette and checks that the
// desktop's dark one reached Qt.
class ThemeScope {
 public:
  explicit ThemeScope(Theme theme);
  ~ThemeScope();
  ThemeScope(const ThemeScope&) = delete;
  ThemeScope& operator=(const ThemeScope&) = delete;

 private:
  QPalette previous_;
};

// WCAG relative luminance and contrast ratio of opaque colours.
double relativeLuminance(const QColor& colour);
double contrastRatio(const QColor& first, const QColor& second);

struct ScreenFindings {
  std::vector<std::string> outOfTabChain;
  std::vector<std::string> focusOnNonControl;
  std::vector<std::string> hiddenWhenFocused;
  std::vector<std::string> noVisibleFocus;
  std::vector<std::string> secondFocusMark;
  std::vector<std::string> lowContrast;
  std::vector<std::string> clippedText;
};

// The visible labels, buttons, check boxes and links of `window` whose text
// does not fit the rectangle it is drawn in (a wrapped text taller than its
// label, a word wider than it, a line wider or taller than its button), one
// line each.
std::vector<std::string> clippedTexts(const QWidget& window);

// The smallest a screen gets: the main window at its minimum size, less its
// menu bar.
QSize minimumScreenSize();

// Shows `window` (at `size` when given, e.g. minimumScreenSize()) and
// switches the interface language through English, German, Japanese and
// Arabic, so through both layout directions; in each, no text may be cut off.
// The interface is back in English afterwards.
::testing::AssertionResult textsFitInEveryLanguage(QWidget& window, std::optional<QSize> size);

// A message box or sheet a screen opens: `open` makes it appear, as the
// user does (a click on the control that opens it).
struct DialogOpener {
  std::string name;
  std::function<void()> open;
};

// Shows `window` (a top-level widget), activates it and walks it, then opens
// each of `dialogs` in turn, reads it and closes it. The window stays shown
// afterwards.
ScreenFindings walkScreen(QWidget& window, const std::vector<DialogOpener>& dialogs = {});

// The findings, one a line, for a failure message.
std::string describe(const std::vector<std::string>& findings);

// Walks `window` (and `dialogs`) and passes when nothing was found.
::testing::AssertionResult walksCleanly(QWidget& window, const std::vector<DialogOpener>& dialogs = {});

// A screen where the application shows it: on the organizer's page of a
// main window, over the window's own background and under the style sheets
// of the pages around it, which reach the screen and the message boxes it
// opens. The window is `size`; the screen goes back to its owner, hidden
// and without parent, when this ends.
class InMainWindow {
 public:
  InMainWindow(QWidget& screen, const AppEnvironment& environment, QSize size);
  ~InMainWindow();
  InMainWindow(const InMainWindow&) = delete;
  InMainWindow& operator=(const InMainWindow&) = delete;

  MainWindow& window() const { return *window_; }

 private:
  QPointer<QWidget> screen_;
  std::unique_ptr<MainWindow> window_;
};

// Tall enough to show a whole stream screen at the main window's width, so
// that the walk reads every card without scrolling.
QSize wholeScreenSize();

// A row of a suite's screen table: a name and how the suite builds it.
template <class Make>
struct ScreenCase {
  const char* name;
  Make make;
  friend void PrintTo(const ScreenCase& screen, std::ostream* out) { *out << screen.name; }
};

// "<screen>In<Theme>" for a test over (screen, theme) pairs.
struct ScreenThemeName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<std::tuple<Case, Theme>>& info) const {
    return std::string(std::get<0>(info.param).name) + "In" + themeName(std::get<1>(info.param));
  }
};

}  // namespace sayline::testsupport
