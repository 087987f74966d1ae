/*
 * Shows a real widget and checks that its progress indicator is visible only while its prompt
 * state is loading. Showing the view writes the availability message; prompts go straight to the
 * state, and the indicator is read back at once or after running the event loop.
 */
#include "Sayline/Server/Smart26View.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "FakeLanguageModel.h"
#include "Platform/LanguageModel/SystemLanguageModel.h"
#include "common/qt/LineCapture.h"

using namespace sayline;

namespace {

TEST(Smart26ViewTest, ComingOnScreenShowsNoProgressAndWritesTheAvailabilityMessage) {
  LineCapture lines;
  Smart26View view(platform::languagemodel::SystemLanguageModel::defaultModel(), lines.printer());
  view.show();
  EXPECT_EQ(view.state().output(), "Your transcription device is not eligible for this feature.");
  EXPECT_FALSE(view.progress()->isVisible());

  view.state().setPrompt("Summarise", "t");  // unavailable: ends at once
  EXPECT_FALSE(view.progress()->isVisible());
}

TEST(Smart26ViewTest, ThinkingIsShownOnlyWhileAnAnswerIsPending) {
  LineCapture lines;
  FakeLanguageModel model;
  Smart26View view(model, lines.printer());
  // A child widget is visible only when its parents are, so the view must be shown before the
  // indicator can be.
  view.show();
  view.state().setPrompt("Q", "t");
  EXPECT_TRUE(view.progress()->isVisible());
  const auto labels = view.progress()->findChildren<QLabel*>();
  ASSERT_EQ(labels.size(), 1);
  EXPECT_EQ(labels[0]->text(), "Thinking...");

  model.answer("Q: t", "A");
  EXPECT_TRUE(QTest::qWaitFor([&] { return !view.progress()->isVisible(); }, 10000));
  EXPECT_EQ(view.state().output(), "A");
}

}  // namespace
