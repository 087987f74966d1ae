#pragma once
// A basic-screen recognition run that was stopped while its recognizer may
// still finish what it heard. It owns the run's task and its words, and
// hands the words on: to the stream's ended record (the outbox finishes the
// run off the GUI thread and is told its words as they grow), and to the
// screen, which writes the "TranscriptionHistory" entries the run's stops
// owe with its last words, the runs in the order they stopped, and joins a
// restarted run's words to the earlier runs.
//
// Threads: RunWords is written on the task's results thread and read from
// any; finish runs on the outbox's thread and blocks it until the task is
// done; everything else is the GUI thread's.

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>

#include "Platform/Speech/SpeechRecognitionTask.h"

namespace sayline {

// A run's words as its task gave them last, and who wants to hear of each change.
class RunWords {
 public:
  void update(const QString& text);
  QString read() const;
  void listen(std::function<void(const QString&)> to);

 private:
  mutable std::mutex mutex_;
  QString latest_;
  std::function<void(const QString&)> listener_;
};

class StoppedRun {
 public:
  // `task`: none when it has given its last result already. `shown`: the
  // run's words on screen at the stop.
  StoppedRun(std::uint64_t number, std::unique_ptr<platform::speech::SpeechRecognitionTask> task,
             std::shared_ptr<RunWords> words, QString shown);
  ~StoppedRun();
  StoppedRun(const StoppedRun&) = delete;
  StoppedRun& operator=(const StoppedRun&) = delete;

  std::uint64_t number() const { return number_; }

  // --- The outbox's side ---
  // From now the outbox finishes the task: the screen neither ends nor
  // cancels it. GUI thread, before finish is called.
  void handToOutbox() { handedToOutbox_ = true; }
  // Waits until the task has finished what it heard (`stop` cancels the rest
  // at once), telling `known` its words each time they change. Its last
  // words: the final result's, else those it gave last, else those shown.
  QString finish(const std::stop_token& stop, const std::function<void(const QString&)>& known);

  // --- The screen's side ---
  const QString& words() const { return words_; }
  void take(const QString& words) { words_ = words; }
  // A restart stopped it: its words join the earlier runs.
  void carry() { carried_ = true; }
  bool isCarried() const { return carried_; }
  // One more "TranscriptionHistory" entry waits for its last words.
  void oweEntry() { ++entriesOwed_; }
  int entriesOwed() const { return entriesOwed_; }
  // Its task gave its last result: its threads are ending (joined here at
  // once unless the outbox finishes it).
  void end();
  bool hasEnded() const { return ended_; }
  // Leaving: a task the outbox does not finish is cancelled and ends as
  // outliving work.
  void cancel();

 private:
  const std::uint64_t number_;
  std::shared_ptr<platform::speech::SpeechRecognitionTask> task_;
  const std::shared_ptr<RunWords> runWords_;
  const QString shown_;
  bool handedToOutbox_ = false;
  QString words_;
  bool carried_ = false;
  int entriesOwed_ = 0;
  bool ended_ = false;
};

}  // namespace sayline
