/*
 * Checks the Whisper tokenizer wrapper against the two shared vocabularies and against edited
 * copies of them: special token ids, language tokens, splitting token lists into words, and use
 * from several threads. Most tests take a cached wrapper from sharedWhisperTokenizer and compare
 * its answers with fixed ids or with what its own encode and decode give. Tests that need a
 * vocabulary of another shape build their own through editedTokenizer, so the cached wrappers stay
 * as they are. One table test covers guessDominantLanguage, which takes plain text and needs no
 * tokenizer.
 */
#include "Kestrun/Text/WhisperTokenizerWrapper.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <numeric>
#include <thread>

#include <nlohmann/json.hpp>

#include "Kestrun/Text/TokenizerLanguageGuess.h"
#include "support/ReferenceTokenizer.h"
#include "support/SharedTokenizers.h"

using kestrun::BPETokenizer;
using kestrun::SpecialTokens;
using kestrun::WhisperTokenizerWrapper;
using kestrun::WordSplit;

namespace {

// The shared vocabulary changed by `edit` (a JSON document edit).
template <typename Edit>
WhisperTokenizerWrapper editedTokenizer(const std::string& vocab, Edit edit) {
  // The file is parsed again on each call, so an edit reaches only the tokenizer returned here.
  auto json = nlohmann::json::parse(std::ifstream(sharedTokenizerFile(vocab)));
  edit(json);
  return WhisperTokenizerWrapper(std::make_shared<const BPETokenizer>(BPETokenizer::fromJSON(json.dump())));
}

// Joins token lists in order; an empty part adds nothing, so {{1, 2}, {}, {3}} gives {1, 2, 3}.
std::vector<int> concat(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

}  // namespace

TEST(SpecialTokens, MatchTheIdsOfBothVocabularies) {
  // The ids are written out instead of looked up, so a changed vocabulary file fails here too.
  const SpecialTokens multilingual{.endToken = 50257, .englishToken = 50259, .noSpeechToken = 50362,
                                   .noTimestampsToken = 50363, .specialTokenBegin = 50257, .startOfPreviousToken = 50361,
                                   .startOfTranscriptToken = 50258, .timeTokenBegin = 50364, .transcribeToken = 50359,
                                   .translateToken = 50358, .whitespaceToken = 220};
  EXPECT_EQ(sharedWhisperTokenizer("multilingual").specialTokens(), multilingual);

  // The English vocabulary sits one lower; its no-speech token is found
  // under the Hugging Face name <|nocaptions|>.
  const SpecialTokens english{.endToken = 50256, .englishToken = 50258, .noSpeechToken = 50361,
                              .noTimestampsToken = 50362, .specialTokenBegin = 50256, .startOfPreviousToken = 50360,
                              .startOfTranscriptToken = 50257, .timeTokenBegin = 50363, .transcribeToken = 50358,
                              .translateToken = 50357, .whitespaceToken = 220};
  EXPECT_EQ(sharedWhisperTokenizer("en").specialTokens(), english);
}

TEST(SpecialTokens, UseFixedIdsForTokensTheVocabularyLacks) {
  // No added tokens at all: every id but the space falls back.
  const auto bare = editedTokenizer("en", [](auto& json) {
    json["added_tokens"] = nlohmann::json::array();
    // The end token can also be an entry of the model's own vocabulary. It has to go from there as
    // well, or it could still be found and its id would not fall back.
    json["model"]["vocab"].erase("<|endoftext|>");
  });
  // The fixed ids are the multilingual ones although the edited file is the English one. An end
  // token of 50257 instead of 50256 therefore shows that the fallback was used and not a lookup.
  const SpecialTokens fallback{.endToken = 50257, .englishToken = 50259, .noSpeechToken = 50362,
                               .noTimestampsToken = 50363, .specialTokenBegin = 50257, .startOfPreviousToken = 50361,
                               .startOfTranscriptToken = 50258, .timeTokenBegin = 50364, .transcribeToken = 50359,
                               .translateToken = 50358, .whitespaceToken = 220};
  EXPECT_EQ(bare.specialTokens(), fallback);
  // Language tokens have no fallback: the set is empty even though englishToken still answers
  // 50259.
  EXPECT_TRUE(bare.allLanguageTokens().empty());

  // A vocabulary with its own <|nospeech|> uses that id.
  const auto withNoSpeech = editedTokenizer("multilingual", [](auto& json) {
    json["added_tokens"].push_back({{"id", 51865}, {"content", "<|nospeech|>"}, {"special", true}});
  });
  // Unedited, this vocabulary gives 50362, which is also the fixed fallback, so 51865 can only
  // come from the added entry.
  EXPECT_EQ(withNoSpeech.specialTokens().noSpeechToken, 51865);
}

TEST(WhisperTokenizerWrapper, KnowsTheLanguageTokensOfTheVocabulary) {
  for (const std::string vocab : {"multilingual", "en"}) {
    const auto& tokenizer = sharedWhisperTokenizer(vocab);
    const auto& languages = tokenizer.allLanguageTokens();
    EXPECT_EQ(languages.size(), 99u) << vocab;  // every code but "yue"
    EXPECT_TRUE(languages.contains(tokenizer.specialTokens().englishToken));
    // The first and last elements serve as smallest and largest id, which relies on the set being
    // ordered. For "multilingual" all language ids must lie strictly between 50257 and 50358, for
    // "en" between 50256 and 50357.
    EXPECT_GT(*languages.begin(), tokenizer.specialTokens().specialTokenBegin);
    EXPECT_LT(*languages.rbegin(), tokenizer.specialTokens().translateToken);
  }
  // The large-v3 layout adds <|yue|>: all 100 codes.
  const auto largeV3 = editedTokenizer("multilingual", [](auto& json) {
    json["added_tokens"].push_back({{"id", 51865}, {"content", "<|yue|>"}, {"special", true}});
  });
  EXPECT_EQ(largeV3.allLanguageTokens().size(), 100u);
  // 51865 lies above translateToken (50358), so the upper bound checked in the loop does not hold
  // for this layout; the token must count as a language all the same.
  EXPECT_TRUE(largeV3.allLanguageTokens().contains(51865));
}

TEST(WhisperTokenizerWrapper, PassesTokenizerOperationsThrough) {
  const auto& tokenizer = sharedWhisperTokenizer("multilingual");
  const auto ids = tokenizer.encode(" Hello world");
  EXPECT_EQ(ids, sharedBPETokenizer("multilingual")->encode(" Hello world"));
  EXPECT_EQ(tokenizer.decode(ids), " Hello world");
  const std::vector<std::string> texts{"<|en|>", "no such token"};
  // Answers keep the position of their question: an unknown text or id gives nullopt in its place
  // and does not shorten the list.
  EXPECT_EQ(tokenizer.convertTokensToIds(texts), (std::vector<std::optional<int>>{50259, std::nullopt}));
  const std::vector<int> someIds{50259, 70000};
  EXPECT_EQ(tokenizer.convertIdsToTokens(someIds), (std::vector<std::optional<std::string>>{"<|en|>", std::nullopt}));
}

TEST(WhisperTokenizerWrapper, SplitsEnglishAtSpacesSpecialTokensAndPunctuation) {
  const auto& tokenizer = sharedWhisperTokenizer("multilingual");
  const auto hello = tokenizer.encode(" Hello");
  const auto comma = tokenizer.encode(",");
  const auto world = tokenizer.encode(" antidisestablishmentarianism");
  const auto stop = tokenizer.encode(".");
  // If this word were a single token, a split that makes every token a word of its own would pass
  // as well.
  ASSERT_GT(world.size(), 1u) << "needs a word of several sub-word tokens";

  // The comma and the full stop have no leading space, so they part from their neighbours only as
  // punctuation. The later pieces of the long word have none either, yet must stay joined to its
  // first piece.
  const auto split = tokenizer.splitIntoWords(concat({hello, comma, world, stop}));
  EXPECT_EQ(split.words, (std::vector<std::string>{" Hello", ",", " antidisestablishmentarianism", "."}));
  EXPECT_EQ(split.wordTokens, (std::vector<std::vector<int>>{hello, comma, world, stop}));

  // Special tokens stand alone, timestamps included.
  const auto withSpecials = tokenizer.splitIntoWords(concat({{50258, 50259, 50359, 50364}, hello, {50414, 50257}}));
  EXPECT_EQ(withSpecials.words, (std::vector<std::string>{"<|startoftranscript|>", "<|en|>", "<|transcribe|>", "<|0.00|>",
                                                          " Hello", "<|1.00|>", "<|endoftext|>"}));

  // A first word without a leading space still starts a word.
  EXPECT_EQ(tokenizer.splitIntoWords(tokenizer.encode("Okay then")).words, (std::vector<std::string>{"Okay", " then"}));
  EXPECT_EQ(tokenizer.splitIntoWords(std::vector<int>{}), WordSplit{});
}

TEST(WhisperTokenizerWrapper, SplitsUnspacedScriptsIntoCompleteCharacters) {
  const auto& tokenizer = sharedWhisperTokenizer("multilingual");
  const std::string text = "こんにちは 世界、元気ですか😀";
  const auto ids = tokenizer.encode(text);
  const auto split = tokenizer.splitIntoWords(ids);

  // Every word is whole text and the words give the text back, even where
  // spaces lead a group (no merging at spaces).
  EXPECT_EQ(std::accumulate(split.words.begin(), split.words.end(), std::string()), text);
  // Folding the groups back into one list must give the input, so no token is lost, doubled or
  // moved.
  EXPECT_EQ(std::accumulate(split.wordTokens.begin(), split.wordTokens.end(), std::vector<int>(),
                            [](auto all, const auto& part) { return concat({all, part}); }),
            ids);
  // Guards against a text in which each character happens to be one token, where the split would
  // have nothing to join.
  bool sawSpreadCharacter = false;
  for (std::size_t i = 0; i < split.words.size(); ++i) {
    // These three bytes are U+FFFD in UTF-8, the sign for bytes that form no whole character.
    // Finding it would mean that a character was cut between two words.
    EXPECT_EQ(split.words[i].find("\xEF\xBF\xBD"), std::string::npos) << split.words[i];
    EXPECT_EQ(tokenizer.decode(split.wordTokens[i]), split.words[i]);
    sawSpreadCharacter = sawSpreadCharacter || split.wordTokens[i].size() > 1;
  }
  EXPECT_TRUE(sawSpreadCharacter) << "the emoji spreads over several tokens and forms one word";
  EXPECT_LT(split.words.size(), ids.size());
}

TEST(WhisperTokenizerWrapper, DropsTheTokensOfAnIncompleteLastCharacter) {
  const auto& tokenizer = sharedWhisperTokenizer("multilingual");
  auto ids = tokenizer.encode("日本語😀");
  const auto whole = tokenizer.splitTokensOnCharacters(ids);
  // With a one-token emoji, removing the last token would take the whole character away instead of
  // cutting it.
  ASSERT_GT(whole.wordTokens.back().size(), 1u);
  ids.pop_back();  // cuts the emoji
  const auto cut = tokenizer.splitTokensOnCharacters(ids);
  // The emoji tokens that remain give no word at all, not one of U+FFFD, so the result is the
  // uncut split less its last word.
  EXPECT_EQ(cut.words, std::vector<std::string>(whole.words.begin(), whole.words.end() - 1));
}

TEST(WhisperTokenizerWrapper, AnEarlierBrokenCharacterDoesNotCompleteALaterCutOne) {
  const auto& tokenizer = sharedWhisperTokenizer("multilingual");
  const auto emoji = tokenizer.encode("😀");
  ASSERT_GT(emoji.size(), 1u);
  // The list starts with the tail of a character, so the full text opens
  // with U+FFFD at offset 0, where the emoji's first token alone also has it.
  const auto ids = concat({{emoji.back()}, emoji});
  const auto split = tokenizer.splitTokensOnCharacters(ids);
  // The stray tail is kept as a word of its own, unlike a character cut at the end of the list,
  // and the emoji after it still gets all of its tokens in one word.
  EXPECT_EQ(split.words, (std::vector<std::string>{"\xEF\xBF\xBD", "😀"}));
  EXPECT_EQ(split.wordTokens, (std::vector<std::vector<int>>{{emoji.back()}, emoji}));
}

TEST(TokenizerLanguageGuess, NamesTheLanguageOfSingleLanguageScripts) {
  // Han characters alone give "zh", but kana among them gives "ja". Latin and Cyrillic text names
  // no language, as many share those scripts. In mixed text the share counts: "Hello there, 你好"
  // has 10 Latin letters against 2 Han characters and gives nothing, while "Hi 你好世界" has 2 against
  // 4 and gives "zh".
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
      {"今天天气很好", "zh"},
      {"今日はいい天気ですね", "ja"},
      {"カタカナ", "ja"},
      {"안녕하세요", "ko"},
      {"สวัสดีครับ", "th"},
      {"ສະບາຍດີ", "lo"},
      {"မင်္ဂလာပါ", "my"},
      {"Hello there, 你好", std::nullopt},
      {"The quick brown fox", std::nullopt},
      {"Привет", std::nullopt},
      {"123 !?", std::nullopt},
      {"", std::nullopt},
      {"Hi 你好世界", "zh"},
  };
  for (const auto& [text, language] : cases) EXPECT_EQ(kestrun::guessDominantLanguage(text), language) << text;
}

TEST(WhisperTokenizerWrapper, AnswersFromManyThreadsAtOnce) {
  const auto& tokenizer = sharedWhisperTokenizer("multilingual");
  const std::vector<std::string> texts{" And so my fellow Americans,", "今日はいい天気ですね", " ask not 😀 what", " 1234, 5678."};
  std::vector<WordSplit> expected;
  // The expected splits are made on one thread before the others start, so they do not depend on
  // what is being tested.
  for (const auto& text : texts) expected.push_back(tokenizer.splitIntoWords(tokenizer.encode(text)));

  // The threads only count here, and the single check follows after they are joined.
  std::atomic<int> mismatches{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < 200; ++round) {
        // Adding t makes the threads work on different texts in the same round: in round 0, thread
        // 0 takes text 0 and thread 3 takes text 3.
        const std::size_t i = static_cast<std::size_t>(t + round) % texts.size();
        const auto ids = tokenizer.encode(texts[i]);
        if (tokenizer.decode(ids) != texts[i] || tokenizer.splitIntoWords(ids) != expected[i]) ++mismatches;
      }
    });
  }
  // The threads hold references to locals of this test, so they must end before it returns.
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(mismatches, 0);
}
