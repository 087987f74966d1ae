/*
 * Holds a prompt, its output and a loading flag, and announces changes through Qt signals.
 * `setPrompt` shows a waiting text and asks the model on a pool thread; the answer returns to this
 * object's thread through a queued call to `finish`, so pool threads do not write the state
 * themselves.
 */
#include "Sayline/Server/Smart26State.h"

#include <exception>

#include "Platform/LanguageModel/SystemLanguageModel.h"

namespace sayline {

namespace lm = platform::languagemodel;

namespace {

const QString thinking = QStringLiteral("Thinking...");

// Lengths count UTF-16 units, so a cut text can end one unit below the limit when the last unit
// would be half of a surrogate pair.
QString bounded(const QString& prompt) {
  if (prompt.size() <= Smart26State::maxPromptLength) return prompt;
  qsizetype length = Smart26State::maxPromptLength;
  if (prompt.at(length - 1).isHighSurrogate()) --length;  // never split a character
  return prompt.left(length);
}

}  // namespace

Smart26State::Smart26State(lm::LanguageModel& model, LinePrinter print, QObject* parent)
    : QObject(parent), model_(model), print_(std::move(print)) {}

Smart26State::~Smart26State() {
  // Drops requests that have not started, then waits for the running ones, because their tasks use
  // `this` and `model_`. A slow answer therefore holds up destruction.
  pool_.clear();
  pool_.waitForDone();
}

QString Smart26State::availabilityMessage(const lm::LanguageModel& model) {
  if (model.isAvailable()) {
    return QStringLiteral("AI functionality is available on your device. Tap again to get the result");
  }
  // The cast gives null for other kinds of model, which have no reason to ask for.
  const auto* system = dynamic_cast<const lm::SystemLanguageModel*>(&model);
  switch (system ? static_cast<int>(system->unavailability()) : 0) {
    case static_cast<int>(lm::Unavailability::deviceNotEligible):
      return QStringLiteral("Your transcription device is not eligible for this feature.");
    case static_cast<int>(lm::Unavailability::modelNotReady):
      return QStringLiteral(
          "The model isn't ready at the moment, because it's downloading or because of other system reasons.");
    default:
      return QStringLiteral(
          "The model isn't available at the moment, because of unknown reasons. Reach out to us via Help.");
  }
}

void Smart26State::showAvailability() { setOutput(availabilityMessage(model_)); }

void Smart26State::setPrompt(const QString& prompt, const QString& transcript) {
  const QString text = bounded(prompt);
  // Compared after cutting, so prompts that differ only beyond the limit count as equal. The
  // transcript is not compared: the same prompt with a new transcript starts nothing.
  if (text == prompt_) return;
  prompt_ = text;
  print_("prompt");
  print_((text + QStringLiteral(" '") + transcript + QStringLiteral("'")).toStdString());

  setIsLoading(true);
  setOutput(thinking);
  if (!model_.isAvailable()) {
    // Said at once: "Thinking..." would otherwise stand until a later prompt.
    finish(availabilityMessage(model_));
    return;
  }
  // The task needs its own copy, since both arguments are references that may be gone when it
  // runs.
  const std::string question = (text + QStringLiteral(": ") + transcript).toStdString();
  // Requests overlap freely: each answer is written when it arrives, so the
  // one that finishes last stays.
  pool_.start([this, question] {
    QString answer;
    // Failures become answer texts, so `finish` still runs and clears the loading flag, and no
    // exception leaves the pool task.
    try {
      answer = QString::fromStdString(model_.respond(question));
    } catch (const std::exception& error) {
      answer = QStringLiteral("Error: ") + QString::fromStdString(error.what());
    } catch (...) {
      answer = QStringLiteral("Error: The model failed without a reason.");
    }
    QMetaObject::invokeMethod(this, [this, answer] { finish(answer); }, Qt::QueuedConnection);
  });
}

// The output is set before the flag, so a listener told that loading has ended has already been
// sent the text.
void Smart26State::finish(const QString& output) {
  setOutput(output);
  setIsLoading(false);
}

void Smart26State::setOutput(const QString& output) {
  output_ = output;
  emit outputChanged(output_);
}

void Smart26State::setIsLoading(bool isLoading) {
  isLoading_ = isLoading;
  emit isLoadingChanged(isLoading_);
}

}  // namespace sayline
