/*
 * Ends a recognition run that was stopped early and settles its last words. RunWords::update
 * stores each new text and passes it to the listener that finish sets while it waits for the task.
 * Either the outbox or the screen disposes of the task: once handToOutbox has set its flag, end
 * and cancel leave the task for finish.
 */
#include "Sayline/SystemSpeech/StoppedRun.h"

#include <optional>

#include "Sayline/Common/OutlivingWork.h"

namespace sayline {

namespace sp = platform::speech;

void RunWords::update(const QString& text) {
  std::function<void(const QString&)> tell;
  {
    std::lock_guard lock(mutex_);
    latest_ = text;
    tell = listener_;
  }
  // Called after the lock is released, so the listener may itself call read or listen without
  // deadlocking.
  if (tell) tell(text);
}

QString RunWords::read() const {
  std::lock_guard lock(mutex_);
  return latest_;
}

void RunWords::listen(std::function<void(const QString&)> to) {
  std::lock_guard lock(mutex_);
  listener_ = std::move(to);
}

StoppedRun::StoppedRun(std::uint64_t number, std::unique_ptr<sp::SpeechRecognitionTask> task,
                       std::shared_ptr<RunWords> words, QString shown)
    : number_(number),
      task_(std::move(task)),
      runWords_(std::move(words)),
      shown_(std::move(shown)),
      words_(shown_),
      ended_(task_ == nullptr) {}

StoppedRun::~StoppedRun() = default;

QString StoppedRun::finish(const std::stop_token& stop, const std::function<void(const QString&)>& known) {
  if (!task_) return shown_;
  runWords_->listen([&known](const QString& latest) { known(latest); });
  std::optional<sp::SpeechRecognitionResult> final;
  {
    // Quitting does not wait for the rest of what it heard.
    const std::stop_callback cancelled(stop, [this] { task_->cancel(); });
    final = task_->finishAndWait();
  }
  runWords_->listen({});
  // A final result wins even if its text is empty; the fallbacks serve only when there is none.
  if (final) return QString::fromStdString(final->formattedString);
  // No final (nothing more heard, or cut off): the words it gave last, else those shown.
  const QString latest = runWords_->read();
  return latest.isEmpty() ? shown_ : latest;
}

void StoppedRun::end() {
  ended_ = true;
  if (!handedToOutbox_) task_.reset();
}

void StoppedRun::cancel() {
  if (handedToOutbox_ || !task_) return;
  task_->cancel();
  // Moving the task out leaves task_ null, so a second cancel returns early.
  outlivingwork::start("speech-retire", [cancelled = std::move(task_)]() mutable { cancelled.reset(); });
}

}  // namespace sayline
