/*
 * Checks query parsing against a table of query strings, and percent decoding against a loop over
 * byte values. A row holds a query and the map expected from it, so one test body serves the whole
 * table and a new case needs just a new row. The map has room for one value per name, which is why
 * the repeated-name row has to settle which value is kept.
 */
#include "Platform/HttpServer/QueryString.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using platform::http::parseQuery;
using platform::http::percentDecode;
using Items = std::map<std::string, std::string>;

struct QueryCase {
  const char* name;
  std::string query;
  Items expected;
};

class QueryParsing : public testing::TestWithParam<QueryCase> {};

TEST_P(QueryParsing, DecodesNamesAndValues) {
  EXPECT_EQ(parseQuery(GetParam().query), GetParam().expected);
}

// A row's name becomes part of the test's name through the function at the end, so it must be
// unique and made of letters and digits. The row with a NUL byte gives its length, 3, because a
// plain literal would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Queries, QueryParsing,
    testing::Values(
        QueryCase{"Empty", "", {}},
        QueryCase{"TwoPlainItems", "a=1&b=2", {{"a", "1"}, {"b", "2"}}},
        QueryCase{"EncodedSpace", "prompt=hello%20world", {{"prompt", "hello world"}}},
        QueryCase{"PlusStaysPlus", "q=a+b", {{"q", "a+b"}}},
        QueryCase{"EncodedPlusAndAmpersand", "q=a%2Bb%26c%3Dd", {{"q", "a+b&c=d"}}},
        QueryCase{"EncodedName", "%70rompt=x", {{"prompt", "x"}}},
        QueryCase{"LowerCaseHex", "q=%c3%a9", {{"q", "\xC3\xA9"}}},
        QueryCase{"Utf8Text", "q=%E6%97%A5%E6%9C%AC", {{"q", "\xE6\x97\xA5\xE6\x9C\xAC"}}},
        QueryCase{"EncodedNul", "q=a%00b", {{"q", std::string("a\0b", 3)}}},
        QueryCase{"BadHexStaysLiteral", "q=100%zz", {{"q", "100%zz"}}},
        QueryCase{"TruncatedEscapeStaysLiteral", "q=50%4", {{"q", "50%4"}}},
        QueryCase{"LonePercentAtEnd", "q=%", {{"q", "%"}}},
        QueryCase{"ItemWithoutEquals", "flag&a=1", {{"flag", ""}, {"a", "1"}}},
        QueryCase{"EmptyValue", "a=", {{"a", ""}}},
        QueryCase{"ValueWithEquals", "a=b=c", {{"a", "b=c"}}},
        QueryCase{"FirstOfRepeatedNameWins", "a=1&a=2", {{"a", "1"}}},
        QueryCase{"EmptyItemsSkipped", "&&a=1&&", {{"a", "1"}}},
        QueryCase{"EmptyNameSkipped", "=x&b=2", {{"b", "2"}}},
        QueryCase{"NamesKeepTheirCase", "Prompt=x&prompt=y", {{"Prompt", "x"}, {"prompt", "y"}}},
        QueryCase{"EmailAddress", "recipient=me%40example.org", {{"recipient", "me@example.org"}}}),
    [](const testing::TestParamInfo<QueryCase>& info) { return std::string(info.param.name); });

TEST(PercentDecode, DecodesEveryByteValue) {
  for (int byte = 0; byte < 256; ++byte) {
    char encoded[4];
    // Three characters and the closing NUL fill the four bytes: 10 becomes %0A, 255 becomes %FF.
    std::snprintf(encoded, sizeof encoded, "%%%02X", byte);
    EXPECT_EQ(percentDecode(encoded), std::string(1, static_cast<char>(byte))) << encoded;
  }
}

}  // namespace
