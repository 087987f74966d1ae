/*
 * Runs a query string parser through a table of lookups, then checks presence, item counting and
 * percent-coding directly. Each table row becomes one test that builds a new parser from the row's
 * query and compares the value it finds with the row's expected optional, so a new lookup case
 * needs only a new row.
 */
#include "Sayline/Server/QueryParameters.h"

#include <gtest/gtest.h>

namespace sayline {
namespace {

struct LookupCase {
  const char* name;
  std::string query;
  std::string parameter;
  std::optional<std::string> value;
};

class QueryParametersLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(QueryParametersLookup, FindsTheFirstItemByExactName) {
  // Both sides are optionals, so a row can tell an empty value from no value: `prompt=` must give
  // an empty string, `prompt` alone must give nullopt.
  EXPECT_EQ(QueryParameters(GetParam().query).value(GetParam().parameter), GetParam().value);
}

// Items are split at raw `&` before decoding, so `salt%26pepper&key=1` yields `salt&pepper`. The
// row with a NUL passes the length 3, because a plain literal would end at the NUL.
const LookupCase kLookups[] = {
    {"PlainValue", "prompt=hello", "prompt", "hello"},
    {"PercentEncodedSpacesAndUtf8", "prompt=what%20was%20said%3F%20%C3%A9t%C3%A9", "prompt", "what was said? été"},
    {"LowerCaseHexDecodes", "prompt=%c3%a9", "prompt", "é"},
    {"PlusStaysAPlus", "prompt=a+b", "prompt", "a+b"},
    {"EncodedAmpersandStaysInTheValue", "prompt=salt%26pepper&key=1", "prompt", "salt&pepper"},
    {"EqualsSignAfterTheFirstBelongsToTheValue", "prompt=a=b", "prompt", "a=b"},
    {"FirstOfTwoItemsWins", "prompt=one&prompt=two", "prompt", "one"},
    {"ItemAmongOthers", "streamName=hall&prompt=x&key=y", "prompt", "x"},
    {"EmptyValue", "prompt=", "prompt", ""},
    {"ItemWithoutEqualsHasNoValue", "prompt", "prompt", std::nullopt},
    {"MissingItem", "streamName=hall", "prompt", std::nullopt},
    {"EmptyQuery", "", "prompt", std::nullopt},
    {"NameIsCaseSensitive", "Prompt=x", "prompt", std::nullopt},
    {"NameIsNotASuffixMatch", "monkey=x", "key", std::nullopt},
    {"EncodedNameMatches", "%6Bey=x", "key", "x"},
    {"BrokenEscapeStaysAsSent", "prompt=100%&x=%zz%4", "prompt", "100%"},
    {"BrokenEscapesAtTheEnd", "x=%zz%4", "x", "%zz%4"},
    {"EmptyItemsAreSkipped", "&&prompt=x&", "prompt", "x"},
    {"EncodedNulIsAByte", "prompt=a%00b", "prompt", std::string("a\0b", 3)},
};

INSTANTIATE_TEST_SUITE_P(Table, QueryParametersLookup, ::testing::ValuesIn(kLookups),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QueryParameters, ItemWithoutEqualsIsStillPresent) {
  const QueryParameters parameters("prompt&key=1");
  EXPECT_TRUE(parameters.contains("prompt"));
  EXPECT_FALSE(parameters.contains("promptResult"));
  // An item without `=` has no value but still counts, so this query holds two items.
  EXPECT_EQ(parameters.items().size(), 2u);
}

TEST(QueryParameters, EncodingKeepsOnlyUnreservedBytesAndDecodesBack) {
  const std::string address = "ana+notices@example.org&subject=x #?/é";
  const std::string encoded = QueryParameters::percentEncoded(address);
  // Encoding works on bytes, not characters: `é` is two bytes in UTF-8 and becomes `%C3%A9`. A
  // space becomes `%20`, since `+` is not decoded to a space.
  EXPECT_EQ(encoded, "ana%2Bnotices%40example.org%26subject%3Dx%20%23%3F%2F%C3%A9");
  EXPECT_EQ(QueryParameters::percentDecoded(encoded), address);
  EXPECT_EQ(QueryParameters::percentEncoded("Az09-._~"), "Az09-._~");
}

}  // namespace
}  // namespace sayline
