/*
 * Copies Qt strings and stored settings into the plain fields, with text held as UTF-8. setTexts
 * and setLanguages overwrite their fields, and keepTranslatedLanguages then works on what both
 * left there, so it must run after them; a later setLanguages would bring cleared languages back.
 * setFailover writes separate fields and can run at any point.
 */
#include "Sayline/Server/LocalServerBindings.h"

#include <QString>

#include "Sayline/Server/BackupConnectionCheck.h"
#include "Sayline/Settings/SettingKeys.h"
#include "Sayline/Settings/UserDefaults.h"

namespace sayline {

namespace {

QString key(const char* name) { return QString::fromLatin1(name); }

}  // namespace

void LocalServerBindings::setTexts(const QString& shown, const std::array<QString, 4>& translations) {
  transcript = shown.toStdString();
  // Index i here and in `translations` must mean the same slot; keepTranslatedLanguages pairs
  // texts with languages by it.
  std::string* targets[4] = {&translation, &translation2, &translation3, &translation4};
  for (std::size_t i = 0; i < 4; ++i) *targets[i] = translations[i].toStdString();
}

void LocalServerBindings::setLanguages(const QString& input, const std::array<QString, 4>& outputs) {
  inputLanguage = input.toStdString();
  std::string* targets[4] = {&outputLanguage, &outputLanguage2, &outputLanguage3, &outputLanguage4};
  for (std::size_t i = 0; i < 4; ++i) *targets[i] = outputs[i].toStdString();
}

void LocalServerBindings::keepTranslatedLanguages(const std::array<bool, 4>& translated) {
  const std::string* texts[4] = {&translation, &translation2, &translation3, &translation4};
  std::string* languages[4] = {&outputLanguage, &outputLanguage2, &outputLanguage3, &outputLanguage4};
  // With `translated` {true, false, false, false}, an empty translation2 clears outputLanguage2,
  // while text in translation3 keeps outputLanguage3.
  for (std::size_t i = 0; i < 4; ++i)
    if (!translated[i] && texts[i]->empty()) languages[i]->clear();
}

void LocalServerBindings::setFailover(const UserDefaults& store) {
  notificationEmailAddress = store.stringValue(key(SettingKeys::notificationEmailAddress), QString()).toStdString();
  // The caption pages build their fail-over address from this: only a plain
  // address or host name goes there, anything else means no backup.
  backupIPAddress =
      BackupConnectionCheck::servedAddress(store.stringValue(key(SettingKeys::backupIPAddress), QString())).toStdString();
  maxRetriesBeforeFailover = store.intValue(key(SettingKeys::maxRetriesBeforeFailover), 4);
  // With no role stored this gives "Primary Device", whereas bindings that never pass through here
  // keep the role empty.
  deviceRole = store.stringValue(key(SettingKeys::deviceRole), QStringLiteral("Primary Device")).toStdString();
}

}  // namespace sayline
