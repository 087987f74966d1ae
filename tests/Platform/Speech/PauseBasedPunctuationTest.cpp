/*
 * Checks which mark and blanks punctuateSegment puts after a piece of text, given its language and
 * the pause that follows it. Each row of the table runs as a test of its own, so one wrong row
 * does not hide the others.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "Platform/Speech/PauseBasedPunctuation.h"

namespace {

struct PunctuationCase {
  // Becomes part of the test's name, so it must be unique and made of letters and digits, without
  // blanks.
  const char* name;
  const char* text;
  // Selects the question words and the marks. "Kim" opens a question in the shared list used for
  // an empty language, but is a plain name under en_US; "Ce" asks in ro_RO and not in fr_FR.
  const char* language;
  // Below 0.25 the segment is joined with a space, from 0.25 a comma follows, and from 0.95 a full
  // stop. Both bounds belong to the longer pause.
  double pause;
  // Includes the trailing blanks, which are part of the result: the next segment can be appended
  // directly.
  const char* expected;
};

class PunctuateSegment : public ::testing::TestWithParam<PunctuationCase> {};

TEST_P(PunctuateSegment, GivesTheSegmentItsTrailingMark) {
  const PunctuationCase& row = GetParam();
  EXPECT_EQ(platform::speech::punctuateSegment(row.text, row.language, row.pause), row.expected);
}

// Every ordered comparison with NaN is false, so a pause that is not a number has to end up in the
// joining case without reaching a bound.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// A question word at the start outweighs the pause, so 0.1 is enough for a question mark, which in
// Greek is written ";". A mark already at the end gets no second one. Arabic conjunctions take a
// comma at 0.1 as well as at 2.0. Thai gets no marks, only three blanks, one or none. The
// decomposed Vietnamese row must match its question word and still come back decomposed.
const PunctuationCase cases[] = {
    {"MediumPauseEndsWithAComma", "thank you", "en_US", 0.3, "thank you, "},
    {"LongPauseEndsWithAFullStop", "thank you", "en_US", 1.2, "thank you. "},
    {"ShortPauseJoinsWithASpace", "thank you", "en_US", 0.1, "thank you "},
    {"PauseOfExactlyTheLowerBoundIsAComma", "thank you", "en_US", 0.25, "thank you, "},
    {"PauseOfExactlyTheUpperBoundIsAFullStop", "thank you", "en_US", 0.95, "thank you. "},
    {"PauseThatIsNoNumberJoins", "thank you", "en_US", notANumber, "thank you "},
    {"BlanksAroundTheSegmentAreTrimmed", "  \tthank you\n", "en_US", 1.2, "thank you. "},
    {"TextEndingInAFullStopGetsOnlyASpace", "It works.", "en_US", 1.2, "It works. "},
    {"TextEndingInAQuestionMarkGetsOnlyASpace", "Really?", "en_US", 0.5, "Really? "},
    {"TextEndingInAFullWidthQuestionMarkGetsOnlyASpace", "本当？", "ja_JP", 1.2, "本当？ "},
    {"PolishQuestionWordWinsOverThePause", "Gdzie jest dworzec", "pl_PL", 0.1, "Gdzie jest dworzec? "},
    {"PolishWordWithACommaIsNoQuestionWord", "Kto, ja", "pl_PL", 0.1, "Kto, ja "},
    {"RussianQuestionWord", "Когда начнём", "ru_RU", 0.1, "Когда начнём? "},
    {"UkrainianSharesTheRussianList", "Що це", "uk_UA", 1.2, "Що це? "},
    {"DutchQuestionWord", "Waarom niet", "nl_NL", 0.1, "Waarom niet? "},
    {"HindiQuestionWord", "क्या हाल है", "hi_IN", 0.1, "क्या हाल है? "},
    {"TurkishQuestionWord", "Neden geldin", "tr_TR", 0.1, "Neden geldin? "},
    {"EnglishQuestionGetsNoQuestionMark", "What time is it", "en_US", 1.2, "What time is it. "},
    {"EnglishNameKimIsNoQuestion", "Kim is here", "en_US", 0.1, "Kim is here "},
    {"FrenchCeIsNoQuestion", "Ce soir", "fr_FR", 1.2, "Ce soir. "},
    {"SpanishMiIsNoQuestion", "Mi casa", "es_ES", 0.5, "Mi casa, "},
    {"ItalianNeIsNoQuestion", "Ne voglio due", "it_IT", 0.1, "Ne voglio due "},
    {"RomanianCeIsAQuestion", "Ce faci", "ro_RO", 0.1, "Ce faci? "},
    {"UnknownLanguageUsesTheSharedList", "Kim geldi", "", 0.1, "Kim geldi? "},
    {"DecomposedQuestionWordMatchesItsComposedForm", "Gi\u0300 va\u0323y", "vi_VN", 0.1, "Gi\u0300 va\u0323y? "},
    {"GreekQuestionWordWithAccent", "Πού είσαι", "el_GR", 0.1, "Πού είσαι; "},
    {"GreekLongPause", "Καλημέρα", "el_GR", 1.0, "Καλημέρα. "},
    {"ArabicQuestionWord", "هل أنت هنا", "ar_SA", 0.1, "هل أنت هنا؟ "},
    {"ArabicFirstWordWithWawGetsAComma", "ولكن", "ar_SA", 2.0, "ولكن، "},
    {"ArabicConjunctionGetsAComma", "لكن", "ar_SA", 0.1, "لكن، "},
    {"ArabicLongPause", "شكرا", "ar_SA", 1.0, "شكرا. "},
    {"ArabicQuestionMarkMergesWithTheFullStop", "حقا؟", "ar_SA", 1.0, "حقا؟ "},
    {"ThaiLongPauseAppendsThreeSpaces", "สวัสดี", "th_TH", 1.0, "สวัสดี   "},
    {"ThaiMediumPauseAppendsOneSpace", "สวัสดี", "th_TH", 0.5, "สวัสดี "},
    {"ThaiShortPauseAppendsNothing", "สวัสดี", "th_TH", 0.1, "สวัสดี"},
    {"DoubledMarksInsideTheSegmentAreLeftAlone", "ok., fine", "en_US", 0.1, "ok., fine "},
    {"OnlyBlanksGiveTheEmptyText", " \n\t ", "en_US", 1.2, ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, PunctuateSegment, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<PunctuationCase>& info) { return std::string(info.param.name); });

}  // namespace
