#include <gtest/gtest.h>

#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

#include "Sayline/Attendee/AttendeeScreen.h"
#include "Sayline/Attendee/IntroductionView.h"
#include "Sayline/Attendee/MyTabView.h"
#include "Sayline/Attendee/SettingsView.h"
#include "Sayline/Language/InterfaceTranslator.h"
#include "Sayline/Language/LanguageSetting.h"
#include "Sayline/Language/SystemLanguage.h"
#include "common/qt/QuestionViewFixture.h"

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

// The attendee side's entry names, tab labels, rating question, invitation and
// the first part of the privacy sentence: read in the session's language.
struct AttendeeTexts {
  explicit AttendeeTexts(const AppEnvironment& environment)
      : screen(environment, [](const QUrl&) { return true; }) {}
  MyTabView* tabs() const { return screen.introduction()->tabView(); }
  QStringList rows() const {
    QStringList texts;
    for (QPushButton* row : tabs()->info()->rows()) texts << row->text();
    return texts;
  }
  QString ratingQuestion() {
    tabs()->info()->rows()[2]->click();
    const QString text = tabs()->info()->ratingQuestion()->text();
    tabs()->info()->ratingQuestion()->reject();
    return text;
  }
  AttendeeScreen screen;
};

using SessionLanguageOfTheAttendeeSide = QuestionViewFixture;

TEST_F(SessionLanguageOfTheAttendeeSide, TheInfoTabKeepsTheSessionLanguageWhenTheInterfaceSwitches) {
  if (qEnvironmentVariableIsSet("LANGUAGE")) GTEST_SKIP() << "runs in a session without LANGUAGE";
  AttendeeTexts attendee(environment);
  language.setLocale(QLocale(QStringLiteral("es")));
  EXPECT_EQ(attendee.rows(), (QStringList{"Switch Modes", "Share", "Rate The App"}));
  EXPECT_EQ(attendee.tabs()->tabText(0), "Events");
  EXPECT_EQ(attendee.tabs()->tabText(1), "Info");
  EXPECT_EQ(attendee.ratingQuestion(), "Do you like this app?");
  EXPECT_TRUE(attendee.tabs()->info()->sharedText().startsWith("[\"Hi! I downloaded"));
  EXPECT_EQ(attendee.screen.introduction()->privacyLabel()->text(),
            QString::fromUtf8("By tapping Continue, you agree to our <u>Política de privacidad</u>"))
      << "the policy's name follows the interface";
  EXPECT_EQ(attendee.screen.introduction()->continueButton()->text(), "Continuar");
  language.setLocale(QLocale(QStringLiteral("en")));
}

// Run by CTest as SessionLanguage.Japanese, with LANGUAGE=ja.
using SessionLanguageJapanese = QuestionViewFixture;

TEST_F(SessionLanguageJapanese, TipsReadTheSessionLanguageEvenWithAnEnglishInterface) {
  if (qEnvironmentVariable("LANGUAGE") != QLatin1String("ja")) GTEST_SKIP() << "needs LANGUAGE=ja";
  EXPECT_EQ(SystemLanguage::offlineCaptionsTipTitle(),
            QString::fromUtf8("インターネットなしで字幕と翻訳を使いますか？"));
  EXPECT_NE(SystemLanguage::offlineCaptionsTipMessage().left(20),
            QStringLiteral("Are you looking to display captions").left(20));
}

TEST_F(SessionLanguageJapanese, TheAttendeeInfoTabReadsTheSessionLanguageWithAnEnglishInterface) {
  if (qEnvironmentVariable("LANGUAGE") != QLatin1String("ja")) GTEST_SKIP() << "needs LANGUAGE=ja";
  AttendeeTexts attendee(environment);
  EXPECT_EQ(attendee.rows(), (QStringList{QString::fromUtf8("モードを切り替え"), QString::fromUtf8("共有"),
                                         QString::fromUtf8("アプリを評価")}));
  EXPECT_EQ(attendee.tabs()->tabText(0), QString::fromUtf8("イベント"));
  EXPECT_EQ(attendee.tabs()->tabText(1), QString::fromUtf8("情報"));
  EXPECT_EQ(attendee.ratingQuestion(), QString::fromUtf8("このアプリは気に入りましたか？"));
  EXPECT_TRUE(attendee.tabs()->info()->sharedText().startsWith(QString::fromUtf8("[\"こんにちは")));
  // The title, the rating answers and "Privacy Policy" stay in the interface's English.
  EXPECT_EQ(attendee.tabs()->info()->titleLabel()->text(), "INFO");
  EXPECT_TRUE(attendee.screen.introduction()->privacyLabel()->text().endsWith("<u>Privacy Policy</u>"));
  EXPECT_TRUE(attendee.screen.introduction()->privacyLabel()->text().startsWith(QString::fromUtf8("「続行」")));
}
