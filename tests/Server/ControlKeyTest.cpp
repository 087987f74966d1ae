/*
 * Checks the life of a control key: made on first load, stored in the settings, read back later,
 * put into organizer links, and compared with what a request brings. A stored text that is not a
 * valid key counts as damaged and is replaced. Tables cover the damaged values, the near misses in
 * matching, and the ways a header and a query can carry the key. Each test that touches storage
 * uses temporary settings of its own.
 */
#include "Sayline/Server/ControlKey.h"

#include <gtest/gtest.h>

#include <set>

#include "common/qt/TempSettings.h"

namespace sayline {
namespace {

// An empty text passes as well, so this says nothing about length.
bool isLowerHex(const std::string& text) {
  return text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST(ControlKey, FirstLoadMakesA128BitKeyAndStoresIt) {
  TempSettings settings;
  const ControlKey key = ControlKey::loadOrCreate(settings.defaults);
  // Each hex digit holds 4 bits, so 32 digits make 128 bits.
  EXPECT_EQ(key.text().size(), 32u);
  EXPECT_TRUE(isLowerHex(key.text()));
  EXPECT_EQ(settings.defaults.stringValue(ControlKey::settingsKey, {}).toStdString(), key.text());
}

TEST(ControlKey, LaterRunsOfTheSameInstallReadTheSameKey) {
  TempSettings settings;
  const std::string first = ControlKey::loadOrCreate(settings.defaults).text();
  // A second UserDefaults on the same path plays the part of the next run: the key must come from
  // the stored setting, not from the first object.
  UserDefaults reopened(settings.path());
  EXPECT_EQ(ControlKey::loadOrCreate(reopened).text(), first);
  EXPECT_EQ(ControlKey::loadOrCreate(settings.defaults).text(), first);
}

TEST(ControlKey, OrganizerLinksCarryTheKeyInTheFragmentOnly) {
  const auto key = ControlKey::fromText("0123456789abcdef0123456789abcdef");
  ASSERT_TRUE(key);
  // Browsers do not send the part after # to the server, so the key stays out of the request made
  // by opening the link.
  EXPECT_EQ(key->organizerLink("http://192.168.1.20:8080/control.html"),
            "http://192.168.1.20:8080/control.html#key=0123456789abcdef0123456789abcdef");
}

TEST(ControlKey, DifferentInstallsGetDifferentKeys) {
  std::set<std::string> keys;
  for (int install = 0; install < 20; ++install) {
    TempSettings settings;
    keys.insert(ControlKey::loadOrCreate(settings.defaults).text());
  }
  // A set drops duplicates, so 20 entries mean that no two of the 20 fresh settings got the same
  // key.
  EXPECT_EQ(keys.size(), 20u);
}

class ControlKeyDamagedSetting : public ::testing::TestWithParam<const char*> {};

TEST_P(ControlKeyDamagedSetting, IsReplacedByAFreshStoredKey) {
  TempSettings settings;
  // The damaged text is planted before the load, and the check below reads the setting again to
  // see that the new key has overwritten it.
  settings.defaults.setValue(ControlKey::settingsKey, QString::fromUtf8(GetParam()));
  const ControlKey key = ControlKey::loadOrCreate(settings.defaults);
  EXPECT_NE(key.text(), GetParam());
  EXPECT_TRUE(isLowerHex(key.text()));
  EXPECT_EQ(settings.defaults.stringValue(ControlKey::settingsKey, {}).toStdString(), key.text());
}

// Names are picked by position, so this list and the values in the suite below must keep the same
// order and length.
std::string damageName(const ::testing::TestParamInfo<const char*>& info) {
  static const char* const names[] = {"Empty", "TooShort", "UpperCase", "NotHex", "TooLong"};
  return names[info.index];
}

INSTANTIATE_TEST_SUITE_P(Table, ControlKeyDamagedSetting,
                         ::testing::Values("", "0123", "0123456789ABCDEF0123456789ABCDEF",
                                           "0123456789abcdef0123456789abcdeg", "0123456789abcdef0123456789abcdef0"),
                         damageName);

// The tables below copy this string when they are initialised, so it has to be defined before them
// in this file.
const std::string kKey = "00112233445566778899aabbccddeeff";

struct MatchCase {
  const char* name;
  std::string candidate;
  bool matches;
};

class ControlKeyMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(ControlKeyMatch, OnlyTheExactKeyMatches) {
  EXPECT_EQ(ControlKey::fromText(kKey)->matches(GetParam().candidate), GetParam().matches);
}

// The near misses differ from the key in one digit, in case, or in length. The row with a NUL has
// 33 characters and would pass a comparison that stopped at the NUL as C strings do.
const MatchCase kMatches[] = {
    {"ExactKey", kKey, true},
    {"FirstDigitWrong", "10112233445566778899aabbccddeeff", false},
    {"LastDigitWrong", "00112233445566778899aabbccddeefe", false},
    {"UpperCaseDigits", "00112233445566778899AABBCCDDEEFF", false},
    {"Prefix", kKey.substr(0, 31), false},
    {"KeyFollowedByMore", kKey + "0", false},
    {"KeyFollowedByNul", kKey + std::string(1, '\0'), false},
    {"Empty", "", false},
};

INSTANTIATE_TEST_SUITE_P(Table, ControlKeyMatch, ::testing::ValuesIn(kMatches),
                         [](const auto& info) { return std::string(info.param.name); });

struct RequestCase {
  const char* name;
  // An absent header is nullopt, while an empty one is "" and counts as present; neither may
  // authorize.
  std::optional<std::string> header;
  std::string query;
  bool authorized;
};

class ControlKeyRequest : public ::testing::TestWithParam<RequestCase> {};

TEST_P(ControlKeyRequest, HeaderOrQueryParameterCarriesTheKey) {
  const auto& row = GetParam();
  // The view points into the table row, which outlives the call.
  const auto header = row.header ? std::optional<std::string_view>(*row.header) : std::nullopt;
  EXPECT_EQ(ControlKey::fromText(kKey)->authorizes(header, row.query), row.authorized);
}

// Either place is enough: a right query makes up for a wrong header, and the other way round.
// "%30%30" decodes to "00", which completes the key. The name must match as a whole, so "monkey="
// does not count, and only the first "key" parameter is read.
const RequestCase kRequests[] = {
    {"RightHeader", kKey, "", true},
    {"RightQueryParameter", std::nullopt, "key=" + kKey, true},
    {"RightQueryParameterAmongOthers", std::nullopt, "prompt=hi&key=" + kKey, true},
    {"RightPercentEncodedQueryParameter", std::nullopt, "key=%30%30112233445566778899aabbccddeeff", true},
    {"WrongHeaderButRightQuery", "ffff", "key=" + kKey, true},
    {"RightHeaderAndWrongQuery", kKey, "key=0", true},
    {"NoKeyAtAll", std::nullopt, "", false},
    {"WrongHeader", "00112233445566778899aabbccddeefe", "", false},
    {"EmptyHeader", "", "", false},
    {"WrongQueryParameter", std::nullopt, "key=00112233445566778899aabbccddeefe", false},
    {"QueryParameterWithoutValue", std::nullopt, "key", false},
    {"KeyUnderAnotherName", std::nullopt, "monkey=" + kKey, false},
    {"SecondKeyParameterIsNotRead", std::nullopt, "key=0&key=" + kKey, false},
};

INSTANTIATE_TEST_SUITE_P(Table, ControlKeyRequest, ::testing::ValuesIn(kRequests),
                         [](const auto& info) { return std::string(info.param.name); });

// Upper-case digits are refused rather than folded to lower case, even though they spell the same
// number.
TEST(ControlKey, OnlyLowerCaseHexOfTheRightLengthIsAKey) {
  EXPECT_TRUE(ControlKey::fromText(kKey).has_value());
  EXPECT_FALSE(ControlKey::fromText("00112233445566778899AABBCCDDEEFF").has_value());
  EXPECT_FALSE(ControlKey::fromText("").has_value());
}

}  // namespace
}  // namespace sayline
