/*
 * Measures the transcript in grapheme clusters but cuts it in UTF-16 units; the boundary table
 * converts between the two, so no cut splits a cluster.
 */
#include "Sayline/Translation/TranslationWindow.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <vector>

namespace sayline {

namespace {

constexpr int kWindowCharacters = 350;

// Start offsets (in UTF-16 units) of every grapheme cluster, plus the end.
std::vector<int> graphemeBoundaries(const QString& text) {
  std::vector<int> boundaries;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  boundaries.push_back(0);
  // toNextBoundary() gives -1 past the end, which stops the loop.
  for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
    boundaries.push_back(static_cast<int>(at));
  }
  return boundaries;
}

bool isTrimmedSpace(QChar c) {
  return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

}  // namespace

QString trimForTranslation(const std::optional<QString>& text, int translationLength) {
  if (!text) return QString();
  const std::vector<int> boundaries = graphemeBoundaries(*text);
  const int characters = static_cast<int>(boundaries.size()) - 1;
  if (characters <= kWindowCharacters) return *text;

  const int tailStart = characters - kWindowCharacters;
  const QString tail = text->mid(boundaries[tailStart]);
  const int headCharacters = std::clamp(translationLength, 0, kWindowCharacters);
  const int headEnd = boundaries[tailStart + headCharacters] - boundaries[tailStart];
  // For 400 characters and a length of 100, tailStart is 50 and the search runs backwards through
  // the tail's first 100 characters. An empty head is kept out because lastIndexOf() takes -1 as
  // "from the last character" and would search the whole tail.
  const int stop = headEnd > 0 ? tail.lastIndexOf(QLatin1Char('.'), headEnd - 1) : -1;
  if (stop < 0) return tail;

  int begin = stop + 1;
  int end = tail.size();
  while (begin < end && isTrimmedSpace(tail[begin])) ++begin;
  while (end > begin && isTrimmedSpace(tail[end - 1])) --end;
  return tail.mid(begin, end - begin);
}

}  // namespace sayline
