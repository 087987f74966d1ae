#pragma once
// Banner and toast texts of the stream screens. Fixed texts are kept as keys
// of the "StreamToast" catalogue context and translated each time they are
// shown, so a banner on screen follows a change of the interface language;
// any other text (one composed with a system error) comes back as it is.
//
// Main thread (reads the installed catalogues).

#include <QCoreApplication>
#include <QString>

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

inline QString shown(const QString& key) {
  return QCoreApplication::translate("StreamToast", key.toUtf8().constData());
}

}  // namespace sayline::StreamToast
