#include "Sayline/Language/EngineLanguageName.h"

namespace sayline {

QString engineLanguageName(const QString& key) {
  QString name;
  name.reserve(key.size());
  bool atWordStart = true;
  for (const QChar c : key) {
    name += atWordStart ? c.toUpper() : c.toLower();
    atWordStart = c == QLatin1Char(' ');
  }
  return name;
}

}  // namespace sayline
