// The attendee's screens photographed in Arabic and in Japanese under an X
// server (ctest's "AttendeeScreenshots.UnderXvfb"; the offscreen run skips
// them): each is shown in English first, then the interface language is
// switched while it is on screen, and its direction, glyphs and texts are
// checked.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "FakeCloud.h"
#include "FakeLanguageModel.h"
#include "Sayline/Attendee/IntroductionView.h"
#include "Sayline/Server/Smart26View.h"
#include "Sayline/Attendee/TranscriptView.h"
#include "Sayline/Shell/QuestionView.h"
#include "common/qt/QuestionViewFixture.h"
#include "common/qt/ShownScreen.h"

using namespace sayline;

namespace {

const char* const kTranscript = "Good morning everyone, and welcome to the opening keynote of the conference.";

class ScreenshotOfAttendeeScreens : public QuestionViewFixture, public ::testing::WithParamInterface<std::string> {
 protected:
  QString language() const { return QString::fromStdString(GetParam()); }
  ScreenshotOfAttendeeScreens() {
    cloud.useIn(settings.defaults);
    cloud.setList("[" + FakeCloud::record("Hall A", "Keynote", kTranscript, true) + "]");
    cloud.setStream(FakeCloud::record("Hall A", "Keynote", kTranscript, true));
  }

  // The attendee side of the first screen, with the introduction passed or not.
  QuestionView& attendeeSide(bool introductionShown) {
    settings.defaults.setValue(QStringLiteral("DidShowIntroView"), introductionShown);
    view_ = std::make_unique<QuestionView>(state, environment);
    view_->resize(shown_screen::minimumScreenSize());
    view_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view_.get()));
    state.chooseAttendee();
    return *view_;
  }

  MyTabView* tabs() const { return view_->attendeeScreen()->introduction()->tabView(); }

  // What stays in the session's language when the interface switches: the
  // tab labels and the Info tab's rows.
  QStringList inSessionLanguage() const {
    QStringList texts{tabs()->tabText(0), tabs()->tabText(1)};
    for (QPushButton* row : tabs()->info()->rows()) texts << row->text();
    return texts;
  }

  void waitForTheList() {
    EXPECT_TRUE(QTest::qWaitFor([&] { return tabs()->events()->streamList()->count() == 1; }, 10000));
  }

  // Switches to the test's language and checks the window as shown.
  void expectIn(QWidget* window, const QString& screen, const QStringList& userData) {
    const auto english = shown_screen::snapshot(window);
    interfaceLanguage.switchTo(language());
    shown_screen::expectShownIn({window}, english, {screen, language(), userData, {}});
  }

  FakeCloud cloud;
  shown_screen::InterfaceLanguage interfaceLanguage;
  std::unique_ptr<QuestionView> view_;
};

#define SKIP_WITHOUT_X() \
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server (run under xvfb-run)"

TEST_P(ScreenshotOfAttendeeScreens, Introduction) {
  SKIP_WITHOUT_X();
  QuestionView& view = attendeeSide(false);
  ASSERT_TRUE(view.attendeeScreen()->introduction()->introductionPage()->isVisible());
  expectIn(&view, QStringLiteral("introduction"), {});
}

TEST_P(ScreenshotOfAttendeeScreens, EventsTab) {
  SKIP_WITHOUT_X();
  QuestionView& view = attendeeSide(true);
  waitForTheList();
  // The row's date is written in the session's locale, not the interface's.
  expectIn(&view, QStringLiteral("attendee-events"),
           QStringList{QStringLiteral("Hall A"), QStringLiteral("Keynote"), QStringLiteral("March 3rd")} +
               inSessionLanguage());
}

TEST_P(ScreenshotOfAttendeeScreens, TranscriptViewer) {
  SKIP_WITHOUT_X();
  QuestionView& view = attendeeSide(true);
  waitForTheList();
  tabs()->events()->openRow(0);
  TranscriptView* viewer = tabs()->events()->transcriptView();
  ASSERT_NE(viewer, nullptr);
  viewer->captionsButton()->click();
  viewer->state().pollStream();
  ASSERT_TRUE(QTest::qWaitFor([&] { return viewer->transcriptLabel()->text().contains("Good morning"); }, 10000));
  // The font size slider's ends show the letter "A" small and large, as a picture of size.
  expectIn(&view, QStringLiteral("attendee-transcript"),
           QStringList{QStringLiteral("Hall A"), QStringLiteral("Keynote"), QString::fromLatin1(kTranscript),
                       QStringLiteral("A")} +
               inSessionLanguage());
}

TEST_P(ScreenshotOfAttendeeScreens, SettingsTab) {
  SKIP_WITHOUT_X();
  QuestionView& view = attendeeSide(true);
  tabs()->setCurrentWidget(tabs()->info());
  expectIn(&view, QStringLiteral("attendee-settings"), inSessionLanguage());
}

TEST_P(ScreenshotOfAttendeeScreens, Assistant) {
  SKIP_WITHOUT_X();
  FakeLanguageModel model;
  Smart26View assistant(model, output.printer());
  assistant.resize(700, 500);
  assistant.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&assistant));
  assistant.state().setPrompt("Summarise", "t");
  ASSERT_TRUE(assistant.progress()->isVisible());
  expectIn(&assistant, QStringLiteral("attendee-assistant"), {});
  model.answer("Summarise: t", "A");
  EXPECT_TRUE(QTest::qWaitFor([&] { return !assistant.progress()->isVisible(); }, 10000));
}

INSTANTIATE_TEST_SUITE_P(Screenshot, ScreenshotOfAttendeeScreens, ::testing::ValuesIn(shown_screen::screenshotLanguages()),
                         shown_screen::languageTestName);

}  // namespace
