#pragma once
// Writes one settings file (INI, as QSettings keeps it) on a thread of its
// own, "settings-writer", so that no caller waits for the disk (a write ends
// with fdatasync and a rename, which a busy disk stretches to a second).
// Changes queue in order; the thread takes every change queued meanwhile
// into one write of the file.
//
// Threads: queue, flush and destroy from one thread (the store's); the file
// is read and written only on the writer's thread, started on the first
// change. A file that cannot be written stays as it was (the store keeps
// its values in memory for this run).

#include <QString>
#include <QThread>
#include <QVariant>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace sayline {

class SettingsFileWriter {
 public:
  explicit SettingsFileWriter(QString filePath);
  // Flushes, then ends the thread.
  ~SettingsFileWriter();
  SettingsFileWriter(const SettingsFileWriter&) = delete;
  SettingsFileWriter& operator=(const SettingsFileWriter&) = delete;

  // A key's new value; nothing removes the key and every key below it.
  void queue(const QString& key, std::optional<QVariant> value);
  // Returns once the file holds every change queued before the call.
  void flush();

  // For tests: runs on the writer's thread before each write of the file
  // (a slow disk is one that holds here).
  void setBeforeWrite(std::function<void()> hook);

 private:
  void run();

  const QString filePath_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::pair<QString, std::optional<QVariant>>> queued_;
  std::uint64_t lastQueued_ = 0;   // changes queued so far
  std::uint64_t lastWritten_ = 0;  // of them, those in the file
  bool stopping_ = false;
  std::function<void()> beforeWrite_;
  std::unique_ptr<QThread> thread_;  // started on the first change
};

}  // namespace sayline
