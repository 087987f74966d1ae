// The assistant panel bound to a real local server: a browser's "prompt" is
// answered about the server's transcript and read back through "promptResult".

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "FakeLanguageModel.h"
#include "Platform/LanguageModel/SystemLanguageModel.h"
#include "Sayline/Server/Smart26View.h"
#include "support/LocalServerHarness.h"

using namespace sayline;

namespace {

// The view belongs to this class and the server to its base, so the view is destroyed first, while
// the server it is bound to still exists.
class Smart26ServerTest : public LocalServerHarness {
 protected:
  // The view is bound and the transcript set before the server starts, so the first request
  // already finds both in place.
  void bindAndStart(platform::languagemodel::LanguageModel& model) {
    view = std::make_unique<Smart26View>(model, output.printer());
    view->bindTo(server);
    LocalServerBindings bindings;
    bindings.transcript = "Hello everyone";
    server.setBindings(bindings);
    startServer();
  }
  nlohmann::json promptResult() {
    // Sent without the key header, unlike the prompt requests below.
    const auto reply = get("/promptResult");
    EXPECT_EQ(reply.status, 200u);
    return nlohmann::json::parse(reply.body);
  }
  std::unique_ptr<Smart26View> view;
};

TEST_F(Smart26ServerTest, ABrowsersPromptIsAnsweredAboutTheServersTranscript) {
  FakeLanguageModel model;
  bindAndStart(model);
  const auto asked = get("/prompt?prompt=Summarise", withKey());
  ASSERT_EQ(asked.status, 200u);
  EXPECT_EQ(nlohmann::json::parse(asked.body)["outputResult"], "Thinking...");
  // The fake model has not been given an answer yet, so the pending state can be read without a
  // race.
  EXPECT_EQ(promptResult()["isLoading"], true);

  // The question is matched by its full text: the browser's prompt, a colon and a space, then the
  // transcript from the bindings.
  model.answer("Summarise: Hello everyone", "A greeting.");
  // Runs this thread's event loop while waiting, for at most 10 seconds.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !server.aiIsLoading(); }, 10000));
  const auto result = promptResult();
  EXPECT_EQ(result["outputResult"], "A greeting.");
  EXPECT_EQ(result["isLoading"], false);
  EXPECT_EQ(output.count("Hello everyone"), 0);
}

TEST_F(Smart26ServerTest, OnLinuxTheBrowserGetsTheUnavailableMessageInsteadOfThinkingForever) {
  bindAndStart(platform::languagemodel::SystemLanguageModel::defaultModel());
  ASSERT_EQ(get("/prompt?prompt=Summarise", withKey()).status, 200u);
  // No waiting here: the refusal must already be stored when the prompt request has been answered.
  const auto result = promptResult();
  EXPECT_EQ(result["outputResult"], "Your transcription device is not eligible for this feature.");
  EXPECT_EQ(result["isLoading"], false);
}

}  // namespace
