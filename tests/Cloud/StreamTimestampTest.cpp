/*
 * Checks the short date that formatStreamTimestamp makes from a timestamp with seven fractional
 * digits and no zone: the locale's month name, the day, and an English ordinal suffix. Text in
 * other forms must give an empty string, and changing the process's time zone must not move the
 * day.
 */
#include <gtest/gtest.h>

#include <QtGlobal>
#include <ctime>
#include <unistd.h>

#include "Sayline/Cloud/StreamTimestamp.h"
#include "common/EnvironmentValue.h"

using sayline::formatStreamTimestamp;

namespace {
// Unless the run set it, the zone libc reads when TZ is absent.
[[maybe_unused]] const bool kTzPresent = sayline_test::presentFromStart("TZ", ":/etc/localtime");

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

// Pads the day to two digits, so 1 becomes 2025-01-01.
QString onDay(int day) { return QStringLiteral("2025-01-%1T12:00:00.0000000").arg(day, 2, 10, QLatin1Char('0')); }
}  // namespace

TEST(StreamTimestamp, ShowsMonthDayAndEnglishOrdinal) {
  EXPECT_EQ(formatStreamTimestamp(QStringLiteral("2025-03-01T09:15:00.1234567"), kEnglish), "March 1st");
  EXPECT_EQ(formatStreamTimestamp(QStringLiteral("2025-07-04T18:00:00.0000000"), kEnglish), "July 4th");
  // 11, 12 and 13 take "th" despite their last digit, while 21, 22 and 23 follow it again.
  const std::pair<int, const char*> days[] = {{1, "st"},  {2, "nd"},  {3, "rd"},  {4, "th"},  {11, "th"},
                                              {12, "th"}, {13, "th"}, {21, "st"}, {22, "nd"}, {23, "rd"},
                                              {24, "th"}, {30, "th"}, {31, "st"}};
  for (const auto& [day, suffix] : days)
    EXPECT_EQ(formatStreamTimestamp(onDay(day), kEnglish), QStringLiteral("January %1%2").arg(day).arg(suffix));
}

TEST(StreamTimestamp, MonthNameFollowsTheLocaleButTheSuffixStaysEnglish) {
  EXPECT_EQ(formatStreamTimestamp(QStringLiteral("2025-03-02T09:15:00.1234567"), QLocale(QLocale::German)),
            QString::fromUtf8("März 2nd"));
}

TEST(StreamTimestamp, TextInAnyOtherFormGivesNothing) {
  // February 30th and hour 24 have the right shape but name no real time, so matching the pattern
  // alone is not enough.
  for (const char* text : {"", "2025-03-01", "2025-03-01T09:15:00", "2025-03-01T09:15:00.123",
                           "2025-03-01T09:15:00.1234567Z", "2025-03-01T09:15:00.1234567+02:00",
                           "2025-02-30T09:15:00.1234567", "2025-03-01T24:00:00.0000000",
                           "2025-03-01 09:15:00.1234567", " 2025-03-01T09:15:00.1234567",
                           "2025-03-01T09:15:00.1234567\n"})
    EXPECT_EQ(formatStreamTimestamp(QString::fromLatin1(text), kEnglish), QString()) << text;
}

TEST(StreamTimestamp, KeepsTheWrittenDayWhateverTheLocalZone) {
  // The late hour of a month's last day, and an hour that the local clock
  // skips when summer time starts, still show the day as written.
  char** const array = environ;
  // Reading 23:59:59 as UTC and converting it to Kiritimati, 14 hours ahead, would give February
  // 1st.
  for (const char* zone : {"America/New_York", "Pacific/Kiritimati", "Pacific/Pago_Pago", "UTC"}) {
    const sayline_test::EnvironmentValue tz("TZ", zone);
    // libc keeps the zone it last read until tzset reads TZ again.
    tzset();
    EXPECT_EQ(formatStreamTimestamp(QStringLiteral("2025-01-31T23:59:59.9999999"), kEnglish), "January 31st") << zone;
    EXPECT_EQ(formatStreamTimestamp(QStringLiteral("2025-03-09T02:30:00.0000000"), kEnglish), "March 9th") << zone;
  }
  // The last tz is gone by now, so libc takes up what TZ holds after the loop.
  tzset();
  EXPECT_EQ(environ, array) << "moved, and the old array freed under a reader";
}
