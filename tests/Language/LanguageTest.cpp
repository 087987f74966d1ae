/*
 * Checks the language list, the setting that holds the chosen locale, and what a change does to
 * widget texts, layout direction and engine language names. An identifier from LanguageName::all()
 * goes into a LanguageSetting as a QLocale, and an InterfaceTranslator built on that setting
 * carries the change to the widgets. Layout direction and the default locale belong to the whole
 * process, so the tests that alter them set them back before they end.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QSet>
#include <QSignalSpy>

#include "Sayline/Language/EngineLanguageName.h"
#include "Sayline/Language/InterfaceTranslator.h"
#include "Sayline/Language/LanguageName.h"
#include "Sayline/Language/LanguageSetting.h"

using namespace sayline;

TEST(LanguageName, ListsTwentySixLanguagesInMenuOrderWithDistinctIds) {
  const auto& all = LanguageName::all();
  ASSERT_EQ(all.size(), 26u);
  QStringList codes;
  // Equal ids would collapse in the set, so a size of 26 proves that they are distinct.
  QSet<QUuid> ids;
  for (const auto& language : all) {
    codes << language.localeIdentifier;
    ids.insert(language.id);
  }
  EXPECT_EQ(codes.join(u','), "en,es,fr,pt,ar,ru,de,uk,hi,ur,yo,id,it,fa,ja,sw,pl,vi,ro,zh,hr,nl,ko,sv,hu,sq");
  EXPECT_EQ(ids.size(), 26);
  EXPECT_EQ(all[0].displayName, "English (English)");
  EXPECT_EQ(all[9].displayName, QString::fromUtf8("اردو (Urdu)"));
  EXPECT_EQ(all[25].displayName, "Shqip (Albanian)");
  // Each call hands out the same list object, so references into it stay usable between calls.
  EXPECT_EQ(&LanguageName::all(), &all);
}

TEST(LanguageSetting, StartsInEnglishAndNotifiesEveryAssignment) {
  LanguageSetting setting;
  // The name may carry a territory, as in "en_US"; only the language part is compared.
  EXPECT_EQ(setting.locale().name().left(2), "en");
  QSignalSpy willChange(&setting, &LanguageSetting::localeWillChange);
  QSignalSpy changed(&setting, &LanguageSetting::localeChanged);
  setting.setLocale(QLocale(QStringLiteral("ur")));
  // Assigning the locale that is already set still notifies: two assignments give two signals of
  // each kind.
  setting.setLocale(QLocale(QStringLiteral("ur")));
  EXPECT_EQ(willChange.size(), 2);
  EXPECT_EQ(changed.size(), 2);
  EXPECT_EQ(setting.locale().language(), QLocale::Urdu);
  EXPECT_EQ(setting.identifier(), "ur");
}

TEST(LanguageSetting, EveryMenuLanguageGivesBackItsOwnIdentifier) {
  LanguageSetting setting;
  EXPECT_EQ(setting.identifier(), "en");
  for (const auto& language : LanguageName::all()) {
    // QLocale fills in a likely territory, so QLocale("zh") is named "zh_CN". The identifier must
    // still come back in the short form that the list uses.
    setting.setLocale(QLocale(language.localeIdentifier));
    EXPECT_EQ(setting.identifier(), language.localeIdentifier);
  }
}

namespace {

// A widget that reads its text from the catalogue whenever the language changes.
class TranslatedLabel : public QLabel {
 public:
  TranslatedLabel() { retranslate(); }
  int languageChanges = 0;

 protected:
  // Qt delivers a LanguageChange event when the installed translators change; the count lets a
  // test see that one arrived.
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::LanguageChange) {
      ++languageChanges;
      retranslate();
    }
    QLabel::changeEvent(event);
  }

 private:
  // The context and source text together form the catalogue key. With no translation found,
  // translate returns the source text, which is how the English fallback appears.
  void retranslate() { setText(QCoreApplication::translate("QuestionView", "How are you joining today?")); }
};

}  // namespace

TEST(InterfaceTranslator, SwitchesTextsAtOnceAndFallsBackToEnglishWithoutACatalogue) {
  LanguageSetting setting;
  InterfaceTranslator translator(setting);
  TranslatedLabel label;
  EXPECT_EQ(label.text(), "How are you joining today?");

  // No event loop runs between the assignment and the checks, so the label must already be updated
  // when setLocale returns.
  setting.setLocale(QLocale(QStringLiteral("es")));
  EXPECT_TRUE(translator.hasCatalogue());
  EXPECT_EQ(label.text(), QString::fromUtf8("¿Cómo se une hoy?"));

  // Hebrew is not a menu language and has no catalogue: the Spanish text must go, and the
  // layout turns right to left.
  const int changesBefore = label.languageChanges;
  setting.setLocale(QLocale(QStringLiteral("he")));
  EXPECT_FALSE(translator.hasCatalogue());
  // Only growth is checked, because one switch may bring more than one event.
  EXPECT_GT(label.languageChanges, changesBefore);
  EXPECT_EQ(label.text(), "How are you joining today?");
  EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);

  setting.setLocale(QLocale(QStringLiteral("en")));
  EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
  EXPECT_EQ(label.text(), "How are you joining today?");
}

// The engine table's keys as the language pickers show them: each word
// capitalised, whatever the interface language.
TEST(EngineLanguageName, ShowsTheTableKeyCapitalisedWhateverTheInterfaceLanguage) {
  struct Row {
    const char* interface;
    const char* key;
    const char* shown;
  };
  const Row rows[] = {
      {"de", "french", "French"},
      {"de", "spanish", "Spanish"},
      {"de", "castilian", "Castilian"},
      {"de", "nynorsk", "Nynorsk"},
      {"de", "haitian creole", "Haitian Creole"},
      {"ja", "german", "German"},
      {"ar", "mandarin", "Mandarin"},
      {"en", "castilian", "Castilian"},
      {"en_GB", "french", "French"},
  };
  // A default-constructed QLocale copies the current default, kept here to be restored after the
  // loop. EXPECT_EQ does not leave the test on a mismatch, so the restore is still reached.
  const QLocale before;
  for (const Row& row : rows) {
    QLocale::setDefault(QLocale(QString::fromLatin1(row.interface)));
    EXPECT_EQ(engineLanguageName(QString::fromLatin1(row.key)), QString::fromUtf8(row.shown))
        << row.interface << " " << row.key;
  }
  QLocale::setDefault(before);
}
