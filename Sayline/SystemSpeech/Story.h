#pragma once
// One dictated text: title, attributed text, recording file and done flag.
//
// Writing a field that differs from its value emits willChange(field) before
// and changed(field) after storing it; writing an equal value stores it
// silently. Stories are equal (and hashed) by id alone.
// Thread: fields are read and written on one thread at a time; signals are
// emitted on the writing thread.

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>
#include <QTextLayout>
#include <QUrl>
#include <QUuid>
#include <optional>

#include "Platform/LanguageModel/LanguageModel.h"

namespace sayline {

// Characters with their formatting ranges.
struct AttributedText {
  QString characters;
  QList<QTextLayout::FormatRange> formats;

  bool operator==(const AttributedText& other) const {
    return characters == other.characters && formats == other.formats;
  }
};

class Story : public QObject {
  Q_OBJECT
 public:
  enum class Field { title, text, url, isDone };
  Q_ENUM(Field)

  explicit Story(QString title = {}, AttributedText text = {}, std::optional<QUrl> url = std::nullopt,
                 bool isDone = false, QObject* parent = nullptr);

  QUuid id() const { return id_; }
  QString title() const { return title_; }
  AttributedText text() const { return text_; }
  std::optional<QUrl> url() const { return url_; }
  bool isDone() const { return isDone_; }

  void setTitle(const QString& title);
  void setText(const AttributedText& text);
  void setUrl(const std::optional<QUrl>& url);
  void setIsDone(bool isDone);

  bool operator==(const Story& other) const { return id_ == other.id_; }

  // The prompt sent for a title: the fixed request followed by the plain characters.
  QString titlePrompt() const;

  // Asks `model` for a title on a worker thread. Nothing when the model is
  // unavailable (no session is opened) or its request fails; otherwise the
  // answer with punctuation trimmed from both ends. The model must outlive
  // the future.
  QFuture<std::optional<QString>> suggestedTitle(platform::languagemodel::LanguageModel& model) const;
  // The same on the system's default model.
  QFuture<std::optional<QString>> suggestedTitle() const;

  // Punctuation (Unicode P*) removed from both ends; inner punctuation stays.
  static QString trimmingPunctuation(const QString& text);

 signals:
  void willChange(sayline::Story::Field field);
  void changed(sayline::Story::Field field);

 private:
  template <typename T>
  void assign(T& slot, const T& value, Field field);

  const QUuid id_ = QUuid::createUuid();
  QString title_;
  AttributedText text_;
  std::optional<QUrl> url_;
  bool isDone_ = false;
};

inline size_t qHash(const Story& story, size_t seed = 0) { return qHash(story.id(), seed); }

}  // namespace sayline
