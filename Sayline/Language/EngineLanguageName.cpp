/*
 * Turns a language key into its display text in one pass that remembers whether a word has begun,
 * leaving the whitespace as it was.
 */
#include "Sayline/Language/EngineLanguageName.h"

namespace sayline {

QString capitalizedWords(const QString& text) {
  QString result;
  result.reserve(text.size());
  bool atWordStart = true;
  for (const QChar c : text) {
    if (c.isSpace()) {
      result += c;
      atWordStart = true;
    } else {
      result += atWordStart ? c.toUpper() : c.toLower();
      atWordStart = false;
    }
  }
  return result;
}

QString engineLanguageName(const QString& key) { return capitalizedWords(key); }

}  // namespace sayline
