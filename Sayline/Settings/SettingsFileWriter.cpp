/*
 * Applies queued key changes to an INI file from a worker thread. queue() appends under the mutex
 * and raises a counter; run() takes the whole list, writes it with the lock released and then
 * publishes the counter it had noted, which is what flush() waits for. One condition variable
 * signals new work, finished work and stopping.
 */
#include "Sayline/Settings/SettingsFileWriter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSettings>

namespace sayline {

SettingsFileWriter::SettingsFileWriter(QString filePath) : filePath_(std::move(filePath)) {}

SettingsFileWriter::~SettingsFileWriter() {
  if (!thread_) return;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_->wait();  // the thread writes what is queued before it ends
}

void SettingsFileWriter::queue(const QString& key, std::optional<QVariant> value) {
  {
    std::lock_guard lock(mutex_);
    queued_.emplace_back(key, std::move(value));
    ++lastQueued_;
  }
  // Outside the lock, since run() does not touch thread_ and the calling thread alone does.
  if (!thread_) {
    thread_.reset(QThread::create([this] { run(); }));
    thread_->setObjectName(QStringLiteral("settings-writer"));
    thread_->start();
  }
  changed_.notify_all();
}

void SettingsFileWriter::flush() {
  std::unique_lock lock(mutex_);
  // With nothing ever queued, 0 >= 0 holds and the wait ends at once, though no thread exists.
  const std::uint64_t wanted = lastQueued_;
  changed_.wait(lock, [&] { return lastWritten_ >= wanted; });
}

void SettingsFileWriter::setBeforeWrite(std::function<void()> hook) {
  std::lock_guard lock(mutex_);
  beforeWrite_ = std::move(hook);
}

void SettingsFileWriter::run() {
  QSettings file(filePath_, QSettings::IniFormat);
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return stopping_ || !queued_.empty(); });
    if (queued_.empty()) return;  // stopping, with everything written
    const auto changes = std::exchange(queued_, {});
    // Read under the same lock as the list, so it counts just the changes taken: 5 for a batch of
    // changes 3 to 5, even if a 6th arrives during the write.
    const std::uint64_t upTo = lastQueued_;
    const std::function<void()> beforeWrite = beforeWrite_;
    lock.unlock();
    if (beforeWrite) beforeWrite();
    for (const auto& [key, value] : changes) {
      if (value) {
        file.setValue(key, *value);
      } else {
        file.remove(key);
      }
    }
    file.sync();
    // This thread runs no event loop: the write request QSettings posted
    // itself would wait here for good, one for every write.
    QCoreApplication::removePostedEvents(&file, QEvent::UpdateRequest);
    lock.lock();
    lastWritten_ = upTo;
    changed_.notify_all();
  }
}

}  // namespace sayline
