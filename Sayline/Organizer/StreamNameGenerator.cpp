/*
 * Draws a stream name by joining one entry from each of two fixed word lists and a run of digits.
 */
#include "Sayline/Organizer/StreamNameGenerator.h"

#include <QRandomGenerator>

#include "Sayline/Language/EngineLanguageName.h"

namespace sayline {

const QStringList& StreamNameGenerator::firstWords() {
  static const QStringList words{QStringLiteral("Silver"), QStringLiteral("Bright")};
  return words;
}

const QStringList& StreamNameGenerator::secondWords() {
  static const QStringList words{QStringLiteral("Harbor"), QStringLiteral("Meadow")};
  return words;
}

QString StreamNameGenerator::generate() {
  auto* random = QRandomGenerator::system();
  // bounded() excludes its argument, so the index stays in range as long as the list is not empty.
  QString name = firstWords().at(static_cast<int>(random->bounded(firstWords().size())));
  name += secondWords().at(static_cast<int>(random->bounded(secondWords().size())));
  // Digits are drawn one by one, so leading zeros stay: 0, 0, 4, 2, 1, 9 gives "004219".
  for (int i = 0; i < suffixDigits; ++i) name += QChar(u'0' + static_cast<char16_t>(random->bounded(10)));
  return name;
}

QString StreamNameGenerator::capitalized(const QString& text) { return capitalizedWords(text); }

}  // namespace sayline
