#pragma once
// A user-defaults store in a fresh temporary file per test.

#include <QTemporaryDir>

#include "Sayline/Settings/UserDefaults.h"

class TempSettings {
 public:
  TempSettings() : defaults(path()) {}
  QString path() const { return dir.filePath(QStringLiteral("settings.conf")); }

  QTemporaryDir dir;
  sayline::UserDefaults defaults;
};
