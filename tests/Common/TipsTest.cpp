/*
 * Checks when a tip may be shown, what dismissing it changes, and that its bubble has room for
 * long texts. Tip17SubView widgets are built over one Tips and one captured output and put in a
 * window that is shown; the tests then click the close button or withdraw the offer and look at
 * visibility and at the count of "Tip Displayed" lines. Tips refuses to display anything until it
 * is configured, and it can be configured only once. The parameterised test repeats one layout for
 * English, Arabic and Japanese texts and measures the labels once events are processed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "Sayline/Common/Tip17SubView.h"
#include "Sayline/Common/Tips.h"
#include "common/qt/LineCapture.h"
#include "common/qt/TempSettings.h"

using namespace sayline;

TEST(Tips, ConfiguringTwiceFails) {
  TempSettings settings;
  Tips tips(settings.defaults);
  // Asked on both sides of configure(): the same tip is refused before it and allowed after it.
  EXPECT_FALSE(tips.shouldDisplay(QStringLiteral("CustomizableTip")));
  tips.configure(Tips::DisplayFrequency::immediate);
  EXPECT_TRUE(tips.shouldDisplay(QStringLiteral("CustomizableTip")));
  // The second call throws even though it asks for the same frequency as the first.
  EXPECT_THROW(tips.configure(Tips::DisplayFrequency::immediate), Tips::ConfigurationError);
}

// Tips configured as the application configures them, in a window on screen.
class Tip17SubViewShown : public ::testing::Test {
 protected:
  // Runs after the member initialisers, so tips already exists here although it is declared
  // further down.
  Tip17SubViewShown() { tips.configure(Tips::DisplayFrequency::immediate); }

  // The layout hands the new view to window, which deletes it, so tests keep a plain pointer and
  // must not delete it. Every view made here gets the same tips and the same printer.
  Tip17SubView* addTip(const QString& title, const QString& message, const QString& symbol) {
    auto* tip = new Tip17SubView(title, message, symbol, tips, output.printer());
    layout->addWidget(tip);
    return tip;
  }

  // The order of these members matters. tips is built from settings.defaults, and destruction runs
  // backwards, so window deletes its views while the output and the Tips they were given still
  // exist.
  TempSettings settings;
  Tips tips{settings.defaults};
  LineCapture output;
  QWidget window;
  QVBoxLayout* layout = new QVBoxLayout(&window);
};

TEST_F(Tip17SubViewShown, TwoViewsShareOneTipAndADismissalHidesBoth) {
  auto* first = addTip(QStringLiteral("Change App Language"), QStringLiteral("Use this"), QStringLiteral("globe"));
  auto* second = addTip(QStringLiteral("Other"), QStringLiteral("Text"), QStringLiteral("mic"));
  // A child widget reports isVisible() only when its window is shown too, so this has to come
  // before the checks.
  window.show();
  EXPECT_TRUE(first->isVisible());
  EXPECT_TRUE(second->isVisible());
  // The views share a tip, yet each one prints its own line when it appears.
  EXPECT_EQ(output.count("Tip Displayed"), 2);
  EXPECT_EQ(first->tip().titleText, "Change App Language");

  // Only the first view is clicked; the second hides because both depend on the same tip in the
  // shared Tips.
  first->closeButton()->click();
  EXPECT_FALSE(first->isVisible());
  EXPECT_FALSE(second->isVisible());

  // The dismissal is remembered by the store.
  Tips later(settings.defaults);
  // An unconfigured Tips refuses every tip in these tests, so without this call the next check
  // would pass even if the dismissal had been lost.
  later.configure(Tips::DisplayFrequency::immediate);
  EXPECT_FALSE(later.shouldDisplay(QStringLiteral("CustomizableTip")));
}

// A screen offers its tip only at times (a stream screen once its local page
// has an address); offering it again never brings back a closed tip, nor
// shows its texts without the bubble.
TEST_F(Tip17SubViewShown, ShowsWhileOfferedAndNotDismissedAndADismissalOutlastsTheNextOffer) {
  auto* tip = addTip(QStringLiteral("Captions"), QStringLiteral("Tap the button"), QStringLiteral("globe"));
  // Withdrawn before the window is shown, so that showing the window cannot display the tip or
  // print its line.
  tip->setOffered(false);
  window.show();
  EXPECT_FALSE(tip->isVisible()) << "not offered yet";
  EXPECT_EQ(output.count("Tip Displayed"), 0);
  tip->setOffered(true);
  EXPECT_TRUE(tip->isVisible());
  EXPECT_TRUE(tip->isShowingTip());
  EXPECT_EQ(output.count("Tip Displayed"), 1);

  tip->closeButton()->click();
  EXPECT_FALSE(tip->isVisible());
  // Goes off and on again so that the last call is a real change of state and not a repeat of the
  // earlier offer.
  tip->setOffered(false);
  tip->setOffered(true);
  EXPECT_FALSE(tip->isVisible()) << "a closed tip stays closed when the screen offers it again";
  EXPECT_FALSE(tip->isShowingTip());
  // Still 1: the new offer of a closed tip prints nothing either.
  EXPECT_EQ(output.count("Tip Displayed"), 1);
}

namespace {

// One row of the parameterised test. The name ends up in the test's own name, so it must be unique
// and made of letters, digits or underscores.
struct TipTextCase {
  const char* name;
  Qt::LayoutDirection direction;
  const char* title;
  const char* message;
};
// GoogleTest finds this by argument type and prints the short name in its messages instead of the
// bytes of the struct.
void PrintTo(const TipTextCase& tip, std::ostream* out) { *out << tip.name; }

class Tip17SubViewInAToolbar : public ::testing::TestWithParam<TipTextCase> {
 protected:
  // The layout direction belongs to the whole application, so the Arabic case would otherwise
  // leave later tests running right to left. TearDown also runs when an ASSERT has ended the test
  // early.
  void TearDown() override { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }
};

// A tip beside a title in a wide toolbar row, as the stream screens place it:
// the row measures the wrapped texts at the width they are given, so neither
// text is cut or drawn over the other, in either direction and script.
TEST_P(Tip17SubViewInAToolbar, ShowsEveryLineOfItsTexts) {
  QGuiApplication::setLayoutDirection(GetParam().direction);
  TempSettings settings;
  Tips tips(settings.defaults);
  tips.configure(Tips::DisplayFrequency::immediate);
  LineCapture output;
  // Declared after tips and output, so it is destroyed first, together with the tip views that
  // were given both.
  QWidget screen;
  auto* column = new QVBoxLayout(&screen);
  auto* bar = new QWidget;
  column->addWidget(bar);
  column->addStretch(1);
  auto* row = new QHBoxLayout(bar);
  row->addWidget(new QPushButton(QStringLiteral("Back")));
  row->addWidget(new QLabel(QStringLiteral("Main Hall")));
  row->addStretch(1);
  auto makeTip = [&] {
    return new Tip17SubView(QString::fromUtf8(GetParam().title), QString::fromUtf8(GetParam().message),
                            QStringLiteral("bolt.badge.checkmark.fill"), tips, output.printer());
  };
  Tip17SubView* inRow = makeTip();
  row->addWidget(inRow);
  row->addWidget(new QPushButton(QStringLiteral("Restart")));
  // And aligned to the bottom of its row, as the first screen places its tip.
  auto* languageRow = new QHBoxLayout;
  Tip17SubView* aligned = makeTip();
  languageRow->addWidget(aligned, 0, Qt::AlignBottom);
  languageRow->addStretch(1);
  // Index 1 puts the row between the toolbar at 0 and the stretch, which keeps the spare height at
  // the bottom.
  column->insertLayout(1, languageRow);
  screen.resize(1000, 800);
  screen.show();
  // Lets pending layout work finish, so that the sizes read below are the final ones.
  QApplication::processEvents();

  for (Tip17SubView* tip : {inRow, aligned}) {
    std::vector<QLabel*> texts;
    for (QLabel* label : tip->findChildren<QLabel*>())
      if (!label->text().isEmpty()) texts.push_back(label);  // not the picture
    // An ASSERT because texts[0] and texts[1] are used below; with fewer labels the test must stop
    // here.
    ASSERT_EQ(texts.size(), 2u);
    for (QLabel* label : texts) {
      EXPECT_LE(label->width(), 240) << label->text().toStdString();
      // heightForWidth() is the height the wrapped text needs at the width the label got; a lower
      // label would lose lines.
      EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "cut: " << label->text().toStdString();
    }
    EXPECT_FALSE(texts[0]->geometry().intersects(texts[1]->geometry())) << "the title and the message overlap";
  }
}

INSTANTIATE_TEST_SUITE_P(
    LongTexts, Tip17SubViewInAToolbar,
    ::testing::Values(
        TipTextCase{"EnglishLeftToRight", Qt::LeftToRight, "Captions & Translations without internet?",
                    "Are you looking to display captions on a live projected video? You can tap on the 'Info' icon to "
                    "get the URL and also watch a tutorial video on how to set it up so that your AV setup is "
                    "completely independent of the internet"},
        TipTextCase{"ArabicRightToLeft", Qt::RightToLeft, "الترجمة والتعليقات المباشرة بدون اتصال بالإنترنت؟",
                    "هل تريد عرض الترجمة على شاشة عرض مباشرة؟ اضغط على أيقونة المعلومات للحصول على الرابط ومشاهدة "
                    "فيديو تعليمي يشرح كيفية إعدادها حتى يعمل نظام العرض لديك دون الحاجة إلى الإنترنت على الإطلاق"},
        TipTextCase{"JapaneseLeftToRight", Qt::LeftToRight, "インターネットなしで字幕と翻訳を表示しますか？",
                    "ライブ映像に字幕を表示したいですか？「情報」アイコンをタップすると URL "
                    "を取得でき、設定方法のチュートリアル動画も見られます。AV "
                    "設備をインターネットから完全に独立させることができます。"}),
    [](const ::testing::TestParamInfo<TipTextCase>& info) { return std::string(info.param.name); });

}  // namespace
