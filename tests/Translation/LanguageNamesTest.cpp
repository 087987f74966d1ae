/*
 * Checks the lookup between language names and codes in both directions, and that LanguageOption
 * compares by name as well as code. Lookups follow Qt's default locale, so the fixture sets it to
 * US English before each of its tests.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QSet>

#include "Sayline/Translation/LanguageNames.h"
#include "Sayline/Translation/LanguageOption.h"

using namespace sayline;

// The default locale is shared by the whole process. The saved one is put back after each test, so
// a test may switch to French or Japanese without affecting later ones.
class LanguageNames : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = QLocale();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  }
  void TearDown() override { QLocale::setDefault(saved_); }

 private:
  QLocale saved_;
};

TEST_F(LanguageNames, FindsACodeByItsNameInAnyCase) {
  EXPECT_EQ(languageCode("Spanish"), "es");
  EXPECT_EQ(languageCode("SPANISH"), "es");
  EXPECT_EQ(languageCode("catalan"), "ca");
}

TEST_F(LanguageNames, ATextThatNamesNoLanguageGivesEnglish) {
  // "es" is a code and not a name, so it takes the same fallback as an unknown word.
  EXPECT_EQ(languageCode("es"), "en");
  EXPECT_EQ(languageCode("Klingonese"), "en");
}

TEST_F(LanguageNames, DisplayNamesComeFromTheLocaleData) {
  EXPECT_EQ(displayName("fr"), "French");
  EXPECT_EQ(displayName("pt", "BR"), "Portuguese (Brazil)");
  EXPECT_EQ(displayName(""), "Unknown Language");
  EXPECT_EQ(displayName("zz"), "Unknown Language");
}

TEST_F(LanguageNames, NamesFollowTheCurrentLocalesLanguage) {
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  EXPECT_EQ(displayName("es"), "espagnol");
  EXPECT_EQ(displayName("pt", "BR"), "portugais (Brésil)");
  EXPECT_EQ(languageCode("Espagnol"), "es");
  EXPECT_EQ(languageCode("Spanish"), "en") << "only names in the current locale's language match";
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  EXPECT_EQ(displayName("en"), "英語");
}

TEST(LanguageOptionValue, SameCodeWithAnotherNameIsAnotherValue) {
  const LanguageOption a{"Spanish", "es"};
  const LanguageOption b{"Castilian", "es"};
  EXPECT_FALSE(a == b);
  EXPECT_EQ(a.code, b.code);
  EXPECT_EQ(QSet<LanguageOption>({a, b, a}).size(), 2);
}
