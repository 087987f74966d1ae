#include <gtest/gtest.h>

#include <algorithm>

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
#include "Sayline/Common/Tip17SubView.h"
#include "Sayline/Language/LanguageName.h"
#include "Sayline/Language/SystemLanguage.h"
#include "Sayline/Shell/QuestionView.h"
#include "common/qt/QuestionViewFixture.h"

using namespace sayline;

namespace {

struct TipInLanguage {
  const char* language;
  const char* questionTip;
  const char* offlineCaptionsTip;
};

const TipInLanguage kTipsInLanguages[] = {
    {"ja", "アプリの言語を変更", "インターネットなしで字幕と翻訳を使いますか？"},
    {"ar", "تغيير لغة التطبيق", "ترجمة نصية وترجمات بدون إنترنت؟"},
    {"de", "App-Sprache ändern", "Untertitel & Übersetzungen ohne Internet?"},
    {"en", "Change App Language", "Captions & Translations without internet?"},
};

}  // namespace

// A "C" or "POSIX" locale names no language: the callers' fallback applies.
TEST(SessionLanguage, CAndPosixLocalesAreNoPreferredLanguage) {
  const struct {
    QStringList reported;
    QStringList named;
  } cases[] = {
      {{"C"}, {}},
      {{"POSIX"}, {}},
      {{"C.UTF-8"}, {}},
      {{"c"}, {}},
      {{"en-US", "en-Latn-US", "en"}, {"en-US", "en-Latn-US", "en"}},
      {{"C", "de-DE"}, {"de-DE"}},
      {{"ca-ES"}, {"ca-ES"}},
  };
  for (const auto& each : cases)
    EXPECT_EQ(SystemLanguage::namedLanguages(each.reported), each.named) << each.reported.join(',').toStdString();
}

using InterfaceLanguageOfTheTips = QuestionViewFixture;

// The first screen's tip and the stream screens' tip are texts of the screen:
// choosing a language in the menu changes them at once, whatever the session's language.
TEST_F(InterfaceLanguageOfTheTips, ChoosingALanguageChangesBothTipsAtOnce) {
  tips.configure(Tips::DisplayFrequency::immediate);
  QuestionView view(state, environment);
  Tip17SubView offlineTip(Tip17SubView::offlineCaptionsContext, Tip17SubView::offlineCaptionsTitle,
                          Tip17SubView::offlineCaptionsMessage, QStringLiteral("bolt.badge.checkmark.fill"), tips,
                          output.printer());
  view.show();
  const QString englishMessage = offlineTip.tip().messageText;
  for (const TipInLanguage& each : kTipsInLanguages) {
    const auto& all = LanguageName::all();
    state.chooseLanguage(*std::find_if(all.begin(), all.end(), [&](const LanguageName& name) {
      return name.localeIdentifier == QLatin1String(each.language);
    }));
    EXPECT_EQ(view.languageTip()->tip().titleText, QString::fromUtf8(each.questionTip)) << each.language;
    EXPECT_EQ(offlineTip.tip().titleText, QString::fromUtf8(each.offlineCaptionsTip)) << each.language;
    const bool english = QLatin1String(each.language) == QLatin1String("en");
    EXPECT_EQ(offlineTip.tip().messageText == englishMessage, english) << each.language;
    const QList<QLabel*> shown = view.languageTip()->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                            [&](QLabel* label) { return label->text() == QString::fromUtf8(each.questionTip); }))
        << each.language << ": the callout shows the new title";
  }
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

TEST_F(SessionLanguageJapanese, TipsFollowTheInterfaceLanguageNotTheSession) {
  if (qEnvironmentVariable("LANGUAGE") != QLatin1String("ja")) GTEST_SKIP() << "needs LANGUAGE=ja";
  tips.configure(Tips::DisplayFrequency::immediate);
  QuestionView view(state, environment);
  EXPECT_EQ(view.languageTip()->tip().titleText, QStringLiteral("Change App Language"));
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
