/*
 * Checks the widgets of the transcript viewer on top of a working TranscriptState, with a fake
 * cloud for the replies. Input goes into the widgets or straight into the state, a beat fired by
 * hand brings the next reply, and the labels, slider and scroll bar are then read back. The view
 * must be shown before visibility is checked, because Qt reports a child of a hidden window as not
 * visible.
 */
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "FakeCloud.h"
#include "Sayline/Attendee/TranscriptView.h"
#include "common/qt/LineCapture.h"
#include "common/qt/TempSettings.h"

using namespace sayline;

namespace {

class TranscriptViewTest : public ::testing::Test {
 protected:
  // Runs after the members below are built, so the state already exists when the cloud's address
  // is stored; that works because the address is read later than construction.
  TranscriptViewTest() { cloud.useIn(settings.defaults); }

  static LiteAddRequestModel details() {
    LiteAddRequestModel record;
    record.roomName = "Hall A";
    record.description = "Keynote";
    record.isActivelyStreaming = true;
    return record;
  }
  void beat() {
    QSignalSpy finished(&state, &TranscriptState::pollFinished);
    ticker.fire();
    ASSERT_TRUE(finished.wait(10000));
  }

  // Order matters: the state is built on the settings, ticker and printer, and the view on the
  // state, so they are destroyed in reverse.
  TempSettings settings;
  FakeCloud cloud;
  LineCapture output;
  RefreshTicker ticker;
  TranscriptState state{details(), settings.defaults, nullptr, ticker, output.printer()};
  TranscriptView view{state};
};

TEST_F(TranscriptViewTest, TheCaptionsButtonSwitchesBetweenTitleAndCaptions) {
  view.show();
  EXPECT_EQ(view.captionsButton()->text(), QStringLiteral("Show Captions"));
  EXPECT_TRUE(view.titleLabel()->isVisible());
  EXPECT_FALSE(view.fontSizeRow()->isVisible()) << "no slider before any transcript";
  QTest::mouseClick(view.captionsButton(), Qt::LeftButton);
  EXPECT_TRUE(state.isStreaming());
  EXPECT_EQ(view.captionsButton()->text(), QStringLiteral("Stop"));
  EXPECT_FALSE(view.titleLabel()->isVisible());
}

TEST_F(TranscriptViewTest, FollowsTheEndOfAGrowingTranscript) {
  view.resize(600, 400);
  view.show();
  std::string text;
  for (int line = 0; line < 200; ++line) text += "word " + std::to_string(line) + "\n";
  cloud.setStream(FakeCloud::record("Hall A", "Keynote", text, true));
  state.toggleTranscription();
  beat();
  beat();  // the area follows on the beat after the text came
  QTest::qWait(50);
  EXPECT_EQ(view.transcriptLabel()->text(), QString::fromStdString(text));
  QScrollBar* bar = view.transcriptArea()->verticalScrollBar();
  EXPECT_GT(bar->maximum(), 0);
  EXPECT_EQ(bar->value(), bar->maximum());
  EXPECT_TRUE(view.fontSizeRow()->isVisible());
}

TEST_F(TranscriptViewTest, TheFontSliderStepsByFourAndReachesFifty) {
  view.show();
  cloud.setStream(FakeCloud::record("Hall A", "Keynote", "Hello", true));
  state.toggleTranscription();
  // The slider stays hidden until a transcript has come, and a hidden widget cannot take the focus
  // for the key presses.
  beat();
  QSlider* slider = view.fontSizeSlider();
  ASSERT_TRUE(slider->isVisible());
  slider->setFocus();
  std::vector<int> stops{slider->value()};
  // Nine presses lead from 16 to 50, the last from 48 by only 2; the three left over show that the
  // value stays at 50.
  for (int press = 0; press < 12; ++press) {
    QTest::keyClick(slider, Qt::Key_Right);
    if (slider->value() != stops.back()) stops.push_back(slider->value());
  }
  EXPECT_EQ(stops, (std::vector<int>{16, 20, 24, 28, 32, 36, 40, 44, 48, 50}));
  EXPECT_EQ(state.fontSize(), 50.0);
  EXPECT_EQ(view.transcriptLabel()->font().pixelSize(), 50);
}

TEST_F(TranscriptViewTest, AnEndedStreamShowsItsMessageUnderTheButton) {
  view.show();
  cloud.setStream(FakeCloud::record("Hall A", "Keynote", "Bye", false));
  state.toggleTranscription();
  beat();
  EXPECT_TRUE(view.messageLabel()->isVisible());
  EXPECT_EQ(view.messageLabel()->text(), QStringLiteral("Stream is not active/live"));
  EXPECT_EQ(view.captionsButton()->text(), QStringLiteral("Show Captions"));
  EXPECT_EQ(view.transcriptLabel()->text(), QStringLiteral("Bye"));
}

}  // namespace
