#pragma once
// A language model whose answers the test hands out one question at a time,
// so requests can be held open and finished in any order.

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "Platform/LanguageModel/LanguageModel.h"

class FakeLanguageModel : public platform::languagemodel::LanguageModel {
 public:
  bool available = true;

  bool isAvailable() const override { return available; }

  std::string respond(const std::string& prompt) override {
    std::unique_lock lock(mutex_);
    asked_.push_back(prompt);
    changed_.notify_all();
    changed_.wait(lock, [&] { return answers_.count(prompt) > 0; });
    const std::string answer = answers_[prompt];
    if (answer.rfind("throw:", 0) == 0) throw platform::languagemodel::LanguageModelError(answer.substr(6));
    return answer;
  }

  // Lets the request for `question` finish with `answer` ("throw:why" fails it).
  void answer(const std::string& question, const std::string& answer) {
    std::lock_guard lock(mutex_);
    answers_[question] = answer;
    changed_.notify_all();
  }
  // Waits until `count` questions have reached the model.
  std::vector<std::string> waitForQuestions(std::size_t count) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return asked_.size() >= count; });
    return asked_;
  }
  std::vector<std::string> questions() const {
    std::lock_guard lock(mutex_);
    return asked_;
  }

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> asked_;
  std::map<std::string, std::string> answers_;
};
