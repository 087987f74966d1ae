#pragma once
// What both engine stream screens' widget fixtures give their screen the same
// way: a notice sender that never sends, the local server on loopback with an
// ephemeral port, and a fixed LAN address for the QR code; and the settings
// that bring every translation row on screen.

#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>
#include <string>

#include "Sayline/Server/LocalServerSettings.h"
#include "Sayline/Server/NoticeSender.h"
#include "Sayline/Settings/UserDefaults.h"

namespace enginestreams {

// No notice ever leaves.
struct SilentNoticeSender : sayline::NoticeSender {
  void post(const QUrl&, std::chrono::milliseconds, Completion done) override { done({false, "not sent"}); }
};

inline sayline::LocalServerSettings loopbackServerSettings() {
  sayline::LocalServerSettings server;
  server.port = 0;
  server.bindAddress = "127.0.0.1";
  return server;
}

// All four translation rows, the three after the first switched on into
// Spanish, which an installed Apertium pair serves ("✅Active").
inline void switchOnEveryTranslationRow(sayline::UserDefaults& defaults) {
  defaults.setValue(QStringLiteral("NumberOfLanguages"), 4);
  for (const char* row : {"Second", "Third", "Fourth"})
    defaults.setValue(QString::fromLatin1(row) + QStringLiteral("LanguageCode"), QStringLiteral("es"));
  for (int row = 2; row <= 4; ++row) defaults.setValue(QStringLiteral("IsTranslation%1Enabled").arg(row), true);
}

// French as the first translation language, which no Apertium pair reaches
// from English here, and a second translation switched on into Spanish,
// which one does.
inline void translateIntoFrenchAndSpanish(sayline::UserDefaults& defaults) {
  defaults.setValue(QStringLiteral("SelectedOutputLanguage"), QStringLiteral("French"));
  defaults.setValue(QStringLiteral("NumberOfLanguages"), 2);
  defaults.setValue(QStringLiteral("SecondLanguageCode"), QStringLiteral("es"));
  defaults.setValue(QStringLiteral("IsTranslation2Enabled"), true);
}

// A key of the engine's language table as a picker shows it:
// each word's first letter upper-case, the rest as the lower-case key has it.
inline QString capitalisedWords(const std::string& key) {
  QStringList words = QString::fromStdString(key).split(QLatin1Char(' '));
  for (QString& word : words) word[0] = word[0].toUpper();
  return words.join(QLatin1Char(' '));
}

// The made screen's server reports one LAN address; the screen gets a size
// that shows all of its cards.
template <typename View>
void settleOnTestDesk(View& view) {
  view.server().setAddressLookup([] { return std::optional<std::string>("192.168.1.20"); });
  view.resize(1100, 1400);
}

}  // namespace enginestreams
