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

inline QString shown(const QString& key) {
  return QCoreApplication::translate("StreamToast", key.toUtf8().constData());
}

}  // namespace sayline::StreamToast
