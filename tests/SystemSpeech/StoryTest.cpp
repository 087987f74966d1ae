/*
 * Checks a story's change signals, its identity and its title requests, and the binding through
 * which other threads write to it. The title tests hand the story a scripted model and block on
 * the returned future. The binding test lets the event loop run instead, because calls made
 * through a binding are queued for the story's thread and take effect there in the order they were
 * made.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <thread>

#include "Platform/LanguageModel/SystemLanguageModel.h"
#include "Sayline/SystemSpeech/Story.h"
#include "Sayline/SystemSpeech/StoryBinding.h"

using namespace sayline;
namespace lm = platform::languagemodel;

namespace {

// Gives the same answer to every prompt, or throws after it has counted and noted the prompt, so a
// failed request still shows in `calls`.
class ScriptedModel : public lm::LanguageModel {
 public:
  ScriptedModel(bool available, std::string answer, bool fails = false)
      : available_(available), answer_(std::move(answer)), fails_(fails) {}
  bool isAvailable() const override { return available_; }
  std::string respond(const std::string& prompt) override {
    ++calls;
    lastPrompt = prompt;
    if (fails_) throw lm::LanguageModelError("busy");
    return answer_;
  }
  // Atomic because respond() may run off the test's thread; lastPrompt is plain and is read only
  // once the request's outcome has been seen.
  std::atomic<int> calls{0};
  std::string lastPrompt;

 private:
  bool available_;
  std::string answer_;
  bool fails_;
};

// Waits without running the event loop, so the request has to finish without events on the calling
// thread.
std::optional<QString> titleFrom(const Story& story, lm::LanguageModel& model) {
  auto future = story.suggestedTitle(model);
  future.waitForFinished();
  return future.result();
}

}  // namespace

TEST(Story, WritingAnEqualValueNotifiesNobody) {
  Story story(QStringLiteral("Fox"));
  QSignalSpy willChange(&story, &Story::willChange);
  QSignalSpy changed(&story, &Story::changed);
  story.setTitle(QStringLiteral("Fox"));
  story.setIsDone(false);
  story.setUrl(std::nullopt);
  EXPECT_EQ(changed.size(), 0);
  story.setTitle(QStringLiteral("The Fox"));
  // A real change sends one willChange and one changed, so these two setters make two of each.
  story.setText({QStringLiteral("Once upon a time"), {}});
  ASSERT_EQ(willChange.size(), 2);
  ASSERT_EQ(changed.size(), 2);
  EXPECT_EQ(changed[0][0].value<Story::Field>(), Story::Field::title);
  EXPECT_EQ(changed[1][0].value<Story::Field>(), Story::Field::text);
}

TEST(Story, EqualityIsByIdentityAlone) {
  Story first(QStringLiteral("Fox")), second(QStringLiteral("Fox"));
  EXPECT_FALSE(first == second);
  EXPECT_NE(qHash(first), qHash(second));
  const QUuid id = first.id();
  first.setTitle(QStringLiteral("Another"));
  first.setIsDone(true);
  EXPECT_TRUE(first == first);
  EXPECT_EQ(first.id(), id);
}

TEST(Story, SuggestedTitleTrimsPunctuationFromBothEnds) {
  Story story(QString(), {QStringLiteral("Milo the fox found a red kite."), {}});
  ScriptedModel model(true, "\"Milo's Red Kite.\"");
  // The quotes and the full stop go from the ends, while the apostrophe inside stays.
  EXPECT_EQ(titleFrom(story, model), QStringLiteral("Milo's Red Kite"));
  EXPECT_TRUE(QString::fromStdString(model.lastPrompt).endsWith(QStringLiteral("Story: Milo the fox found a red kite.")));
  EXPECT_EQ(Story::trimmingPunctuation(QString::fromUtf8("«Hello, World!»")), "Hello, World");
}

TEST(Story, NoTitleWithoutAModelOrWhenTheRequestFails) {
  Story story(QString(), {QStringLiteral("Text"), {}});
  ScriptedModel unavailable(false, "Title");
  EXPECT_EQ(titleFrom(story, unavailable), std::nullopt);
  EXPECT_EQ(unavailable.calls, 0) << "no session is opened without a model";
  // The model's exception ends as an empty result and does not come out of result().
  ScriptedModel failing(true, "", true);
  EXPECT_EQ(titleFrom(story, failing), std::nullopt);

  EXPECT_FALSE(lm::SystemLanguageModel::defaultModel().isAvailable());
  auto future = story.suggestedTitle();
  future.waitForFinished();
  EXPECT_EQ(future.result(), std::nullopt);
}

// The transcriber appends its last text from its own thread just before the
// recording stops on the story's thread: the stop's updates come after it,
// and the title is asked of the whole text.
TEST(StoryBinding, CallsOnTheStorysThreadComeAfterWhatOtherThreadsPostedBefore) {
  Story story(QStringLiteral("Untitled"));
  const StoryBinding binding(&story);
  ScriptedModel model(true, "\"The Robot Walks.\"");
  QSignalSpy changed(&story, &Story::changed);
  // Joined first, so the append is already posted when the next two calls are made. If those took
  // effect at once, isDone would come before the text and the model would be asked about an empty
  // story.
  std::thread([&] { binding.appendText({QStringLiteral("Go forward ten meters."), {}}); }).join();
  binding.setIsDone(true);
  binding.requestSuggestedTitle(&model);

  ASSERT_TRUE(QTest::qWaitFor([&] { return story.title() == QStringLiteral("The Robot Walks"); }, 5000));
  EXPECT_EQ(story.text().characters, QStringLiteral("Go forward ten meters."));
  EXPECT_TRUE(QString::fromStdString(model.lastPrompt).endsWith(QStringLiteral("Story: Go forward ten meters.")))
      << model.lastPrompt;
  std::vector<Story::Field> order;
  for (const QList<QVariant>& change : changed) order.push_back(change[0].value<Story::Field>());
  EXPECT_EQ(order, (std::vector<Story::Field>{Story::Field::text, Story::Field::isDone, Story::Field::title}));
}
