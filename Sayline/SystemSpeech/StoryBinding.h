#pragma once
// A handle through which the recording component reads and writes a Story
// from its own threads. Every access is posted to the story's thread, also
// from that thread, and runs there in call order when its event loop runs.
// A story that is gone by then is left alone.
// Thread: any; copies share the story.

#include <QPointer>
#include <QUrl>
#include <optional>

#include "Platform/LanguageModel/LanguageModel.h"
#include "Sayline/SystemSpeech/Story.h"

namespace sayline {

class StoryBinding {
 public:
  // REQUIRES: `story` is not deleted while a call of this binding runs.
  explicit StoryBinding(Story* story) : story_(story) {}

  Story* story() const { return story_; }

  // Appends `piece` to the story's text: characters and their formats
  // (moved by the length of the text before).
  void appendText(const AttributedText& piece) const;
  void setUrl(const std::optional<QUrl>& url) const;
  void setIsDone(bool isDone) const;
  // Asks `model` (the system's default model when null) for a title of the
  // story's text as it stands then, and sets it when one comes; nothing
  // changes when none does. Nobody waits for the answer.
  void requestSuggestedTitle(platform::languagemodel::LanguageModel* model) const;

 private:
  template <typename Action>
  void onStoryThread(Action action) const;

  QPointer<Story> story_;
};

}  // namespace sayline
