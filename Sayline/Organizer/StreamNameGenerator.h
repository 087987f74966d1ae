#pragma once
// Stream names: a word of the first list, a word of the second and a random
// number of six digits, with nothing between them ("SilverHarbor482019").
// The number keeps two events from drawing the same name by accident, and
// with it the same cloud stream. Draws come from the system's random source.
// Thread-safe.

#include <QString>
#include <QStringList>

namespace sayline {

class StreamNameGenerator {
 public:
  static constexpr int suffixDigits = 6;

  static const QStringList& firstWords();
  static const QStringList& secondWords();

  static QString generate();

  // The room name as shown: each word capitalised (capitalizedWords).
  static QString capitalized(const QString& text);
};

}  // namespace sayline
