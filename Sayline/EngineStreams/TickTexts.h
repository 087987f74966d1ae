#pragma once
// What the engine stream screens' one-second tick decides about their texts.
// Both screens tick the same way; only what they do with the answers differs.
//
// Thread: GUI thread (plain functions over the caller's fields).

#include <QLatin1String>
#include <QString>

namespace sayline::ticktexts {

// Counts the ticks the hypothesis stayed the same (and non-empty) and
// returns it as the end hypothesis once that count passes `threshold`,
// unless it is the blank-audio marker; else the empty text.
inline QString endHypothesis(const QString& hypothesis, const QString& oldHypothesis, int& stagnantCounter,
                             int threshold, QLatin1String blankAudio) {
  if (hypothesis == oldHypothesis && !hypothesis.isEmpty())
    ++stagnantCounter;
  else
    stagnantCounter = 0;
  return stagnantCounter > threshold && hypothesis != blankAudio ? hypothesis : QString();
}

// Whether the confirmed text or a translation changed since the last
// publication; when so, the published copies are brought up to date.
inline bool takeChange(const QString& confirmed, QString& printed, const QString (&translations)[4],
                       QString (&submitted)[4]) {
  bool changed = printed != confirmed;
  for (int i = 0; i < 4 && !changed; ++i) changed = submitted[i] != translations[i];
  if (!changed) return false;
  printed = confirmed;
  for (int i = 0; i < 4; ++i) submitted[i] = translations[i];
  return true;
}

}  // namespace sayline::ticktexts
