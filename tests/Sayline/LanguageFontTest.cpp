/*
 * Checks which font a language name gets and that the language menu can really draw each name with
 * it. The first test looks at the font settings alone; the second lays out the texts of a real
 * menu and inspects the glyphs and fonts Qt picked, so it depends on the installed Noto fonts and
 * is skipped without them.
 */
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <algorithm>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include "Sayline/LanguageFont.h"
#include "Sayline/QuestionView.h"
#include "common/qt/QuestionViewFixture.h"

using namespace sayline;

namespace {

// The glyph runs that draw `text` in `font`, as a menu would lay it out.
QList<QGlyphRun> glyphRuns(const QString& text, const QFont& font) {
  // Glyph runs exist only after a line has been created between beginLayout and endLayout.
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  return layout.glyphRuns();
}

bool notoFontsInstalled() {
  const QStringList families = QFontDatabase::families();
  return families.contains(QStringLiteral("Noto Sans CJK SC")) && families.contains(QStringLiteral("Noto Sans Devanagari"));
}

using LanguageMenuFonts = QuestionViewFixture;

}  // namespace

TEST(LanguageFont, OnlyChineseJapaneseAndKoreanPreferARegionalFamily) {
  const QFont base(QStringLiteral("DejaVu Sans"));
  // The regional family goes first and the base family stays behind it as the fallback.
  EXPECT_EQ(LanguageFont::forLanguage("zh", base).families(), (QStringList{"Noto Sans CJK SC", "DejaVu Sans"}));
  EXPECT_EQ(LanguageFont::forLanguage("zh_CN", base).families().value(0), "Noto Sans CJK SC");
  EXPECT_EQ(LanguageFont::forLanguage("ja", base).families().value(0), "Noto Sans CJK JP");
  EXPECT_EQ(LanguageFont::forLanguage("ko", base).families().value(0), "Noto Sans CJK KR");
  for (const char* other : {"en", "hi", "ar", ""}) {
    // A mask of 0 means no property is set, so the menu's own font applies in full. A copy of base
    // would fail here, since naming a family sets a bit in the mask.
    EXPECT_EQ(LanguageFont::forLanguage(other, base).resolveMask(), 0u) << other << ": sets nothing of its own";
  }
}

TEST_F(LanguageMenuFonts, EveryLanguageNameHasGlyphsAndChineseUsesSimplifiedShapes) {
  if (!notoFontsInstalled()) GTEST_SKIP() << "fonts-noto-core and fonts-noto-cjk are not installed (scripts/setup installs them)";
  QuestionView view(state, environment);
  QMenu* menu = view.languageMenu();
  const auto actions = menu->actions();
  // Two other actions come before the 26 languages, so language row 0 is action 2.
  ASSERT_EQ(actions.size(), 2 + 26);
  const QMap<QString, QString> regionalFamily{
      {"zh", "Noto Sans CJK SC"}, {"ja", "Noto Sans CJK JP"}, {"ko", "Noto Sans CJK KR"}};
  for (int row = 0; row < 26; ++row) {
    const LanguageName& name = LanguageName::all()[row];
    QAction* action = actions[2 + row];
    ASSERT_EQ(action->text(), name.displayName);
    // Fills whatever the action's font leaves unset from the menu's font, giving the font the
    // entry is drawn with.
    const QFont font = action->font().resolve(menu->font());
    int glyphs = 0;
    for (const QGlyphRun& run : glyphRuns(name.displayName, font))
      for (quint32 glyph : run.glyphIndexes()) {
        // Glyph 0 is a font's placeholder for a character it lacks.
        EXPECT_NE(glyph, 0u) << name.displayName.toStdString() << " draws a box in "
                             << run.rawFont().familyName().toStdString();
        ++glyphs;
      }
    // Half the length is a loose lower bound: size() counts UTF-16 units, and shaping can merge
    // several of them into one glyph.
    EXPECT_GE(glyphs, name.displayName.size() / 2) << name.localeIdentifier.toStdString();

    // The own name by itself: each of its characters is in a font chosen to
    // draw it, and Chinese, Japanese and Korean are drawn in their regional family.
    const QString ownName = name.displayName.section(QStringLiteral(" ("), 0, 0);
    const auto ownRuns = glyphRuns(ownName, font);
    for (const QChar character : ownName) {
      // Spaces and combining marks are passed over; the marks may be shaped into the glyph of
      // their base letter.
      if (character.isSpace() || character.category() == QChar::Mark_NonSpacing) continue;
      // Fallback can split a name into runs with different fonts, so one supporting run is enough.
      const bool supported = std::any_of(ownRuns.begin(), ownRuns.end(), [&](const QGlyphRun& run) {
        return run.rawFont().supportsCharacter(character);
      });
      EXPECT_TRUE(supported) << name.localeIdentifier.toStdString() << " U+" << std::hex << int(character.unicode());
    }
    if (regionalFamily.contains(name.localeIdentifier)) {
      // Stricter for these three: each run must use the regional family, because another CJK font
      // could have the character but draw a different region's shape.
      for (const QGlyphRun& run : ownRuns) {
        EXPECT_EQ(run.rawFont().familyName().toStdString(), regionalFamily[name.localeIdentifier].toStdString())
            << name.localeIdentifier.toStdString();
      }
    }
  }
}
