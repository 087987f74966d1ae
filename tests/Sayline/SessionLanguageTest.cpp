#include <gtest/gtest.h>

#include <QLocale>

#include "Sayline/Language/InterfaceTranslator.h"
#include "Sayline/Language/LanguageSetting.h"
#include "Sayline/Language/SystemLanguage.h"

using namespace sayline;

namespace {
const QString kEnglishTitle = QStringLiteral("Captions & Translations without internet?");
}

// The test session runs without a language of its own, so tips stay in English
// whatever the interface shows.
TEST(SessionLanguage, TipsKeepTheSessionLanguageWhenTheInterfaceSwitches) {
  if (qEnvironmentVariableIsSet("LANGUAGE")) GTEST_SKIP() << "runs in a session without LANGUAGE";
  LanguageSetting setting;
  InterfaceTranslator translator(setting);
  setting.setLocale(QLocale(QStringLiteral("es")));
  EXPECT_EQ(SystemLanguage::offlineCaptionsTipTitle(), kEnglishTitle);
  setting.setLocale(QLocale(QStringLiteral("en")));
}

// Run by CTest as SessionLanguage.Japanese, with LANGUAGE=ja.
TEST(SessionLanguageJapanese, TipsReadTheSessionLanguageEvenWithAnEnglishInterface) {
  if (qEnvironmentVariable("LANGUAGE") != QLatin1String("ja")) GTEST_SKIP() << "needs LANGUAGE=ja";
  LanguageSetting setting;
  InterfaceTranslator translator(setting);
  EXPECT_EQ(SystemLanguage::offlineCaptionsTipTitle(),
            QString::fromUtf8("インターネットなしで字幕と翻訳を使いますか？"));
  EXPECT_NE(SystemLanguage::offlineCaptionsTipMessage().left(20),
            QStringLiteral("Are you looking to display captions").left(20));
}
