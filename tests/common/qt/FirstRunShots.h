#pragma once
// The pictures of the README's first-run steps, kept with the other
// artifacts: "<build>/artifacts/first-run/<step>.png", one per screen a
// newcomer meets (the role question, the organizer set-up, each stream
// screen, its tips with the local caption link).
//
// Header only: the suites that include it define SAYLINE_BINARY_DIR. Main
// thread.

#include <QDir>
#include <QImage>
#include <QString>

namespace sayline::testsupport {

inline bool saveFirstRunStep(const QImage& image, const QString& step) {
  const QString folder = QString::fromUtf8(SAYLINE_BINARY_DIR) + QStringLiteral("/artifacts/first-run");
  QDir().mkpath(folder);
  return !image.isNull() && image.save(folder + QLatin1Char('/') + step + QStringLiteral(".png"));
}

}  // namespace sayline::testsupport
