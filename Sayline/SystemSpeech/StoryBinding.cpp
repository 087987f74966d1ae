#include "Sayline/SystemSpeech/StoryBinding.h"

#include <QMetaObject>

namespace sayline {

template <typename Action>
void StoryBinding::onStoryThread(Action action) const {
  Story* story = story_.data();
  if (!story) return;
  // Posted even from the story's own thread: run at once there, a call would
  // overtake what other threads posted before it (a title asked for at the
  // stop would miss the last text the transcriber appended).
  QMetaObject::invokeMethod(
      story,
      [guard = QPointer<Story>(story), action = std::move(action)]() mutable {
        if (guard) action(*guard);
      },
      Qt::QueuedConnection);
}

void StoryBinding::appendText(const AttributedText& piece) const {
  onStoryThread([piece](Story& story) {
    AttributedText text = story.text();
    const int offset = static_cast<int>(text.characters.size());
    text.characters += piece.characters;
    for (QTextLayout::FormatRange range : piece.formats) {
      range.start += offset;
      text.formats.append(range);
    }
    story.setText(text);
  });
}

void StoryBinding::setUrl(const std::optional<QUrl>& url) const {
  onStoryThread([url](Story& story) { story.setUrl(url); });
}

void StoryBinding::setIsDone(bool isDone) const {
  onStoryThread([isDone](Story& story) { story.setIsDone(isDone); });
}

void StoryBinding::requestSuggestedTitle(platform::languagemodel::LanguageModel* model) const {
  onStoryThread([model](Story& story) {
    QFuture<std::optional<QString>> title = model ? story.suggestedTitle(*model) : story.suggestedTitle();
    title.then(&story, [guard = QPointer<Story>(&story)](const std::optional<QString>& suggestion) {
      if (guard && suggestion) guard->setTitle(*suggestion);
    });
  });
}

}  // namespace sayline
