#pragma once
// Display form of a cloud stream timestamp for the event list.

#include <QLocale>
#include <QString>

namespace sayline {

// "yyyy-MM-dd'T'HH:mm:ss.SSSSSSS" (seven fraction digits, no zone) to the
// month name in `locale`, the day without leading zero and its English
// ordinal suffix: "2025-07-04T18:00:00.0000000" -> "July 4th" in English.
// The text carries no zone, so the calendar day is taken as written; no time
// zone is applied. Text in any other form gives "".
QString formatStreamTimestamp(const QString& timestamp, const QLocale& locale = QLocale::system());

// "st", "nd", "rd" or "th" for a day of the month (1..31).
QString englishOrdinalSuffix(int day);

}  // namespace sayline
