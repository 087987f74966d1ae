/*
 * Checks how language pairs are classified as installed, available as a package or unsupported,
 * and how identifiers are reduced to language codes. A table of pairs drives one parameterized
 * test, and separate tests cover the lists of modes and languages. Results depend on the machine:
 * the English and Spanish pair must be installed, and the other listed pairs must not be.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Platform/Translation/LanguageAvailability.h"
#include "Platform/Translation/LanguageCodes.h"

namespace tr = platform::translation;
using Status = tr::AvailabilityStatus;

// The set-up installs apertium-eng-spa and none of Debian's other English pairs.
struct AvailabilityCase {
  // Becomes the suffix of the generated test's name, so it must be unique and hold only letters,
  // digits or underscores.
  const char* name;
  const char* source;
  const char* target;
  Status status;
  const char* modeName;
  // Filled only for supported pairs, where a package could still be installed; installed and
  // unsupported pairs expect it empty.
  const char* package;
};

class LanguageAvailabilityOfPair : public testing::TestWithParam<AvailabilityCase> {};

TEST_P(LanguageAvailabilityOfPair, IsReportedWithItsModeAndPackage) {
  const AvailabilityCase& c = GetParam();
  const tr::PairAvailability availability = tr::LanguageAvailability().status(c.source, c.target);
  EXPECT_EQ(availability.status, c.status);
  EXPECT_EQ(availability.modeName, c.modeName);
  EXPECT_EQ(availability.package, c.package);
}

// The rows cover both directions, since a pair can exist one way only: Basque to English is
// packaged, English to Basque is not. The package name need not follow the mode's order either, as
// eng-hbs comes from apertium-hbs-eng.
INSTANTIATE_TEST_SUITE_P(
    Pairs, LanguageAvailabilityOfPair,
    testing::Values(
        AvailabilityCase{"EnglishToSpanishIsInstalled", "en", "es", Status::installed, "eng-spa", ""},
        AvailabilityCase{"RegionsAndThreeLetterCodesFindTheSameMode", "en_US", "spa-ES",
                         Status::installed, "eng-spa", ""},
        AvailabilityCase{"SpanishToEnglishIsInstalled", "es", "en-GB", Status::installed, "spa-eng", ""},
        AvailabilityCase{"EnglishToCatalanIsPackaged", "en", "ca", Status::supported, "eng-cat",
                         "apertium-eng-cat"},
        AvailabilityCase{"TwoLetterModeNamesArePackagedToo", "en", "gl", Status::supported, "en-gl",
                         "apertium-en-gl"},
        AvailabilityCase{"BasqueToEnglishIsPackaged", "eu", "en", Status::supported, "eu-en",
                         "apertium-eu-en"},
        AvailabilityCase{"CroatianUsesTheSerboCroatianPair", "en", "hr", Status::supported,
                         "eng-hbs", "apertium-hbs-eng"},
        AvailabilityCase{"EnglishToBasqueIsNotPackaged", "en", "eu", Status::unsupported, "", ""},
        AvailabilityCase{"EnglishToFrenchIsUnsupported", "en", "fr", Status::unsupported, "", ""},
        AvailabilityCase{"PathTextIsNoLanguage", "../../etc/x", "es", Status::unsupported, "", ""},
        AvailabilityCase{"EmptyIdentifiersAreNoLanguage", "", "", Status::unsupported, "", ""}),
    [](const testing::TestParamInfo<AvailabilityCase>& info) { return std::string(info.param.name); });

TEST(LanguageAvailability, ListsOnlyPlainPairModesAsInstalled) {
  const std::vector<std::string> modes = tr::LanguageAvailability().installedModes();
  EXPECT_NE(std::find(modes.begin(), modes.end(), "eng-spa"), modes.end());
  // Variants such as "spa-eng_US" are not pairs of their own.
  EXPECT_EQ(std::find(modes.begin(), modes.end(), "spa-eng_US"), modes.end());
}

TEST(LanguageAvailability, SupportedLanguagesUseTheAppsTwoLetterCodes) {
  const std::vector<std::string> languages = tr::LanguageAvailability().supportedLanguages();
  // This checks for presence only, so further languages in the list do not break the test. The
  // three-letter "spa" must be absent because Spanish is listed as "es".
  for (const char* code : {"en", "es", "ca", "gl", "eo", "eu", "sh", "is", "mk"}) {
    EXPECT_NE(std::find(languages.begin(), languages.end(), code), languages.end()) << code;
  }
  EXPECT_EQ(std::find(languages.begin(), languages.end(), "spa"), languages.end());
}

TEST(LanguageAvailability, AMissingModesFolderHasNothingInstalled) {
  // Pointing at a folder that does not exist takes away the installed modes but not the knowledge
  // of packages, so English to Spanish drops from installed to supported instead of failing.
  const tr::LanguageAvailability none("/nonexistent/apertium/modes");
  EXPECT_TRUE(none.installedModes().empty());
  EXPECT_EQ(none.status("en", "es").status, Status::supported);
}

// The subtag is the part before the first separator, in lower case: "zh-Hans_CN" gives "zh" and
// "ENG" gives "eng". Seven letters, a slash or an empty text give no value, which keeps path-like
// input from being taken as a language.
TEST(LanguageCodes, OnlyTwoOrThreeLettersMakeALanguageSubtag) {
  EXPECT_EQ(tr::languageSubtag("zh-Hans_CN"), "zh");
  EXPECT_EQ(tr::languageSubtag("ENG"), "eng");
  EXPECT_EQ(tr::languageSubtag("english"), std::nullopt);
  EXPECT_EQ(tr::languageSubtag("e/"), std::nullopt);
  EXPECT_EQ(tr::languageSubtag(""), std::nullopt);
}
