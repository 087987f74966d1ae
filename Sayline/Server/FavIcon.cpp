/*
 * Loads the icon resource on the first call and keeps the result, even an empty one, for later
 * calls.
 */
#include "Sayline/Server/FavIcon.h"

#include <QFile>

namespace sayline::FavIcon {

const std::string& bytes() {
  static const std::string file = [] {
    QFile resource(QStringLiteral(":/favicon.ico"));
    if (!resource.open(QIODevice::ReadOnly)) return std::string();
    return resource.readAll().toStdString();
  }();
  return file;
}

}  // namespace sayline::FavIcon
