/*
 * Answers reads from a map in memory, filled once from the INI file, and sends each change to both
 * that map and the writer's queue. Keys pass through storedKey() first, so different spellings of
 * one path meet in one entry, while valueChanged carries the key as the caller spelled it. The
 * typed readers build on value() and fall back to the caller's default.
 */
#include "Sayline/Settings/UserDefaults.h"

#include <QSettings>
#include <QStandardPaths>

#include "Sayline/Settings/SettingsArray.h"

namespace sayline {

namespace {

// The key as the file keeps it: "a//b/" is "a/b".
QString storedKey(const QString& key) {
  if (!key.contains(QLatin1Char('/'))) return key;
  return key.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

}  // namespace

UserDefaults::UserDefaults(const QString& filePath, QObject* parent)
    : QObject(parent), filePath_(filePath), writer_(filePath) {
  const QSettings file(filePath, QSettings::IniFormat);
  for (const QString& key : file.allKeys()) values_.insert(key, file.value(key));
}

UserDefaults::~UserDefaults() = default;  // the writer finishes the file

bool UserDefaults::contains(const QString& key) const { return values_.contains(storedKey(key)); }

QString UserDefaults::defaultFilePath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Sayline/Sayline.conf");
}

QVariant UserDefaults::value(const QString& key, const QVariant& defaultValue) const {
  return values_.value(storedKey(key), defaultValue);
}

// Compares text, so a bool set in this run and the "true" read back from a file give the same
// answer. " TRUE " is true; "yes" gives the default.
bool UserDefaults::boolValue(const QString& key, bool defaultValue) const {
  const QVariant stored = value(key);
  if (!stored.isValid()) return defaultValue;
  const QString text = stored.toString().trimmed().toLower();
  if (text == u"true" || text == u"1") return true;
  if (text == u"false" || text == u"0") return false;
  return defaultValue;
}

// An absent key needs no test of its own: its empty text fails toInt() and gives the default, as
// "1.5" does.
int UserDefaults::intValue(const QString& key, int defaultValue) const {
  bool ok = false;
  const int stored = value(key).toString().trimmed().toInt(&ok);
  return ok ? stored : defaultValue;
}

QString UserDefaults::stringValue(const QString& key, const QString& defaultValue) const {
  const QVariant stored = value(key);
  return stored.isValid() ? stored.toString() : defaultValue;
}

QStringList UserDefaults::stringArray(const QString& key, const QStringList& defaultValue) const {
  const QVariant stored = value(key);
  if (!stored.isValid()) return defaultValue;
  return SettingsArray::fromRawValue(stored.toString()).value_or(defaultValue);
}

void UserDefaults::setStringArray(const QString& key, const QStringList& value) {
  setValue(key, SettingsArray::rawValue(value));
}

void UserDefaults::setValue(const QString& key, const QVariant& value) {
  const QString stored = storedKey(key);
  values_.insert(stored, value);
  writer_.queue(stored, value);
  // Emitted last, so a slot that reads the key back already gets the new value.
  emit valueChanged(key);
}

void UserDefaults::remove(const QString& key) {
  const QString stored = storedKey(key);
  // The slash spares keys that merely begin alike: removing "a" drops "a/b" but keeps "ab".
  const QString below = stored + QLatin1Char('/');
  for (auto it = values_.begin(); it != values_.end();) {
    // An empty key clears the whole map, as QSettings::remove() does with an empty key; "/" ends
    // here too, because storedKey() drops its slash.
    if (stored.isEmpty() || it.key() == stored || it.key().startsWith(below)) {
      it = values_.erase(it);
    } else {
      ++it;
    }
  }
  writer_.queue(stored, std::nullopt);
  emit valueChanged(key);
}

}  // namespace sayline
