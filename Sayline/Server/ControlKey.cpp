/*
 * Reuses the control key held in the settings store or makes and saves one, so it survives
 * restarts.
 */
#include "Sayline/Server/ControlKey.h"

#include <QRandomGenerator>

namespace sayline {

ControlKey ControlKey::loadOrCreate(UserDefaults& defaults) {
  const QString key = QString::fromLatin1(settingsKey);
  if (auto stored = fromText(defaults.stringValue(key, {}).toStdString())) return *stored;
  ControlKey fresh = generate();
  defaults.setValue(key, QString::fromStdString(fresh.text()));
  defaults.sync();
  return fresh;
}

ControlKey ControlKey::generate() {
  static constexpr char digits[] = "0123456789abcdef";
  quint32 words[4];
  QRandomGenerator::system()->fillRange(words);
  std::string text;
  for (const quint32 word : words) {
    // Highest four bits first, leading zeros kept: 0x2a gives "0000002a", so four words fill 32
    // digits.
    for (int shift = 28; shift >= 0; shift -= 4) text += digits[(word >> shift) & 0xF];
  }
  return ControlKey(std::move(text));
}

}  // namespace sayline
