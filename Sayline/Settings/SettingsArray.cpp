#include "Sayline/Settings/SettingsArray.h"

#include <nlohmann/json.hpp>

namespace sayline::SettingsArray {

QString rawValue(const QStringList& list) {
  try {
    nlohmann::json array = nlohmann::json::array();
    for (const QString& text : list) array.push_back(text.toStdString());
    std::string encoded = array.dump();  // strict UTF-8: throws on bad text
    std::string escaped;
    escaped.reserve(encoded.size());
    // Outside strings an array of texts has no slash, so every one is inside a text.
    for (char c : encoded) {
      if (c == '/') escaped += '\\';
      escaped += c;
    }
    return QString::fromStdString(escaped);
  } catch (const std::exception&) {
    return QStringLiteral("[]");
  }
}

std::optional<QStringList> fromRawValue(const QString& text) {
  const auto parsed = nlohmann::json::parse(text.toStdString(), nullptr, false);
  if (parsed.is_discarded() || !parsed.is_array()) return std::nullopt;
  QStringList list;
  for (const auto& element : parsed) {
    if (!element.is_string()) return std::nullopt;
    list.push_back(QString::fromStdString(element.get<std::string>()));
  }
  return list;
}

}  // namespace sayline::SettingsArray
