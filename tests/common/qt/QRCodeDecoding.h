#pragma once
// Reads a QR code image back with zbarimg (zbar-tools), as a camera would:
// on a wide light border, as printed codes have, and scaled up so that small
// codes (a 40-point one has a pixel a module) still decode.
//
// Header only; main thread.

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace sayline::testsupport {

inline bool zbarInstalled() { return !QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty(); }

// The text the code carries; empty when zbar finds no code.
inline QString decodeWithZbar(const QImage& code) {
  if (code.isNull()) return {};
  const int scale = std::max(1, 200 / std::max(1, code.width()));
  const QImage scaled = code.scaled(code.size() * scale, Qt::KeepAspectRatio, Qt::FastTransformation);
  QImage padded(scaled.width() + 80, scaled.height() + 80, QImage::Format_RGB32);
  padded.fill(Qt::white);
  QPainter(&padded).drawImage(40, 40, scaled);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("code.png"));
  padded.save(path);
  QProcess zbar;
  zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("-Sbinary"), path});
  zbar.waitForFinished(20000);
  // Raw bytes: zbar would otherwise guess the character set of 8-bit data.
  return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

// What a phone reads off the screen where `code` lies in `window`: the part
// of a grab of the window around the code (cut off where the window or a
// scrolled view hides it). Empty when zbar reads nothing after the window has
// settled for up to half a second.
inline QString readOffScreen(QWidget& window, const QWidget& code, const QString& expected) {
  QString read;
  for (int attempt = 0; attempt < 5 && read != expected; ++attempt) {
    QTest::qWait(100);
    const QRect where(code.mapTo(&window, QPoint(0, 0)), code.size());
    read = decodeWithZbar(window.grab().toImage().copy(where.adjusted(-12, -12, 12, 12) & window.rect()));
  }
  return read;
}

}  // namespace sayline::testsupport
