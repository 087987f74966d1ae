#pragma once
// Banner and toast texts of the stream screens. Fixed texts are kept as keys
// of the "StreamToast" catalogue context and translated each time they are
// shown, so a banner on screen follows a change of the interface language.
// The texts the upload and the capture compose (an HTTP status, a lost
// input) are read back into their catalogue key and parts, and the reply
// reader's own texts are read in its context; any other text comes back as
// it is.
//
// Main thread (reads the installed catalogues).

#include <QCoreApplication>
#include <QRegularExpression>
#include <QString>

#include "Sayline/Common/ReplyReader.h"

namespace sayline::StreamToast {

// Memory notices of the stream screens (keys of the "StreamToast" context).
inline const QString memoryWarningText = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "StreamToast",
    "Linux memory warning received! Close other apps, choose a less accurate AI model, use a more powerful device, or "
    "restart the app for better performance. You can review and check your `System Monitor` to see the Memory "
    "Pressure that other applications are occupying."));
inline const QString memoryCriticalText = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "StreamToast",
    "Linux memory critically low! Close other apps, choose a less accurate AI model, use a more powerful device, or "
    "restart "
    "the app for better performance. You can review and check your `System Monitor` to see the Memory Pressure that "
    "other applications are occupying."));

// A failed upload: "%1" is the answer's HTTP status.
inline constexpr const char* httpStatusText = QT_TRANSLATE_NOOP("StreamToast", "HTTP status %1");
inline constexpr const char* timedOutText = QT_TRANSLATE_NOOP("StreamToast", "The request timed out.");
// The capture layer's words for a lost input ("%1": the input, "%2": the
// sound server's reason), composed below the interface in English.
inline constexpr const char* captureEndedText = QT_TRANSLATE_NOOP("StreamToast", "Recording from %1 ended: %2");
inline constexpr const char* defaultInputText = QT_TRANSLATE_NOOP("StreamToast", "the default input");

inline QString shown(const QString& key) {
  const auto tr = [](const char* source) { return QCoreApplication::translate("StreamToast", source); };
  const QString text = QCoreApplication::translate("StreamToast", key.toUtf8().constData());
  if (text != key) return text;
  if (key == QLatin1String(ReplyReader::tooLargeText))
    return QCoreApplication::translate("ReplyReader", ReplyReader::tooLargeText);
  static const QRegularExpression httpStatus(QStringLiteral("^HTTP status (\\d{3})$"));
  if (const auto match = httpStatus.match(key); match.hasMatch()) return tr(httpStatusText).arg(match.captured(1));
  static const QRegularExpression captureEnded(QStringLiteral("^Recording from (.+?) ended: (.*)$"),
                                               QRegularExpression::DotMatchesEverythingOption);
  if (const auto match = captureEnded.match(key); match.hasMatch()) {
    const QString input =
        match.captured(1) == QLatin1String(defaultInputText) ? tr(defaultInputText) : match.captured(1);
    return tr(captureEndedText).arg(input, match.captured(2));
  }
  return key;
}

// shown(), else `key` in the screen's own catalogue context.
inline QString shown(const QString& key, const char* screenContext) {
  const QString text = shown(key);
  return text != key ? text : QCoreApplication::translate(screenContext, key.toUtf8().constData());
}

}  // namespace sayline::StreamToast
