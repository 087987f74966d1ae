/*
 * Drives the question screen through its widgets and checks what the user would see: the page, the
 * texts, the prompt, the language menu and the tip. Clicks pass through the view into the state,
 * and the view follows the state, whether a button or a write to the settings changed it. The
 * click checks run no event loop in between, so the view must be up to date when the click
 * returns. At the end a role card is painted into an image to measure where its title lies.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>

#include "Sayline/Shell/QuestionView.h"
#include "common/qt/QuestionViewFixture.h"

using namespace sayline;

using QuestionViewTest = QuestionViewFixture;

TEST_F(QuestionViewTest, AnEmptyStoreShowsTheRoleQuestionAndItFadesIn) {
  QuestionView view(state, environment);
  view.resize(1000, 700);
  view.show();
  EXPECT_EQ(view.currentScreen(), view.rolePage());
  EXPECT_EQ(view.questionLabel()->text(), "HOW ARE YOU JOINING TODAY?");
  // No event loop has run since show(), so the fade must still stand at its start.
  EXPECT_DOUBLE_EQ(view.appearProgress(), 0.0);
  // A loaded machine may draw the fade's frames late: wait for its end, not for its length.
  EXPECT_TRUE(QTest::qWaitFor([&] { return view.appearProgress() == 1.0; }, 10000))
      << "the fade stopped at " << view.appearProgress();
  EXPECT_TRUE(state.animateView());
}

TEST_F(QuestionViewTest, RoleCardsLeadToTheirSidesAndSwitchModesComesBack) {
  QuestionView view(state, environment);
  view.show();
  view.organizerCard()->click();
  EXPECT_EQ(view.currentScreen(), view.organizerScreen());
  EXPECT_EQ(view.organizerScreen()->nameButton()->text(), "Generate Stream Name");
  view.organizerScreen()->switchModesButton()->click();
  EXPECT_EQ(view.currentScreen(), view.rolePage());
  view.attendeeCard()->click();
  EXPECT_EQ(view.currentScreen(), view.attendeeScreen());
  // Another screen writing the flag moves the view too.
  settings.defaults.setValue(QStringLiteral("IsAttendee"), false);
  EXPECT_EQ(view.currentScreen(), view.rolePage());
}

TEST_F(QuestionViewTest, TenLogoTapsOpenThePromptAndOkStoresTheNumber) {
  QuestionView view(state, environment);
  view.show();
  for (int tap = 0; tap < 9; ++tap) view.logoButton()->click();
  EXPECT_EQ(view.translationPrompt(), nullptr);
  view.logoButton()->click();
  // The prompt is null while none has been opened, so this has to stop the test before the calls
  // through it.
  ASSERT_NE(view.translationPrompt(), nullptr);
  EXPECT_EQ(view.translationPrompt()->windowTitle(), "Custom Translation Size");
  view.translationPrompt()->field()->setText(QStringLiteral("120"));
  view.translationPrompt()->accept();
  EXPECT_EQ(state.translationLength(), 120);
  EXPECT_FALSE(state.shouldShowTranslationPrompt());

  // Accepting does not reset the tap count, so the eleventh click alone opens the prompt again.
  view.logoButton()->click();
  ASSERT_NE(view.translationPrompt(), nullptr);
  view.translationPrompt()->field()->setText(QStringLiteral("5000"));
  view.translationPrompt()->reject();
  EXPECT_EQ(state.translationLength(), 120) << "Cancel keeps the setting";
}

TEST_F(QuestionViewTest, TheLanguageMenuSwitchesTheTextsAtOnce) {
  QuestionView view(state, environment);
  view.show();
  const auto actions = view.languageMenu()->actions();
  // A heading and a separator come first, then 26 languages, which puts English at index 2 and
  // Spanish at 3. Asserted, because the lines below index into the list.
  ASSERT_EQ(actions.size(), 2 + 26);
  EXPECT_EQ(actions[0]->text(), "Change Speaker Language");
  EXPECT_TRUE(actions[1]->isSeparator());
  EXPECT_EQ(actions[3]->text(), QString::fromUtf8("Español (Spanish)"));
  EXPECT_EQ(view.languageButton()->accessibleName(), "Use this to change the language of the app");

  // The heading is no language: triggering it must leave the locale alone.
  actions[0]->trigger();
  EXPECT_EQ(language.locale().language(), QLocale::English);

  actions[3]->trigger();
  EXPECT_EQ(language.locale().language(), QLocale::Spanish);
  EXPECT_EQ(view.questionLabel()->text(), QString::fromUtf8("¿CÓMO SE UNE HOY?"));
  EXPECT_EQ(view.organizerCard()->titleText(), "Como organizador de eventos");
  // The list holds the QAction pointers taken before the switch, so the menu has to retitle its
  // actions in place; rebuilding them would leave these pointers dangling.
  EXPECT_EQ(actions[0]->text(), "Cambiar idioma del orador");

  actions[2]->trigger();  // English
  EXPECT_EQ(view.questionLabel()->text(), "HOW ARE YOU JOINING TODAY?");
}

// Japanese and Chinese may break between any two characters; the tagline
// wraps between words only ("ツール" stays whole), as the label lays it out.
TEST_F(QuestionViewTest, TheTaglineWrapsBetweenWordsInJapaneseAndChinese) {
  struct Case {
    const char* language;
    const char* word;
    bool wraps;  // at the label's width
  };
  QuestionView view(state, environment);
  view.resize(1000, 700);
  view.show();
  for (const Case& each : {Case{"ja", "ツール", true}, Case{"zh", "工具", false}}) {
    language.setLocale(QLocale(QString::fromLatin1(each.language)));
    QLabel* tagline = view.taglineLabel();
    const QString shown = tagline->text();
    QString plain = shown;
    // U+2060 is the word joiner, an invisible character that forbids a line break where it stands;
    // without it the shown text must equal the translation.
    plain.remove(QChar(0x2060));
    EXPECT_EQ(plain, QCoreApplication::translate("QuestionView",
                                                 "The World's Fastest Transcription, Captioning & Translation Tool"));
    const QString word = QString::fromUtf8(each.word);
    // The word is located by its first and last characters, since joiners between them would
    // defeat a search for it whole.
    const qsizetype first = shown.indexOf(word.front());
    const qsizetype last = shown.indexOf(word.back(), first + 1);
    ASSERT_TRUE(first >= 0 && last > first) << each.language;

    QTextLayout layout(shown, tagline->font());
    QTextOption option(Qt::AlignCenter);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
      line.setLineWidth(tagline->contentsRect().width());
    layout.endLayout();
    // Makes sure the Japanese row really has a second line; with a single one the loop below would
    // check nothing.
    if (each.wraps) {
      EXPECT_GT(layout.lineCount(), 1) << each.language << ": wraps at this width";
    }
    for (int index = 1; index < layout.lineCount(); ++index) {
      const int start = layout.lineAt(index).textStart();
      // A line may begin with the word but not within it: if the word spans 10 to 14, a start at
      // 10 passes and one at 12 fails.
      EXPECT_FALSE(start > first && start <= last) << each.language << ": line " << index << " starts inside the word";
    }
    // Every line fits the label.
    for (int index = 0; index < layout.lineCount(); ++index)
      EXPECT_LE(layout.lineAt(index).naturalTextWidth(), tagline->contentsRect().width() + 0.5) << each.language;
  }
  language.setLocale(QLocale(QStringLiteral("en")));
}

TEST_F(QuestionViewTest, TheLanguageRowCarriesTheTipOnceTipsAreConfigured) {
  tips.configure(Tips::DisplayFrequency::immediate);
  QuestionView view(state, environment);
  view.show();
  EXPECT_TRUE(view.languageTip()->isVisible());
  EXPECT_EQ(view.languageTip()->tip().titleText, "Change App Language");
  EXPECT_EQ(view.languageTip()->tip().imageSystemName, "globe");
  EXPECT_EQ(output.count("Tip Displayed"), 1);
}

namespace {

// Columns of the card's title band, between the icon circle and the chevron,
// where something other than the card's fill is drawn: [first, last].
std::pair<int, int> titleInkColumns(RoleCardView& card) {
  const QImage image = card.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const bool rightToLeft = card.layoutDirection() == Qt::RightToLeft;
  // In a 440 pixel wide image the band is columns 70 to 403 left to right and 36 to 369 right to
  // left, as circle and chevron change sides; bandRight itself is excluded.
  const int bandLeft = rightToLeft ? 2 + 16 + 16 + 2 : 2 + 16 + 50 + 2;
  const int bandRight = image.width() - (rightToLeft ? 2 + 16 + 50 + 2 : 2 + 16 + 16 + 2);
  // Sampled at row 17, above the rows 19 to 39 searched for the title, so that it is fill and not
  // text.
  const QRgb fill = image.pixel(image.width() / 2, 17);
  // No column has these values: a band without ink returns last as -1, which the test asserts
  // against before it compares columns.
  int first = image.width(), last = -1;
  for (int y = 19; y < 40; ++y)
    for (int x = bandLeft; x < bandRight; ++x) {
      const QRgb pixel = image.pixel(x, y);
      // Sums the differences of the three channels, so faint edges do not count: 20 off in each
      // gives exactly 60 and is ignored, 61 is ink.
      if (std::abs(qRed(pixel) - qRed(fill)) + std::abs(qGreen(pixel) - qGreen(fill)) +
              std::abs(qBlue(pixel) - qBlue(fill)) > 60) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
  return {first, last};
}

}  // namespace

TEST(RoleCardView, TextsStartBesideTheIconInEitherDirection) {
  RoleCardView card("An Attendee", "Join an existing stream", QStringLiteral("person.3.sequence.fill"), false);
  card.resize(440, 94);
  // Comes to 84, and the mirrored edge below to 356; the ink may lie up to 6 pixels to either
  // side.
  const int textAreaLeft = 2 + 16 + 50 + 16;       // left to right: after the circle
  const int textAreaRight = 440 - (2 + 16 + 50 + 16);  // right to left: before the circle
  const auto [ltrFirst, ltrLast] = titleInkColumns(card);
  ASSERT_GE(ltrLast, 0);
  EXPECT_LE(std::abs(ltrFirst - textAreaLeft), 6) << ltrFirst;

  // As in a right-to-left interface language: the whole application turns.
  QGuiApplication::setLayoutDirection(Qt::RightToLeft);
  ASSERT_EQ(card.layoutDirection(), Qt::RightToLeft);
  const auto [rtlFirst, rtlLast] = titleInkColumns(card);
  // Turned back ahead of the next assertions, because a failing ASSERT_GE returns at once and
  // would leave the whole process right to left for later tests.
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  ASSERT_GE(rtlLast, 0);
  EXPECT_LE(std::abs(rtlLast - textAreaRight), 6) << rtlLast;
}
