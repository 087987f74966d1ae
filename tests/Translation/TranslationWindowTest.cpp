/*
 * Checks trimForTranslation with a table of texts and head lengths, then with characters of
 * several code units and with no text at all. The expected values show the rule: a longer text is
 * reduced to its last 350 characters and then, if a full stop lies within the head of the given
 * length, to what follows the last such stop.
 */
#include <gtest/gtest.h>

#include <QString>

#include "Sayline/Translation/TranslationWindow.h"

using sayline::trimForTranslation;

namespace {
QString repeated(const QString& piece, int times) { return piece.repeated(times); }
}  // namespace

// The name becomes part of the test's name, so it must be unique in the table.
struct WindowCase {
  const char* name;
  QString text;
  int translationLength;
  QString expected;
};

class TranslationWindow : public testing::TestWithParam<WindowCase> {};

TEST_P(TranslationWindow, CutsTheTextAsTheRulesSay) {
  EXPECT_EQ(trimForTranslation(GetParam().text, GetParam().translationLength), GetParam().expected);
}

// In CutsAfterTheLastStopOfTheHead the text has 351 characters: the x goes first, the stop is then
// character 101, inside the head of 200, and the cut also takes the space after it, leaving 248.
INSTANTIATE_TEST_SUITE_P(
    Cases, TranslationWindow,
    testing::Values(
        WindowCase{"ExactlyThreeHundredFiftyIsWhole", repeated("a", 350), 200, repeated("a", 350)},
        WindowCase{"ThreeHundredFiftyOneKeepsTheLast350", "b" + repeated("a", 350), 200, repeated("a", 350)},
        WindowCase{"NoStopInTheHeadKeepsTheTailWithItsSpaces",
                   "xx " + repeated("a", 348) + " ", 200, " " + repeated("a", 348) + " "},
        WindowCase{"CutsAfterTheLastStopOfTheHead",
                   "x" + repeated("a", 100) + ". b " + repeated("c", 246), 200, "b " + repeated("c", 246)},
        WindowCase{"AStopBeyondTheHeadIsNoCutPoint",
                   "x" + repeated("a", 250) + ". " + repeated("c", 98), 200, repeated("a", 250) + ". " + repeated("c", 98)},
        WindowCase{"ZeroLengthHeadKeepsTheTail", "x" + repeated("a. ", 117), 0, repeated("a. ", 117).right(350)},
        WindowCase{"NegativeLengthCountsAsZero", "x" + repeated("a. ", 117), -5, repeated("a. ", 117).right(350)},
        WindowCase{"AFullHeadOnATextEndingInAStopIsEmpty", repeated("ab.", 120), 350, ""},
        WindowCase{"ALineBreakAfterTheStopStays", "zz" + repeated("a", 100) + ".\t \nb" + repeated("c", 246), 200,
                   "\nb" + repeated("c", 246)}),
    [](const testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

TEST(TranslationWindowCharacters, CountsGraphemeClustersNotCodeUnits) {
  // Each flag is one character of four UTF-16 units.
  const QString flag = QString::fromUtf8("\xF0\x9F\x87\xAA\xF0\x9F\x87\xB8");
  // 350 flags are 1400 code units, so counting units would keep only 87 whole flags.
  EXPECT_EQ(trimForTranslation(repeated(flag, 350), 200), repeated(flag, 350));
  EXPECT_EQ(trimForTranslation("x" + repeated(flag, 350), 200), repeated(flag, 350));
}

TEST(TranslationWindowCharacters, NoTextGivesAnEmptyWindow) {
  // A null and an empty QString compare equal, so either result passes.
  EXPECT_EQ(trimForTranslation(std::nullopt, 200), QString());
}
