/*
 * Drives the prompt state with a scripted model and checks its output text, loading flag, signals
 * and printed lines. Setting a prompt puts a placeholder in the output and raises the flag; the
 * test then supplies the answer for the exact question and runs the event loop until the flag
 * drops. Tests on the system model skip the wait, because its refusal is in place when the call
 * returns.
 */
#include "Sayline/Server/Smart26State.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "FakeLanguageModel.h"
#include "Platform/LanguageModel/SystemLanguageModel.h"
#include "common/qt/LineCapture.h"

using namespace sayline;

namespace {

const QString notEligible = "Your transcription device is not eligible for this feature.";

// gtest builds a new fixture for each test, so no questions or lines carry over. The states are
// locals of the test bodies and go away before the model and the capture they were given.
class Smart26StateTest : public ::testing::Test {
 protected:
  // Waits until the state is no longer loading.
  bool settled(Smart26State& state) {
    // Runs the event loop so that an answer can arrive, and gives false after 10 seconds. It
    // returns at once if nothing is loading, so the prompt has to be set first.
    return QTest::qWaitFor([&] { return !state.isLoading(); }, 10000);
  }
  FakeLanguageModel model;
  LineCapture lines;
};

TEST_F(Smart26StateTest, UnavailableSystemModelEndsAPromptWithItsMessageInsteadOfThinkingForever) {
  Smart26State state(platform::languagemodel::SystemLanguageModel::defaultModel(), lines.printer());
  // The spies are attached before the prompt, since both changes of each value happen inside
  // `setPrompt`.
  QSignalSpy loading(&state, &Smart26State::isLoadingChanged);
  QSignalSpy output(&state, &Smart26State::outputChanged);

  state.setPrompt("Summarise", "Hello everyone");

  EXPECT_EQ(state.output(), notEligible);
  EXPECT_FALSE(state.isLoading());
  // An assertion rather than an expectation, because the lines below index into the recorded
  // signals.
  ASSERT_EQ(loading.count(), 2);
  EXPECT_TRUE(loading[0][0].toBool());
  EXPECT_FALSE(loading[1][0].toBool());
  ASSERT_EQ(output.count(), 2);
  EXPECT_EQ(output[0][0].toString(), "Thinking...");
  EXPECT_EQ(output[1][0].toString(), notEligible);
}

TEST_F(Smart26StateTest, ComingOnScreenWritesTheAvailabilityMessageWithoutTouchingTheLoadingFlag) {
  Smart26State system(platform::languagemodel::SystemLanguageModel::defaultModel(), lines.printer());
  system.showAvailability();
  EXPECT_EQ(system.output(), notEligible);
  EXPECT_FALSE(system.isLoading());

  Smart26State state(model, lines.printer());
  state.showAvailability();
  EXPECT_EQ(state.output(), "AI functionality is available on your device. Tap again to get the result");
  model.available = false;  // a model that gives no reason
  // The same state is asked again after the model changed, so availability must be looked up on
  // each call and not remembered.
  state.showAvailability();
  EXPECT_EQ(state.output(),
            "The model isn't available at the moment, because of unknown reasons. Reach out to us via Help.");
  EXPECT_TRUE(lines.lines().empty());
}

TEST_F(Smart26StateTest, AsksThePromptAboutTheTranscriptAndWritesTheAnswer) {
  Smart26State state(model, lines.printer());
  state.setPrompt("Summarise", "Hello everyone");
  EXPECT_TRUE(state.isLoading());
  EXPECT_EQ(state.output(), "Thinking...");
  model.answer("Summarise: Hello everyone", "A greeting.");
  ASSERT_TRUE(settled(state));
  EXPECT_EQ(state.output(), "A greeting.");

  // An empty transcript still sends the separator; "No prompt" is asked like any prompt.
  state.setPrompt("No prompt", "");
  // With an empty transcript the question ends in the separator, trailing space included.
  model.answer("No prompt: ", "Nothing to say.");
  ASSERT_TRUE(settled(state));
  EXPECT_EQ(state.output(), "Nothing to say.");
}

TEST_F(Smart26StateTest, TheSamePromptTwiceAsksOnce) {
  Smart26State state(model, lines.printer());
  state.setPrompt("Topic?", "t");
  model.answer("Topic?: t", "Weather.");
  ASSERT_TRUE(settled(state));
  // Only the prompt decides whether to ask again: the transcript has changed here, yet the old
  // answer stays and no second question is sent.
  state.setPrompt("Topic?", "t and more");
  EXPECT_FALSE(state.isLoading());
  EXPECT_EQ(state.output(), "Weather.");
  EXPECT_EQ(model.questions().size(), 1u);
}

TEST_F(Smart26StateTest, AFailingModelEndsWithTheErrorText) {
  Smart26State state(model, lines.printer());
  state.setPrompt("Why?", "x");
  // The `throw:` prefix makes the fake fail with the rest of the text as its message.
  model.answer("Why?: x", "throw:the model is busy");
  ASSERT_TRUE(settled(state));
  EXPECT_EQ(state.output(), "Error: the model is busy");
}

TEST_F(Smart26StateTest, TheAnswerThatFinishesLastStaysAndTheFirstClearsLoading) {
  for (const bool olderFinishesFirst : {true, false}) {
    SCOPED_TRACE(olderFinishesFirst ? "older answer first" : "newer answer first");
    FakeLanguageModel fake;
    Smart26State state(fake, lines.printer());
    state.setPrompt("first", "t");
    state.setPrompt("second", "t");
    // Both questions must have reached the model before either is answered, otherwise the order of
    // the answers would not be the one under test.
    fake.waitForQuestions(2);

    const std::string firstQuestion = olderFinishesFirst ? "first: t" : "second: t";
    const std::string lastQuestion = olderFinishesFirst ? "second: t" : "first: t";
    fake.answer(firstQuestion, "early answer");
    // The flag does not count pending questions: one answer clears it although the other is still
    // open.
    ASSERT_TRUE(settled(state)) << "loading ends with the first answer";
    EXPECT_EQ(state.output(), "early answer");
    fake.answer(lastQuestion, "late answer");
    // Waiting on the flag would return at once, as it is already down, so this waits for the text
    // itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return state.output() == "late answer"; }, 5000)) << state.output().toStdString();
    EXPECT_FALSE(state.isLoading());
  }
}

TEST_F(Smart26StateTest, AnOverlongPromptIsCutToTheBoundWithoutSplittingACharacter) {
  const qsizetype max = Smart26State::maxPromptLength;
  struct Case {
    const char* name;
    QString prompt;
    QString expected;
  };
  // The bound counts UTF-16 units. In the last case `max - 1` letters leave room for one unit, but
  // this character needs two, so it is dropped whole and the result is one unit shorter than the
  // bound.
  const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // two UTF-16 units
  const Case cases[] = {
      {"at the bound", QString(max, 'x'), QString(max, 'x')},
      {"far over the bound", QString(max * 50, 'y'), QString(max, 'y')},
      {"a character across the bound", QString(max - 1, 'z') + emoji + "tail", QString(max - 1, 'z')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeLanguageModel fake;
    Smart26State state(fake, lines.printer());
    state.setPrompt(c.prompt, "T");
    EXPECT_EQ(state.prompt(), c.expected);
    const auto asked = fake.waitForQuestions(1);
    // The cut applies to the prompt alone: the separator and transcript come after it, making the
    // question up to three units longer than the bound here.
    EXPECT_EQ(QString::fromStdString(asked[0]), c.expected + ": T");
    fake.answer(asked[0], "ok");
    ASSERT_TRUE(settled(state));
  }
}

TEST_F(Smart26StateTest, PrintsThePromptWithTheTranscriptItIsAskedAbout) {
  Smart26State state(model, lines.printer());
  state.setPrompt("Who spoke?", "words of the speaker");
  model.answer("Who spoke?: words of the speaker", "Someone.");
  ASSERT_TRUE(settled(state));
  // One prompt prints two lines, and the answer is not among them.
  EXPECT_EQ(lines.lines(), (std::vector<std::string>{"prompt", "Who spoke? 'words of the speaker'"}));
}

}  // namespace
