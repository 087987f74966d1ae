#include "Sayline/Cloud/StreamTimestamp.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

namespace sayline {

QString englishOrdinalSuffix(int day) {
  switch (day) {
    case 1: case 21: case 31: return QStringLiteral("st");
    case 2: case 22: return QStringLiteral("nd");
    case 3: case 23: return QStringLiteral("rd");
    default: return QStringLiteral("th");
  }
}

QString formatStreamTimestamp(const QString& timestamp, const QLocale& locale) {
  static const QRegularExpression pattern(
      QStringLiteral(R"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})\.(\d{7})\z)"));
  const auto match = pattern.match(timestamp);
  if (!match.hasMatch()) return {};
  const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
  const QTime time(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt());
  if (!date.isValid() || !time.isValid()) return {};
  // Formatting the date alone keeps the written day even where the local
  // clock skips or repeats that hour (a zone change would drop or move it).
  return locale.toString(date, QStringLiteral("MMMM d")) + englishOrdinalSuffix(date.day());
}

}  // namespace sayline
