#pragma once
// Checks of a screen as the user sees it in an interface language: every
// visible widget runs in the language's direction, every visible text is
// drawn with real glyphs (no box where a font lacks a character, after font
// fallback), and every interface text differs from the English text the same
// widget showed before the switch, and no text is cut off (in English when
// the snapshot is taken, then in the language). Saves the screen's picture as
// "<build>/artifacts/screens/<screen>-<language>.png".
//
// Header only: the suites that include it link Qt Widgets and define
// SAYLINE_BINARY_DIR. Main thread.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QScreen>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QXmlStreamReader>
#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "Sayline/Common/Tip17SubView.h"
#include "Sayline/Language/InterfaceTranslator.h"
#include "Sayline/Language/LanguageFont.h"
#include "Sayline/Language/LanguageName.h"
#include "Sayline/Language/LanguageSetting.h"
#include "common/TestPaths.h"
#include "common/qt/ScreenWalk.h"

namespace shown_screen {

// One text a widget shows; `index` tells apart several texts of one widget
// (tabs, menu rows, a card's two lines).
struct ShownText {
  const QWidget* widget = nullptr;
  int index = 0;
  QString text;
  QFont font;

  std::string where() const { return describe(widget); }

  // The widget's class and name, after those of its parents up to its window.
  static std::string describe(const QWidget* widget) {
    QStringList chain;
    for (const QWidget* each = widget; each; each = each->isWindow() ? nullptr : each->parentWidget()) {
      QString name = QString::fromLatin1(each->metaObject()->className());
      if (!each->objectName().isEmpty()) name += u'#' + each->objectName();
      chain.prepend(name);
    }
    return chain.join(QStringLiteral(" > ")).toStdString();
  }
};

// Text as drawn: rich text reduced to its characters.
inline QString drawnText(const QString& text, bool rich) {
  if (!rich) return text.trimmed();
  QTextDocument document;
  document.setHtml(text);
  return document.toPlainText().trimmed();
}

// A label's text as drawn, rich or plain as the label takes it.
inline QString labelText(const QLabel* label) {
  const bool rich = label->textFormat() == Qt::RichText ||
                    (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
  return drawnText(label->text(), rich);
}

// A button's or menu row's text as drawn: mnemonics without their '&'.
inline QString withoutMnemonic(const QString& text) {
  QString plain = text;
  plain.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  plain.remove(u'&');
  plain.replace(u'\x01', u'&');
  return plain.trimmed();
}

// Texts a widget draws itself (custom-painted cards) and the tests name; the
// standard widgets' texts are found on their own.
using PaintedTexts = std::function<QStringList(const QWidget*)>;

// Every text the visible widgets of `root`'s window tree show, `root` included.
inline std::vector<ShownText> shownTexts(QWidget* root, const PaintedTexts& painted = {}) {
  std::vector<ShownText> texts;
  auto add = [&](const QWidget* widget, int index, const QString& text) {
    if (!text.trimmed().isEmpty()) texts.push_back({widget, index, text, widget->font()});
  };
  QList<QWidget*> widgets{root};
  widgets += root->findChildren<QWidget*>();
  for (QWidget* widget : widgets) {
    if (!widget->isVisible()) continue;
    if (painted) {
      const QStringList own = painted(widget);
      for (int i = 0; i < own.size(); ++i) add(widget, 100 + i, own[i]);
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      add(widget, 0, labelText(label));
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      add(widget, 0, withoutMnemonic(button->text()));
    } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
      add(widget, 0, line->text().isEmpty() ? line->placeholderText() : line->text());
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      add(widget, 0, combo->currentText());
    } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
      for (int i = 0; i < tabs->count(); ++i)
        if (tabs->isTabVisible(i)) add(widget, i, withoutMnemonic(tabs->tabText(i)));
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
      add(widget, 0, withoutMnemonic(group->title()));
    } else if (auto* edit = qobject_cast<QTextEdit*>(widget)) {
      add(widget, 0, edit->toPlainText().isEmpty() ? edit->placeholderText() : edit->toPlainText());
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
      add(widget, 0, plain->toPlainText().isEmpty() ? plain->placeholderText() : plain->toPlainText());
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
      for (int i = 0; i < list->count(); ++i)
        if (!list->item(i)->isHidden()) add(widget, i, list->item(i)->text());
    } else if (auto* menu = qobject_cast<QMenu*>(widget)) {
      const auto actions = menu->actions();
      for (int i = 0; i < actions.size(); ++i)
        if (actions[i]->isVisible() && !actions[i]->isSeparator()) {
          texts.push_back({widget, i, withoutMnemonic(actions[i]->text()), actions[i]->font().resolve(menu->font())});
          if (texts.back().text.isEmpty()) texts.pop_back();
        }
    }
  }
  return texts;
}

// The characters of `text` that `font` (with fallback) draws as a missing
// glyph, each as "U+XXXX"; empty when every glyph is real.
inline QStringList missingGlyphs(const QString& text, const QFont& font) {
  QString oneLine = text;
  oneLine.replace(u'\n', QChar::LineSeparator);
  QTextLayout layout(oneLine, font);
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) line.setLineWidth(1e6);
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns();
  QStringList missing;
  for (const QGlyphRun& run : runs) {
    if (!run.glyphIndexes().contains(0u)) continue;
    // Name the characters no font of the layout has.
    for (const char32_t character : oneLine.toUcs4()) {
      if (QChar::isSpace(character) || QChar::category(character) == QChar::Other_Format ||
          character == QChar::LineSeparator)
        continue;
      if (std::none_of(runs.begin(), runs.end(), [&](const QGlyphRun& r) { return r.rawFont().supportsCharacter(character); }))
        missing << QStringLiteral("U+%1").arg(uint(character), 4, 16, QLatin1Char('0'));
    }
    if (missing.isEmpty()) missing << QStringLiteral("a glyph in %1").arg(run.rawFont().familyName());
  }
  missing.removeDuplicates();
  return missing;
}

// The font the application draws text of the interface language in.
inline QFont languageFont(const QString& language, const QFont& base) {
  return sayline::LanguageFont::forLanguage(language, base).resolve(base);
}

// The interface language of the whole application for as long as it lives;
// back to English at its end.
class InterfaceLanguage {
 public:
  InterfaceLanguage() = default;
  ~InterfaceLanguage() { setting_.setLocale(QLocale(QStringLiteral("en"))); }
  void switchTo(const QString& language) {
    setting_.setLocale(QLocale(language));
    QTest::qWait(100);  // relayouts and repaints after the texts change
  }

 private:
  sayline::LanguageSetting setting_;
  sayline::InterfaceTranslator translator_{setting_};
};

// The texts `language`'s catalogue writes as English does ("OK", "Info" and
// "Standard" in German): the same words, translated.
inline const QSet<QString>& writtenAsInEnglish(const QString& language) {
  static std::map<QString, QSet<QString>> byLanguage;
  auto [entry, added] = byLanguage.try_emplace(language);
  if (!added) return entry->second;
  QFile file(QString::fromUtf8(SAYLINE_SOURCE_DIR) + QStringLiteral("/Sayline/translations/sayline_") + language +
             QStringLiteral(".ts"));
  if (!file.open(QIODevice::ReadOnly)) return entry->second;
  QXmlStreamReader reader(&file);
  QString source;
  while (!reader.atEnd()) {
    if (reader.readNext() != QXmlStreamReader::StartElement) continue;
    if (reader.name() == QLatin1String("source")) source = reader.readElementText();
    if (reader.name() == QLatin1String("translation") && reader.readElementText() == source)
      entry->second.insert(source);
  }
  return entry->second;
}

// What stays the same in every language: names of the product and of
// languages, the test's own data, texts the catalogue writes as English does,
// and texts without letters (numbers, times).
inline bool standsAsItIs(const QString& text, const QStringList& allowed, const QString& language) {
  static const QStringList always{QStringLiteral("Sayline"), QStringLiteral("Orlendo")};
  if (always.contains(text) || allowed.contains(text)) return true;
  if (writtenAsInEnglish(language).contains(text)) return true;
  if (std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); })) return true;
  for (const auto& name : sayline::LanguageName::all())
    if (text == name.displayName || text == name.displayName.section(QStringLiteral(" ("), 0, 0)) return true;
  // Addresses the screen shows: links (with the zero-width spaces they may
  // wrap at), mail addresses.
  const QString address = QString(text).remove(QChar(0x200B));
  if (!address.contains(u' ') && (address.contains(QStringLiteral("://")) || address.contains(u'@'))) return true;
  return false;
}

using Snapshot = std::map<std::pair<const QWidget*, int>, QString>;

using sayline::testsupport::minimumScreenSize;

// Expects every text of `window` to show whole.
inline void expectNothingCut(QWidget* window, const QString& where) {
  QApplication::processEvents();  // pending layouts
  const std::vector<std::string> cut = sayline::testsupport::clippedTexts(*window);
  EXPECT_TRUE(cut.empty()) << where.toStdString() << " cuts texts off:" << sayline::testsupport::describe(cut);
}

// The texts of `root` now, keyed by widget; taken in English before a switch,
// when each must show whole.
inline Snapshot snapshot(QWidget* root, const PaintedTexts& painted = {}) {
  expectNothingCut(root->window(), QStringLiteral("%1 in English").arg(root->window()->objectName()));
  Snapshot texts;
  for (const ShownText& shown : shownTexts(root, painted)) texts[{shown.widget, shown.index}] = shown.text;
  return texts;
}

struct Expectations {
  QString screen;                 // file name part: "<screen>-<language>.png"
  QString language;               // "ar", "ja", ...
  QStringList allowed;            // user data and names the screen shows as they stand
  PaintedTexts painted;           // texts of custom-painted widgets
};

// A widget that sets its own direction, or lies inside one, runs in the
// direction of its content's language (a transcript), not the interface's.
inline bool followsItsContent(const QWidget* widget) {
  for (const QWidget* each = widget; each; each = each->isWindow() ? nullptr : each->parentWidget())
    if (each->testAttribute(Qt::WA_SetLayoutDirection)) return true;
  return false;
}

// Tips read the session's language, not the interface's, so they keep the
// language the test session runs in: a tip's callout, and the label that
// stands for the offline-captions tip where a screen has no tips datastore.
inline bool isTip(const QWidget* widget, const QString& text) {
  for (const QWidget* each = widget; each; each = each->isWindow() ? nullptr : each->parentWidget())
    if (each->inherits("sayline::Tip17SubView")) return true;
  using sayline::Tip17SubView;
  return text == Tip17SubView::translated(Tip17SubView::offlineCaptionsContext, Tip17SubView::offlineCaptionsTitle);
}

inline QString screenshotPath(const QString& screen, const QString& language) {
  const QString folder = QString::fromUtf8(SAYLINE_BINARY_DIR) + QStringLiteral("/artifacts/screens");
  QDir().mkpath(folder);
  return folder + u'/' + screen + u'-' + language + QStringLiteral(".png");
}

// Saves the picture of `window` and checks direction, glyphs and translation
// of every window in `windows` (the screen and its popups). `english` is the
// snapshot of the same windows taken in English.
inline void expectShownIn(const std::vector<QWidget*>& windows, const Snapshot& english, const Expectations& what) {
  const Qt::LayoutDirection direction = QLocale(what.language).textDirection();
  QTest::qWait(200);
  for (QWidget* window : windows) {
    const QString suffix = window == windows.front() ? QString() : QStringLiteral("-") + window->objectName();
    const QImage image = window->screen()->grabWindow(window->winId()).toImage();
    EXPECT_TRUE(image.save(screenshotPath(what.screen + suffix, what.language))) << what.screen.toStdString();
    expectNothingCut(window, what.screen + suffix + QStringLiteral(" in ") + what.language);

    QList<QWidget*> widgets{window};
    widgets += window->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
      if (!widget->isVisible() || followsItsContent(widget)) continue;
      EXPECT_EQ(widget->layoutDirection(), direction)
          << what.screen.toStdString() << ": " << ShownText::describe(widget) << " runs the other way";
    }
  }
  QStringList untranslated;
  for (QWidget* window : windows) {
    for (const ShownText& shown : shownTexts(window, what.painted)) {
      const QFont font = languageFont(what.language, shown.font);
      const QStringList missing = missingGlyphs(shown.text, font);
      EXPECT_TRUE(missing.isEmpty()) << what.screen.toStdString() << ": " << shown.where() << " draws boxes for "
                                     << missing.join(u' ').toStdString() << " in \"" << shown.text.toStdString() << '"';
      const auto before = english.find({shown.widget, shown.index});
      if (before != english.end() && before->second == shown.text &&
          !standsAsItIs(shown.text, what.allowed, what.language) && !isTip(shown.widget, shown.text))
        untranslated << QStringLiteral("%1: \"%2\"").arg(QString::fromStdString(shown.where()), shown.text);
    }
  }
  untranslated.removeDuplicates();
  EXPECT_TRUE(untranslated.isEmpty()) << what.screen.toStdString() << " in " << what.language.toStdString()
                                      << " still shows English:\n  " << untranslated.join(QStringLiteral("\n  ")).toStdString();
}

// The languages every screen is photographed in: one right to left, one
// with its own script and font, and one with long words.
inline std::vector<std::string> screenshotLanguages() { return {"ar", "ja", "de"}; }

inline std::string languageTestName(const ::testing::TestParamInfo<std::string>& info) {
  return info.param == "ar" ? "Arabic" : info.param == "ja" ? "Japanese" : info.param == "de" ? "German" : info.param;
}

}  // namespace shown_screen
