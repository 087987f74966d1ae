/*
 * Stores a dictated text's fields with change signals and asks a language model for a title. The
 * setters all go through assign. A title request turns the text into a prompt, runs it on a worker
 * thread and trims the answer, but leaves setting the title to the caller.
 */
#include "Sayline/SystemSpeech/Story.h"

#include <QtConcurrent/QtConcurrentRun>

#include "Platform/LanguageModel/SystemLanguageModel.h"

namespace sayline {

Story::Story(QString title, AttributedText text, std::optional<QUrl> url, bool isDone, QObject* parent)
    : QObject(parent), title_(std::move(title)), text_(std::move(text)), url_(std::move(url)), isDone_(isDone) {}

template <typename T>
void Story::assign(T& slot, const T& value, Field field) {
  // An equal value emits nothing, so a slot that writes back the value it was just told of does
  // not recurse.
  if (slot == value) {
    slot = value;
    return;
  }
  emit willChange(field);
  slot = value;
  emit changed(field);
}

void Story::setTitle(const QString& title) { assign(title_, title, Field::title); }
void Story::setText(const AttributedText& text) { assign(text_, text, Field::text); }
void Story::setUrl(const std::optional<QUrl>& url) { assign(url_, url, Field::url); }
void Story::setIsDone(bool isDone) { assign(isDone_, isDone, Field::isDone); }

QString Story::titlePrompt() const {
  return QStringLiteral(
             "Here is a children's story. Can you please return your very best suggested title for it, with no "
             "other text? The title should be descriptive of the story and include the main character's name. "
             "Story: ") +
         text_.characters;
}

// The answer "The Fox's Hat." with its quotes has 16 characters: begin stops at 1 and end at 14,
// leaving 13 with the inner apostrophe. A trailing space or newline stops the trimming, so
// punctuation before it stays.
QString Story::trimmingPunctuation(const QString& text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && text.at(begin).isPunct()) ++begin;
  while (end > begin && text.at(end - 1).isPunct()) --end;
  return text.mid(begin, end - begin);
}

QFuture<std::optional<QString>> Story::suggestedTitle(platform::languagemodel::LanguageModel& model) const {
  // Built before the worker starts, so the worker never reads the story's fields.
  const std::string prompt = titlePrompt().toStdString();
  return QtConcurrent::run([&model, prompt]() -> std::optional<QString> {
    if (!model.isAvailable()) return std::nullopt;
    try {
      return trimmingPunctuation(QString::fromStdString(model.respond(prompt)));
    } catch (const std::exception&) {
      return std::nullopt;
    }
  });
}

QFuture<std::optional<QString>> Story::suggestedTitle() const {
  return suggestedTitle(platform::languagemodel::SystemLanguageModel::defaultModel());
}

}  // namespace sayline
