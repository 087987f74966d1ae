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

// The two tips as a first screen and a stream screen show them.
struct ShownTips {
  ShownTips(QuestionState& state, const AppEnvironment& environment)
      : view(state, environment),
        offline(Tip17SubView::offlineCaptionsContext, Tip17SubView::offlineCaptionsTitle,
                Tip17SubView::offlineCaptionsMessage, QStringLiteral("bolt.badge.checkmark.fill"), environment.tips,
                environment.print) {
    view.show();
  }
  // The tips' texts and what their callouts show, one after the other.
  std::string texts() const {
    QStringList shown{view.languageTip()->tip().titleText, view.languageTip()->tip().messageText,
                      offline.tip().titleText, offline.tip().messageText};
    for (const Tip17SubView* tip : {static_cast<const Tip17SubView*>(view.languageTip()), &offline})
      for (const QLabel* label : tip->findChildren<QLabel*>())
        if (!label->text().isEmpty()) shown << label->text();
    return shown.join(" | ").toStdString();
  }
  QuestionView view;
  Tip17SubView offline;
};

// Chooses each language of the menu in turn, then English again.
template <class Check>
void chooseEveryLanguage(QuestionState& state, Check check) {
  for (const LanguageName& name : LanguageName::all()) {
    state.chooseLanguage(name);
    check(name.localeIdentifier);
  }
  state.chooseLanguage(LanguageName::all().front());
}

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

using SessionLanguageOfTheTips = QuestionViewFixture;

namespace {

// Whether this run's session is English: CTest runs the English session's
// tests as SessionLanguage.EnglishSession, with LANGUAGE=en_US:en.
bool inAnEnglishSession() {
  const QStringList session = SystemLanguage::preferredLanguages();
  return !session.isEmpty() && session.front().startsWith("en");
}

}  // namespace

// The first screen's tip and the stream screens' tip are read through the
// string tables in the session's language: choosing an interface language in
// the menu leaves them as they are.
TEST_F(SessionLanguageOfTheTips, ChoosingAnInterfaceLanguageLeavesBothTipsAsTheyAre) {
  if (!inAnEnglishSession()) GTEST_SKIP() << "needs an English session (LANGUAGE=en_US:en)";
  tips.configure(Tips::DisplayFrequency::immediate);
  ShownTips shown(state, environment);
  const std::string before = shown.texts();
  EXPECT_NE(before.find("Change App Language"), std::string::npos);
  EXPECT_NE(before.find("Captions & Translations without internet?"), std::string::npos);
  chooseEveryLanguage(state, [&](const QString& language) {
    EXPECT_EQ(shown.texts(), before) << language.toStdString();
  });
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
  if (!inAnEnglishSession()) GTEST_SKIP() << "needs an English session (LANGUAGE=en_US:en)";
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

// On a Japanese desktop the interface starts in English, and the tip that
// tells how to change the language reads Japanese, whatever the interface.
TEST_F(SessionLanguageJapanese, BothTipsReadJapaneseWhateverTheInterfaceLanguage) {
  if (qEnvironmentVariable("LANGUAGE") != QLatin1String("ja")) GTEST_SKIP() << "needs LANGUAGE=ja";
  tips.configure(Tips::DisplayFrequency::immediate);
  ShownTips shown(state, environment);
  EXPECT_EQ(shown.view.languageTip()->tip().titleText, QString::fromUtf8("アプリの言語を変更"));
  EXPECT_EQ(shown.offline.tip().titleText, QString::fromUtf8("インターネットなしで字幕と翻訳を使いますか？"));
  EXPECT_FALSE(shown.offline.tip().messageText.startsWith("Are you looking")) << "the message too";
  const QList<QLabel*> labels = shown.view.languageTip()->findChildren<QLabel*>();
  EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                          [](QLabel* label) { return label->text() == QString::fromUtf8("アプリの言語を変更"); }))
      << "the callout shows it";
  const std::string before = shown.texts();
  chooseEveryLanguage(state, [&](const QString& language) {
    EXPECT_EQ(shown.texts(), before) << language.toStdString();
  });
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
