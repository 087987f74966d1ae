#include "Sayline/Language/EngineLanguageName.h"

#include <QLocale>

#include "Kestrun/Core/Constants.h"
#include "Platform/Text/LanguageNames.h"
#include "Platform/Text/TextTransforms.h"

namespace sayline {

QString engineLanguageName(const QString& key, const QString& written) {
  const QLocale locale;
  if (locale.language() == QLocale::English) return written;
  const auto& table = kestrun::Constants::languages();
  const auto found = table.find(key.toStdString());
  if (found == table.end()) return written;
  const std::string& code = found->second;
  const auto local = platform::text::languageDisplayName(code, {}, locale.name().toStdString());
  if (!local) return written;
  const auto english = platform::text::languageDisplayName(code, {}, "en");
  const bool secondName = english && platform::text::lowercased(*english) != key.toStdString();
  const QString name = QString::fromStdString(*local);
  return secondName ? QStringLiteral("%1 (%2)").arg(name, written) : name;
}

}  // namespace sayline
