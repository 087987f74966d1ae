#pragma once
// The user-defaults store: one settings file (INI) of keys and values,
// observable per key.
//
// Thread: main thread only. The file is read once, when the store is made.
// Writes go to memory at once (every read sees them) and to the file on the
// store's writer thread (SettingsFileWriter), so a write never waits for the
// disk; sync() and destruction wait until the file holds every write. A file
// that cannot be written leaves the values in memory for this run.

#include <QMap>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <functional>

#include "Sayline/Settings/SettingsFileWriter.h"

namespace sayline {

class UserDefaults : public QObject {
  Q_OBJECT
 public:
  // `filePath`: the settings file; it is created on the first write.
  explicit UserDefaults(const QString& filePath, QObject* parent = nullptr);
  // Waits until the file holds every write.
  ~UserDefaults() override;

  // ~/.config/Sayline/Sayline.conf (under $XDG_CONFIG_HOME when set).
  static QString defaultFilePath();

  QString filePath() const { return filePath_; }
  bool contains(const QString& key) const;

  QVariant value(const QString& key, const QVariant& defaultValue = {}) const;
  bool boolValue(const QString& key, bool defaultValue) const;
  int intValue(const QString& key, int defaultValue) const;
  QString stringValue(const QString& key, const QString& defaultValue) const;

  // A list of texts kept as its JSON text: the default when the key is absent
  // or its text does not read back as a list of texts.
  QStringList stringArray(const QString& key, const QStringList& defaultValue) const;
  void setStringArray(const QString& key, const QStringList& value);

  // Stores the value and emits valueChanged, also when it equals the old one.
  void setValue(const QString& key, const QVariant& value);
  // Removes the key and every key below it ("key/...").
  void remove(const QString& key);
  // Returns once the file holds every write made before the call: before
  // the process ends, or before another reader opens the file.
  void sync() { writer_.flush(); }

  // For tests: runs on the writer thread before each write of the file.
  void setBeforeFileWrite(std::function<void()> hook) { writer_.setBeforeWrite(std::move(hook)); }

 signals:
  void valueChanged(const QString& key);

 private:
  const QString filePath_;
  QMap<QString, QVariant> values_;  // keys as the file names them ("section/key" outside [General])
  SettingsFileWriter writer_;
};

}  // namespace sayline
