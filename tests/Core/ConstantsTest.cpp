/*
 * Pins the values of the shared constants, checks that a lazily built table has one address for
 * all threads, and tries the trimming of special token characters on a small table. The language
 * checks run from names to codes and then back over the whole table, so each code must also be in
 * the set of codes.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "Kestrun/Core/Constants.h"

namespace Constants = kestrun::Constants;

TEST(Constants, LanguageTableMapsNamesToOneHundredCodes) {
  const auto& languages = Constants::languages();
  // There are more names than codes because some names share one: "burmese" and "myanmar" both
  // give "my".
  EXPECT_EQ(languages.size(), 112u);
  EXPECT_EQ(Constants::languageCodes().size(), 100u);
  const std::vector<std::pair<std::string, std::string>> pairs = {
      {"castilian", "es"}, {"mandarin", "zh"}, {"burmese", "my"}, {"myanmar", "my"},
      {"haitian creole", "ht"}, {"hawaiian", "haw"}, {"cantonese", "yue"}, {"javanese", "jw"}};
  for (const auto& [name, code] : pairs) EXPECT_EQ(languages.at(name), code) << name;
  EXPECT_FALSE(languages.contains("English"));
  EXPECT_TRUE(Constants::languageCodes().contains("haw"));
  EXPECT_TRUE(Constants::languageCodes().contains("yue"));
  EXPECT_FALSE(Constants::languageCodes().contains("english"));
  for (const auto& [name, code] : languages) {
    EXPECT_TRUE(code.size() == 2 || code == "haw" || code == "yue") << code;
    EXPECT_TRUE(Constants::languageCodes().contains(code));
  }
  EXPECT_EQ(Constants::defaultLanguageCode, "en");
  EXPECT_EQ(Constants::maxTokenContext, 224);
  EXPECT_EQ(Constants::defaultAudioReadFrameSizes, 1323000u);
}

TEST(Constants, TablesAreBuiltOnceForConcurrentFirstUse) {
  // Sized before the threads start, so each thread writes its own element, nothing is reallocated
  // and no lock is needed.
  std::vector<const void*> seen(8);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < seen.size(); ++i)
    threads.emplace_back([&seen, i] { seen[i] = &Constants::fallbackModelSupportConfig(); });
  for (auto& thread : threads) thread.join();
  for (const auto* address : seen) EXPECT_EQ(address, seen.front());
}

TEST(Constants, TrimsSpecialTokenCharacters) {
  // Only the ends are trimmed: "<|a|b|>" keeps its inner bar and gives "a|b".
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"<|en|>", "en"}, {"<|haw|>", "haw"}, {"en", "en"}, {"<|>", ""}, {"", ""}, {"<|a|b|>", "a|b"}};
  for (const auto& [token, code] : cases) EXPECT_EQ(kestrun::trimmingSpecialTokenCharacters(token), code) << token;
}
