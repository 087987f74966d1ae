#pragma once
// A name shown inside a line of the other direction ("English (United
// States)*" in an Arabic list) keeps its own order only when isolated:
// otherwise a trailing neutral such as "*" moves to the other end.

#include <QChar>
#include <QString>

namespace sayline::TextDirection {

inline constexpr char16_t firstStrongIsolate = u'\u2068';
inline constexpr char16_t popDirectionalIsolate = u'\u2069';

// `text` between FIRST STRONG ISOLATE and POP DIRECTIONAL ISOLATE: it runs in
// the direction of its first strong letter, whatever surrounds it.
inline QString isolated(const QString& text) {
  return QChar(firstStrongIsolate) + text + QChar(popDirectionalIsolate);
}

}  // namespace sayline::TextDirection
