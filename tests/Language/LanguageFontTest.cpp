/*
 * Checks which font family each interface language prefers, and that the installed fonts can draw
 * the language menu. The first test asks LanguageFont directly with a fixed base font. The second
 * lays out the texts of a real menu and inspects the glyphs and raw fonts that result. The third
 * changes a LanguageSetting and watches the application font follow through an
 * InterfaceTranslator. That font is shared by the whole process, so the last test ends in English,
 * which brings the starting font back.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <algorithm>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include "Sayline/Language/InterfaceTranslator.h"
#include "Sayline/Language/LanguageFont.h"
#include "Sayline/Language/LanguageSetting.h"
#include "Sayline/Shell/QuestionView.h"
#include "common/qt/QuestionViewFixture.h"

using namespace sayline;

namespace {

// The glyph runs that draw `text` in `font`, as a menu would lay it out.
QList<QGlyphRun> glyphRuns(const QString& text, const QFont& font) {
  // Glyph runs exist only once a line has been laid out between beginLayout and endLayout. The
  // single line gets no width, so it takes the whole text unbroken.
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  return layout.glyphRuns();
}

bool notoFontsInstalled() {
  // One family stands for each of the two font packages named in the skip message.
  const QStringList families = QFontDatabase::families();
  return families.contains(QStringLiteral("Noto Sans CJK SC")) && families.contains(QStringLiteral("Noto Sans Devanagari"));
}

using LanguageMenuFonts = QuestionViewFixture;

}  // namespace

TEST(LanguageFont, CjkArabicScriptAndDevanagariPreferTheirFamilyLatinScriptsNone) {
  const QFont base(QStringLiteral("DejaVu Sans"));
  // The base family stays in the list behind the preferred one, so it remains a fallback.
  EXPECT_EQ(LanguageFont::forLanguage("zh", base).families(), (QStringList{"Noto Sans CJK SC", "DejaVu Sans"}));
  EXPECT_EQ(LanguageFont::forLanguage("zh_CN", base).families().value(0), "Noto Sans CJK SC");
  EXPECT_EQ(LanguageFont::forLanguage("ja", base).families().value(0), "Noto Sans CJK JP");
  EXPECT_EQ(LanguageFont::forLanguage("ko", base).families().value(0), "Noto Sans CJK KR");
  for (const char* arabicScript : {"ar", "fa", "ur"}) {
    EXPECT_EQ(LanguageFont::forLanguage(arabicScript, base).families(), (QStringList{"Noto Sans Arabic", "DejaVu Sans"}))
        << arabicScript;
  }
  EXPECT_EQ(LanguageFont::forLanguage("hi", base).families().value(0), "Noto Sans Devanagari");
  for (const char* other : {"en", "vi", "yo", "ru", ""}) {
    // A resolve mask of 0 means that no attribute was set explicitly. The base font has its family
    // set, so this also shows that the result is a fresh font and not a copy of the base.
    EXPECT_EQ(LanguageFont::forLanguage(other, base).resolveMask(), 0u) << other << ": sets nothing of its own";
  }
}

TEST_F(LanguageMenuFonts, EveryLanguageNameHasGlyphsAndChineseUsesSimplifiedShapes) {
  if (!notoFontsInstalled()) GTEST_SKIP() << "fonts-noto-core and fonts-noto-cjk are not installed (scripts/setup installs them)";
  QuestionView view(state, environment);
  QMenu* menu = view.languageMenu();
  const auto actions = menu->actions();
  // Two entries stand ahead of the languages, so language number row is action 2 + row.
  ASSERT_EQ(actions.size(), 2 + 26);
  const QMap<QString, QString> regionalFamily{
      {"zh", "Noto Sans CJK SC"}, {"ja", "Noto Sans CJK JP"}, {"ko", "Noto Sans CJK KR"}};
  for (int row = 0; row < 26; ++row) {
    const LanguageName& name = LanguageName::all()[row];
    QAction* action = actions[2 + row];
    ASSERT_EQ(action->text(), name.displayName);
    // An action's font carries only what was set on it; the menu's font supplies the rest.
    const QFont font = action->font().resolve(menu->font());
    int glyphs = 0;
    for (const QGlyphRun& run : glyphRuns(name.displayName, font))
      for (quint32 glyph : run.glyphIndexes()) {
        // Glyph index 0 is a font's "missing character" glyph.
        EXPECT_NE(glyph, 0u) << name.displayName.toStdString() << " draws a box in "
                             << run.rawFont().familyName().toStdString();
        ++glyphs;
      }
    // Joined letters can share one glyph, so fewer glyphs than characters is normal. Half the
    // length is the floor: "Shqip (Albanian)" has 16 characters and needs at least 8 glyphs.
    EXPECT_GE(glyphs, name.displayName.size() / 2) << name.localeIdentifier.toStdString();

    // The own name by itself: each of its characters is in a font chosen to
    // draw it, and Chinese, Japanese and Korean are drawn in their regional family.
    const QString ownName = name.displayName.section(QStringLiteral(" ("), 0, 0);
    const auto ownRuns = glyphRuns(ownName, font);
    for (const QChar character : ownName) {
      // A non-spacing mark can be drawn as part of its base letter's glyph, so it is not looked up
      // by itself.
      if (character.isSpace() || character.category() == QChar::Mark_NonSpacing) continue;
      // A name may be split over several fonts, so one run whose font has the character is enough.
      const bool supported = std::any_of(ownRuns.begin(), ownRuns.end(), [&](const QGlyphRun& run) {
        return run.rawFont().supportsCharacter(character);
      });
      EXPECT_TRUE(supported) << name.localeIdentifier.toStdString() << " U+" << std::hex << int(character.unicode());
    }
    if (regionalFamily.contains(name.localeIdentifier)) {
      for (const QGlyphRun& run : ownRuns) {
        EXPECT_EQ(run.rawFont().familyName().toStdString(), regionalFamily[name.localeIdentifier].toStdString())
            << name.localeIdentifier.toStdString();
      }
    }
  }
}

// The interface font follows the language: its family first, the rest of the
// application font kept, and back to that font in English.
TEST(InterfaceTranslatorFont, TheApplicationFontTakesTheLanguagesFamilyUntilEnglishComesBack) {
  const QFont before = QApplication::font();
  LanguageSetting setting;
  InterfaceTranslator translator(setting);
  setting.setLocale(QLocale(QStringLiteral("ja")));
  EXPECT_EQ(QApplication::font().families().value(0), "Noto Sans CJK JP");
  EXPECT_EQ(QApplication::font().pointSizeF(), before.pointSizeF());
  setting.setLocale(QLocale(QStringLiteral("ar")));
  EXPECT_EQ(QApplication::font().families().value(0), "Noto Sans Arabic");
  QLabel label(QString::fromUtf8("ابدأ البث"));
  EXPECT_EQ(label.font().families().value(0), "Noto Sans Arabic") << "widgets inherit it";
  // Vietnamese asks for no family of its own, so the Arabic one must be dropped here, before
  // English is chosen.
  setting.setLocale(QLocale(QStringLiteral("vi")));
  EXPECT_EQ(QApplication::font().families(), before.families());
  setting.setLocale(QLocale(QStringLiteral("en")));
  EXPECT_EQ(QApplication::font(), before);
}
