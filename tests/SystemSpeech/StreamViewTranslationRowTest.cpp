// The basic stream screen's translation row on the real Apertium pair
// English to Spanish: the set-up rows show only while idle, a pane appears
// once its pack is installed and switched on, and its translation of the
// current run reaches the uploads.

#include <QThreadPool>

#include "Platform/Translation/TranslationService.h"
#include "Sayline/SystemSpeech/StreamView.h"
#include "Sayline/SystemSpeech/StreamViewTranslationRow.h"
#include "Sayline/Translation/TimerScheduler.h"
#include "support/StreamViewFixture.h"

using namespace streamview_test;

namespace {

class StreamViewTranslationRowTest : public StreamViewFixture {
 protected:
  platform::translation::TranslationService service;
  sayline::TimerScheduler scheduler;

  void TearDown() override {
    StreamViewFixture::TearDown();
    QThreadPool::globalInstance()->waitForDone();
  }
};

TEST_F(StreamViewTranslationRowTest, AnInstalledSwitchedOnPairTranslatesTheRunIntoTheUploads) {
  ASSERT_EQ(service.availability().status("en", "es").status, platform::translation::AvailabilityStatus::installed)
      << "the Apertium pair en-es (scripts/setup installs it)";
  settings.defaults.setValue("IsFastTranslationEnabled", true);
  makeState();  // "OutputLanguage" := "fr" from the set-up
  settings.defaults.setValue("OutputLanguage", "es");
  sayline::StreamView view(*state, nullptr);
  auto* row = new sayline::StreamViewTranslationRow(*state, service, scheduler, settings.defaults, "en");
  view.setTranslationRow(row);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

  EXPECT_TRUE(row->setUpColumn()->isVisible()) << "the pack rows show while idle";
  ASSERT_TRUE(waitFor([&] { return row->firstPane()->isVisible(); })) << "installed and switched on";
  EXPECT_FALSE(row->secondPane()->isVisible()) << "the second translation is off";

  start();
  EXPECT_FALSE(row->setUpColumn()->isVisible()) << "the pack rows hide while recording";
  EXPECT_TRUE(row->firstPane()->isVisible()) << "the pane stays";
  hear("good morning");
  ASSERT_TRUE(waitFor([&] { return !state->targetText(1).isEmpty(); }, 15000));
  EXPECT_EQ(row->firstTranslationLabel()->text(), state->targetText(1));
  EXPECT_NE(state->targetText(1), "good morning");

  tick();
  ASSERT_TRUE(waitForUploads(1));
  const auto record = cloud.records().back();
  EXPECT_EQ(record.transcript, "good morning");
  EXPECT_EQ(record.outputLanguage, "es");
  EXPECT_EQ(record.translation, state->targetText(1).toStdString());
  state->stopRecording(false);
}

}  // namespace
