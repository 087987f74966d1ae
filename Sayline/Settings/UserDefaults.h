#pragma once
// The user-defaults store: one settings file (INI) of keys and values,
// observable per key.
//
// Thread: main thread only. Writes go to memory at once and to the file soon
// after (and on destruction); a file that cannot be written leaves the values
// in memory for this run.

#include <QObject>
#include <QSettings>
#include <QStringList>
#include <QVariant>

namespace sayline {

class UserDefaults : public QObject {
  Q_OBJECT
 public:
  // `filePath`: the settings file; it is created on the first write.
  explicit UserDefaults(const QString& filePath, QObject* parent = nullptr);

  // ~/.config/Sayline/Sayline.conf (under $XDG_CONFIG_HOME when set).
  static QString defaultFilePath();

  QString filePath() const { return settings_.fileName(); }
  bool contains(const QString& key) const { return settings_.contains(key); }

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
  void remove(const QString& key);
  void sync() { settings_.sync(); }

 signals:
  void valueChanged(const QString& key);

 private:
  QSettings settings_;
};

}  // namespace sayline
