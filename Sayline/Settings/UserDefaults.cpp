#include "Sayline/Settings/UserDefaults.h"

#include <QStandardPaths>

#include "Sayline/Settings/SettingsArray.h"

namespace sayline {

UserDefaults::UserDefaults(const QString& filePath, QObject* parent)
    : QObject(parent), settings_(filePath, QSettings::IniFormat) {}

QString UserDefaults::defaultFilePath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Sayline/Sayline.conf");
}

QVariant UserDefaults::value(const QString& key, const QVariant& defaultValue) const {
  return settings_.value(key, defaultValue);
}

bool UserDefaults::boolValue(const QString& key, bool defaultValue) const {
  const QVariant stored = settings_.value(key);
  if (!stored.isValid()) return defaultValue;
  const QString text = stored.toString().trimmed().toLower();
  if (text == u"true" || text == u"1") return true;
  if (text == u"false" || text == u"0") return false;
  return defaultValue;
}

int UserDefaults::intValue(const QString& key, int defaultValue) const {
  bool ok = false;
  const int stored = settings_.value(key).toString().trimmed().toInt(&ok);
  return ok ? stored : defaultValue;
}

QString UserDefaults::stringValue(const QString& key, const QString& defaultValue) const {
  const QVariant stored = settings_.value(key);
  return stored.isValid() ? stored.toString() : defaultValue;
}

QStringList UserDefaults::stringArray(const QString& key, const QStringList& defaultValue) const {
  const QVariant stored = settings_.value(key);
  if (!stored.isValid()) return defaultValue;
  return SettingsArray::fromRawValue(stored.toString()).value_or(defaultValue);
}

void UserDefaults::setStringArray(const QString& key, const QStringList& value) {
  setValue(key, SettingsArray::rawValue(value));
}

void UserDefaults::setValue(const QString& key, const QVariant& value) {
  settings_.setValue(key, value);
  emit valueChanged(key);
}

void UserDefaults::remove(const QString& key) {
  settings_.remove(key);
  emit valueChanged(key);
}

}  // namespace sayline
