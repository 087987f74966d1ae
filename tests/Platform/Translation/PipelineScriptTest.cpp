/*
 * Checks the two text layers around a translation chain: parsing a pipeline script into argument
 * lists, and escaping text for the stream that runs through the stages. The parser tests fix which
 * shell syntax is understood and that other constructs throw instead of being passed on. The
 * stream tests fix the escaped form, the repair of bad UTF-8 and the round trip.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Translation/PipelineScript.h"
#include "Platform/Translation/StreamFormat.h"
#include "Platform/Translation/TranslationError.h"

namespace tr = platform::translation;
using Stages = std::vector<tr::StageArguments>;

TEST(PipelineScript, SplitsAChainIntoArgumentListsWithQuotesAndPositionals) {
  // $1 becomes "-n", while $2 has no argument and vanishes without leaving an empty word. The
  // newline at the end is accepted.
  const Stages stages = tr::parsePipelineScript(
      "lt-proc -z '/usr/share/a b/x.bin' | apertium-tagger -z -g $2 \"/p.prob\" | lt-proc -z $1 'g.bin'\n",
      {"-n"});
  const Stages expected = {{"lt-proc", "-z", "/usr/share/a b/x.bin"},
                           {"apertium-tagger", "-z", "-g", "/p.prob"},
                           {"lt-proc", "-z", "-n", "g.bin"}};
  EXPECT_EQ(stages, expected);
}

TEST(PipelineScript, KeepsAQuotedEmptyWordButDropsAnUnquotedEmptyPositional) {
  // Both words are empty, but only the quoted one survives as an argument.
  EXPECT_EQ(tr::parsePipelineScript("a '' $1 b", {""}), (Stages{{"a", "", "b"}}));
}

struct RejectedScript {
  // Becomes the suffix of the generated test's name, so it must be unique and free of spaces and
  // punctuation.
  const char* name;
  const char* script;
};

class PipelineScriptRejects : public testing::TestWithParam<RejectedScript> {};

TEST_P(PipelineScriptRejects, AnythingAShellWouldInterpret) {
  EXPECT_THROW(tr::parsePipelineScript(GetParam().script, {"-n"}), tr::TranslationError);
}

INSTANTIATE_TEST_SUITE_P(
    Constructs, PipelineScriptRejects,
    testing::Values(RejectedScript{"Semicolon", "lt-proc x; rm -rf /tmp/y"},
                    RejectedScript{"Redirection", "lt-proc x > /tmp/y"},
                    RejectedScript{"Background", "lt-proc x & true"},
                    RejectedScript{"Backquote", "lt-proc `id`"},
                    RejectedScript{"CommandSubstitution", "lt-proc $(id)"},
                    RejectedScript{"ExpansionInDoubleQuotes", "lt-proc \"$HOME\""},
                    RejectedScript{"SecondLine", "lt-proc x\nid"},
                    RejectedScript{"UnclosedQuote", "lt-proc 'x"},
                    RejectedScript{"EmptyStage", "lt-proc x | | y"},
                    RejectedScript{"TrailingPipe", "lt-proc x |"},
                    RejectedScript{"Empty", "  \n"}),
    [](const testing::TestParamInfo<RejectedScript>& info) { return std::string(info.param.name); });

TEST(StreamFormat, EscapesEveryFormatCharacterAndDropsNulBytes) {
  // The length is given because the literal holds a NUL, at which the plain constructor would
  // stop: 23 characters, the NUL and the "m" make 25.
  EXPECT_EQ(tr::escapeForStream(std::string("a^b$c/d<e>f@g[h]i{j}k\\l\0m", 25)),
            "a\\^b\\$c\\/d\\<e\\>f\\@g\\[h\\]i\\{j\\}k\\\\lm");
}

TEST(StreamFormat, ReplacesIllFormedUtf8SoNoStageRejectsTheStream) {
  // C3 A9 is a valid two-byte character and stays. FF can't occur in UTF-8 and becomes EF BF BD,
  // the replacement character U+FFFD.
  EXPECT_EQ(tr::escapeForStream("caf\xC3\xA9 \xFF!"), "caf\xC3\xA9 \xEF\xBF\xBD!");
}

TEST(StreamFormat, UnescapingGivesBackTheOriginalText) {
  // The text already has backslashes before format characters and one at its end, which unescaping
  // must not confuse with those that escaping added.
  const std::string text = "x \\^y\\$ [z] {w} <v> @u /t\\";
  EXPECT_EQ(tr::unescapeFromStream(tr::escapeForStream(text)), text);
}
