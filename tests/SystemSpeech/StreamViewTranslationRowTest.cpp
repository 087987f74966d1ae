// The basic stream screen's translation row on the real Apertium pair
// English to Spanish: the set-up rows show only while idle, a pane appears
// once its pack is installed and switched on, and its translation of the
// current run reaches the uploads.

#include <QSignalSpy>
#include <QThreadPool>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "Platform/Translation/TranslationService.h"
#include "Sayline/SystemSpeech/StreamView.h"
#include "Sayline/SystemSpeech/StreamViewTranslationRow.h"
#include "Sayline/Common/TimerScheduler.h"
#include "Server/support/LoopbackServing.h"
#include "common/UnusableLocale.h"
#include "common/qt/ShownScreen.h"
#include "support/BasicScreen.h"
#include "support/StreamViewFixture.h"

using namespace streamview_test;

namespace {

class StreamViewTranslationRowTest : public StreamViewFixture {
 protected:
  platform::translation::TranslationService service;
  sayline::TimerScheduler scheduler;
  std::unique_ptr<sayline::StreamView> view;

  void TearDown() override {
    view.reset();
    StreamViewFixture::TearDown();
    QThreadPool::globalInstance()->waitForDone();
  }

  // The screen of the state made before, with its translation row, on screen.
  sayline::StreamViewTranslationRow* showRow() {
    view = std::make_unique<sayline::StreamView>(*state, nullptr);
    auto* row = new sayline::StreamViewTranslationRow(*state, service, scheduler, settings.defaults);
    view->setTranslationRow(row);
    view->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    return row;
  }
};

TEST_F(StreamViewTranslationRowTest, AnInstalledSwitchedOnPairTranslatesTheRunIntoTheUploads) {
  ASSERT_EQ(service.availability().status("en", "es").status, platform::translation::AvailabilityStatus::installed)
      << "the Apertium pair en-es (scripts/setup installs it)";
  settings.defaults.setValue("IsFastTranslationEnabled", true);
  // The pane names its language in the interface language, English as the
  // application starts, whatever the session's language.
  shown_screen::InterfaceLanguage interfaceLanguage;
  makeState();  // "OutputLanguage" := "fr" from the set-up
  settings.defaults.setValue("OutputLanguage", "es");
  auto* row = showRow();

  EXPECT_TRUE(row->setUpColumn()->isVisible()) << "the pack rows show while idle";
  ASSERT_TRUE(waitFor([&] { return row->pane(0).widget->isVisible(); })) << "installed and switched on";
  EXPECT_FALSE(row->pane(1).widget->isVisible()) << "the second translation is off";

  start();
  EXPECT_FALSE(row->setUpColumn()->isVisible()) << "the pack rows hide while recording";
  EXPECT_TRUE(row->pane(0).widget->isVisible()) << "the pane stays";
  hear("good morning");
  ASSERT_TRUE(waitFor([&] { return !state->targetText(1).isEmpty(); }, 15000));
  EXPECT_EQ(row->pane(0).text->text(), state->targetText(1));
  EXPECT_EQ(row->pane(0).language->text(), "Spanish (es)") << "the line says which language it is";
  EXPECT_FALSE(row->pane(0).failure->isVisible());
  EXPECT_NE(state->targetText(1), "good morning");

  tick();
  ASSERT_TRUE(waitForUploads(1));
  const auto record = cloud.records().back();
  EXPECT_EQ(record.transcript, "good morning");
  EXPECT_EQ(record.outputLanguage, "es");
  EXPECT_EQ(record.translation, state->targetText(1).toStdString());
  state->stopRecording(false);
}

TEST_F(StreamViewTranslationRowTest, TheDefaultFrenchIsNamedAsOutOfReachWithWhatCanServe) {
  ASSERT_EQ(service.availability().status("en", "fr").status, platform::translation::AvailabilityStatus::unsupported);
  settings.defaults.setValue("IsFastTranslationEnabled", true);
  settings.defaults.setValue("SecondLanguageCode", "ja");
  settings.defaults.setValue("IsTranslation2Enabled", true);
  makeState();  // "OutputLanguage" := "fr" from the set-up
  auto* row = showRow();

  EXPECT_FALSE(row->pane(0).widget->isVisible());
  // Each language that no pack serves is named once, under its own row.
  const QString french = row->firstPackView()->unreachableNote()->text();
  ASSERT_TRUE(row->firstPackView()->unreachableNote()->isVisible()) << "not an empty row";
  EXPECT_TRUE(french.startsWith("French cannot be translated from English on this computer.")) << french.toStdString();
  EXPECT_TRUE(french.contains("Installed: Spanish.")) << french.toStdString();
  EXPECT_TRUE(french.contains("To install: Catalan (apertium-eng-cat)")) << french.toStdString();
  ASSERT_TRUE(row->unreachableNote()->isVisible());
  EXPECT_TRUE(row->unreachableNote()->text().startsWith("Japanese cannot be translated"))
      << row->unreachableNote()->text().toStdString();
  EXPECT_FALSE(row->unreachableNote()->text().contains("French")) << "said once";

  // A second language that is switched off is not in the way.
  row->secondPackView()->toggle()->click();
  ASSERT_TRUE(waitFor([&] { return !row->unreachableNote()->isVisible(); }));
  EXPECT_TRUE(row->firstPackView()->unreachableNote()->isVisible());

  // A second language that can be translated leaves the first one's note alone.
  row->secondPackView()->toggle()->click();
  row->secondPackView()->state().selectLanguage("es");
  ASSERT_TRUE(waitFor([&] { return row->secondPackView()->state().isTranslationInstalled(); }));
  EXPECT_FALSE(row->unreachableNote()->isVisible()) << row->unreachableNote()->text().toStdString();
  EXPECT_TRUE(row->firstPackView()->unreachableNote()->isVisible());
}

TEST_F(StreamViewTranslationRowTest, AChainThatDiesShowsAsFailedInThePaneAndThePackRow) {
  settings.defaults.setValue("IsFastTranslationEnabled", true);
  makeState();
  settings.defaults.setValue("OutputLanguage", "es");
  auto* row = showRow();
  ASSERT_TRUE(waitFor([&] { return row->pane(0).widget->isVisible(); }));
  EXPECT_FALSE(row->unreachableNote()->isVisible());
  EXPECT_EQ(row->firstPackView()->activeLabel()->text(), "✅Active");

  sayline::LiveTranslator& translator = row->pane(0).translator->translator();
  {
    UnusableLocale locale;
    translator.setSourceText("Hello world.");
    ASSERT_TRUE(waitFor([&] { return !translator.failure().isEmpty(); }, 20000));
  }
  EXPECT_EQ(row->firstPackView()->activeLabel()->text(), "❌Failed") << "not Active with no translation";
  EXPECT_TRUE(row->pane(0).failure->isVisible());
  EXPECT_EQ(row->pane(0).failure->text(), "❌Translation failed");
  EXPECT_TRUE(row->pane(0).failure->toolTip().contains("zz_ZZ.UTF-8"));
  EXPECT_TRUE(row->pane(0).failure->toolTip().contains("LANG=C.UTF-8"));
  EXPECT_EQ(state->targetText(1), "");

  translator.appear();
  ASSERT_TRUE(waitFor([&] { return state->targetText(1) == "Hola Mundo."; }, 20000));
  EXPECT_EQ(row->firstPackView()->activeLabel()->text(), "✅Active");
  EXPECT_FALSE(row->pane(0).failure->isVisible());
}

// The locale is swapped while the screen's threads read the environment: only
// LC_ALL's value changes, in place, so none of them reads a freed array.
TEST(UnusableLocaleAmidThreads, ChangesOnlyTheValueOfLcAllInPlace) {
  char** const array = environ;
  const std::string before = std::getenv("LC_ALL") ? std::getenv("LC_ALL") : "(unset)";
  {
    UnusableLocale locale;
    EXPECT_EQ(environ, array) << "moved, and the old array freed under a reader";
    EXPECT_STREQ(std::getenv("LC_ALL"), "zz_ZZ.UTF-8");
  }
  EXPECT_EQ(environ, array) << "moved, and the old array freed under a reader";
  EXPECT_EQ(std::getenv("LC_ALL") ? std::getenv("LC_ALL") : "(unset)", before);
}

// The caption page offers the languages the snapshot names: a language that
// no pane translates into (French, which no pair serves; a row switched off)
// is left out, so no attendee picks a box that stays empty.
TEST_F(StreamViewTranslationRowTest, TheCaptionPagesAreOfferedOnlyTheLanguagesThatAreTranslated) {
  settings.defaults.setValue("IsFastTranslationEnabled", true);
  settings.defaults.setValue("SecondLanguageCode", "es");
  settings.defaults.setValue("IsTranslation2Enabled", true);
  makeState();  // "OutputLanguage" := "fr" from the set-up
  BasicScreen basic(*state, settings.defaults, output.printer());
  basic.view().show();
  ASSERT_TRUE(waitFor([&] { return basic.server().state() == sayline::LocalServer::State::running; }));
  ASSERT_TRUE(waitFor([&] { return basic.row().pane(1).widget->isVisible(); })) << "English to Spanish, installed";
  const auto snapshot = [&] { return nlohmann::json::parse(getWhileServing(basic.server().port(), "/stream/LiteGetStream").body); };

  auto shown = snapshot();
  EXPECT_EQ(shown["outputLanguage"], "") << "French has no pair from English here";
  EXPECT_EQ(shown["outputLanguage2"], "es");

  // A row switched off translates nothing more.
  basic.row().secondPackView()->toggle()->click();
  ASSERT_TRUE(waitFor([&] { return !basic.row().pane(1).widget->isVisible(); }));
  shown = snapshot();
  EXPECT_EQ(shown["outputLanguage2"], "");
  EXPECT_EQ(shown["outputLanguage"], "");
}

}  // namespace
