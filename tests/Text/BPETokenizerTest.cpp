/*
 * Checks that the Whisper text tokenizer turns text into ids and back as a reference
 * implementation does, and that its JSON loader takes valid files and refuses malformed ones.
 * Tests on real data go through shared tokenizers picked by vocabulary name, "multilingual" or
 * "en". Loader tests start from a small valid JSON document, change one part of the document or
 * its dumped text, and load the result. Refusals are expected as a WhisperError; a different
 * exception type would leave the test body and fail it.
 */
#include "Kestrun/Text/BPETokenizer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Kestrun/Core/WhisperError.h"
#include "support/ReferenceTokenizer.h"
#include "support/SharedTokenizers.h"

using kestrun::BPETokenizer;
using kestrun::WhisperError;

namespace {

// These names pick the tokenizer file, serve as keys in the reference request and its answer, and
// decide which end token id a test expects.
const std::vector<std::string> vocabularies{"multilingual", "en"};

// Texts that exercise each branch of the pre-tokenizer and the merges.
const std::vector<std::string> referenceTexts{
    "Hello world",
    "And so my fellow Americans, ask not what your country can do for you, ask what you can do for your country.",
    "Café déjà vu, naïve façade — Ærøskøbing über straße",
    "我们今天去公园散步。天气很好！",
    "日本語のテキストです、カタカナも。",
    "مرحبا بالعالم، كيف حالك؟",
    "Ελληνικά και русский текст",
    "ไทยภาษา and 한국어 텍스트",
    "emoji 😀👍🏽 family 👨‍👩‍👧 flag 🇫🇷",
    "Numbers 1234567 3.14159 ½ ² ٣ 2024-12-12 Ⅻ",
    "runs   of    spaces\t\ttabs\n\nnew lines   ",
    "   ",
    " leading and trailing ",
    "\u00a0no-break\u3000ideographic\u2028line\u0085next",
    "I'm sure they'll say it's what we've done, don't you'd think? 'S 'LL ''s",
    "snake_case_name and CamelCase and x²+y²=z²",
    "<|endoftext|> and <|en|> are plain text here",
    "supercalifragilisticexpialidocious" "supercalifragilisticexpialidocious" "supercalifragilisticexpialidocious",
    "!!!???...---***",
    "",
};

// Goes through the shared tokenizer, so tests that build their own can use this result as the
// expected one.
std::vector<int> encode(const std::string& vocab, const std::string& text) { return sharedBPETokenizer(vocab)->encode(text); }

// A tiny valid file: the 256 byte tokens of the English vocabulary (its first
// 256 ids), one merge "a b" -> "ab", one added token.
nlohmann::json tinyTokenizer() {
  // The byte tokens are taken from the real vocabulary because the loader refuses a file that
  // lacks one, as the "byte token missing" case shows.
  const auto english = nlohmann::json::parse(std::ifstream(sharedTokenizerFile("en")));
  nlohmann::json vocab = nlohmann::json::object();
  // The filter leaves ids 0 to 255. With "ab" at 256 and the added token at 257 the ids have no
  // gap, which is why later tests expect a vocabulary size of 258.
  for (const auto& [token, id] : english["model"]["vocab"].items()) {
    if (id.get<int>() < 256) vocab[token] = id;
  }
  vocab["ab"] = 256;
  // In nlohmann::json a braced list becomes an object when each element is a pair starting with a
  // string, and an array otherwise. So {"a b"} is a list of one merge, and the added tokens are a
  // list holding one object.
  return nlohmann::json{{"model", {{"type", "BPE"}, {"vocab", vocab}, {"merges", {"a b"}}}},
                        {"added_tokens", {{{"id", 257}, {"content", "<|endoftext|>"}, {"special", true}}}}};
}

}  // namespace

TEST(BPETokenizer, EncodesAndDecodesExactlyLikeTheReference) {
  // The ids stay empty here because the decoding cases are built from the tokenizer's own
  // encodings; they are filled in before the reference runs.
  ReferenceRequest request{referenceTexts, {}};
  // Decoding cases: every single token of each text (split characters give
  // U+FFFD), and a few lists with special and timestamp tokens.
  std::map<std::string, std::vector<std::vector<int>>> decodeCases;
  for (const auto& vocab : vocabularies) {
    // The special tokens follow the end token, so they can be written relative to it. The
    // multilingual ids are one higher than the English ones.
    const int end = vocab == "en" ? 50256 : 50257;
    for (const auto& text : referenceTexts) {
      const auto ids = encode(vocab, text);
      for (const int id : ids) decodeCases[vocab].push_back({id});
      auto withSpecials = ids;
      // For the multilingual vocabulary this puts 50258 in front and appends 50364 and then 50257,
      // the ids that a later test decodes as the start, 0.00 and end tokens. For English each is
      // one lower.
      withSpecials.insert(withSpecials.begin(), end + 1);
      withSpecials.push_back(end + 107);  // the 0.00 s timestamp
      withSpecials.push_back(end);
      decodeCases[vocab].push_back(withSpecials);
    }
  }
  request.ids = decodeCases;
  // A single run answers for both vocabularies, with the results in the order of the request, so
  // the loops below can compare by index.
  const auto reference = runReferenceTokenizer(request);

  for (const auto& vocab : vocabularies) {
    SCOPED_TRACE(vocab);
    const auto& answer = reference.at(vocab);
    // A short answer must stop the test here, because the loop indexes the answer by the position
    // of the text.
    ASSERT_EQ(answer.encoded.size(), referenceTexts.size());
    for (std::size_t i = 0; i < referenceTexts.size(); ++i) {
      EXPECT_EQ(encode(vocab, referenceTexts[i]), answer.encoded[i]) << "text: " << referenceTexts[i];
    }
    ASSERT_EQ(answer.decoded.size(), decodeCases[vocab].size());
    for (std::size_t i = 0; i < decodeCases[vocab].size(); ++i) {
      EXPECT_EQ(sharedBPETokenizer(vocab)->decode(decodeCases[vocab][i]), answer.decoded[i]) << "case " << i;
    }
  }
}

// The round trip can be exact because the texts are valid UTF-8. It includes the empty text, runs
// of spaces, and "<|endoftext|>" written as ordinary characters.
TEST(BPETokenizer, DecodingTheEncodingGivesTheTextBack) {
  for (const auto& vocab : vocabularies) {
    for (const auto& text : referenceTexts) {
      EXPECT_EQ(sharedBPETokenizer(vocab)->decode(encode(vocab, text)), text) << vocab << ": " << text;
    }
  }
}

TEST(BPETokenizer, KeepsBytesThatAreNotUtf8) {
  const auto tokenizer = sharedBPETokenizer("multilingual");
  // None of these bytes may be dropped. The stray FF and FE each decode to their own U+FFFD, while
  // E6 97, the first two bytes of a three-byte character, give a single one, so three marks are
  // expected in all.
  const std::string bytes = "ab\xff\xfe cd\xe6\x97";  // stray bytes and a cut character
  const auto ids = tokenizer->encode(bytes);
  EXPECT_FALSE(ids.empty());
  EXPECT_EQ(tokenizer->decode(ids), "ab\xEF\xBF\xBD\xEF\xBF\xBD cd\xEF\xBF\xBD");
}

TEST(BPETokenizer, SkipsSpecialTokensButKeepsTimestampsWhenAsked) {
  const auto tokenizer = sharedBPETokenizer("multilingual");
  // In order these are the start, language, task and 0.00 timestamp tokens, as the first expected
  // text below spells out. The words and the end token follow.
  std::vector<int> ids{50258, 50259, 50359, 50364};
  const auto hello = tokenizer->encode(" Hello");
  ids.insert(ids.end(), hello.begin(), hello.end());
  ids.push_back(50257);
  ids.push_back(99999);  // not in the vocabulary: ignored
  ids.push_back(-1);
  EXPECT_EQ(tokenizer->decode(ids), "<|startoftranscript|><|en|><|transcribe|><|0.00|> Hello<|endoftext|>");
  // Skipping drops the start, language, task and end tokens but leaves <|0.00|>, so timestamps
  // must be told apart from the other special tokens.
  EXPECT_EQ(tokenizer->decode(ids, true), "<|0.00|> Hello");
}

TEST(BPETokenizer, DecodesTheTokensOfACompactFile) {
  // The byte-level tokens of a file with little between them decode to more
  // text than the file holds: the room kept for it grows while they are read.
  auto json = tinyTokenizer();
  // The string starts with one mark and gains another before each store, so id 300 holds two and
  // id 699 holds 401. That is where id - 298 spaces comes from. Ids 258 to 299 stay unused, and
  // the loader accepts a gap of that size.
  std::string marks = "\xC4\xA0";  // "Ġ", a space
  for (int id = 300; id < 700; ++id) {
    marks += "\xC4\xA0";
    json["model"]["vocab"][marks] = id;
  }
  const auto tokenizer = BPETokenizer::fromJSON(json.dump());
  for (int id = 300; id < 700; ++id)
    ASSERT_EQ(tokenizer.decode(std::vector<int>{id}), std::string(static_cast<std::size_t>(id - 298), ' ')) << id;
}

TEST(BPETokenizer, ConvertsBetweenTokenTextsAndIds) {
  const auto tokenizer = sharedBPETokenizer("multilingual");
  EXPECT_EQ(tokenizer->convertTokenToId("<|en|>"), 50259);
  EXPECT_EQ(tokenizer->convertTokenToId("\xC4\xA0"), 220);  // "Ġ", the byte-level space
  // Lookup takes the text as the vocabulary stores it, in byte-level form. A raw space is
  // therefore unknown, although the same space is found as "Ġ" one line above.
  EXPECT_EQ(tokenizer->convertTokenToId(" "), std::nullopt);
  EXPECT_EQ(tokenizer->convertTokenToId("<|nospeech|>"), std::nullopt);
  EXPECT_EQ(tokenizer->convertIdToToken(50363), "<|notimestamps|>");
  // Timestamps rise by 0.02 s per id: 30.00 / 0.02 = 1500 steps after 50364 gives 51864. It is the
  // last id, so 51865 has no token and equals the vocabulary size.
  EXPECT_EQ(tokenizer->convertIdToToken(51864), "<|30.00|>");
  EXPECT_EQ(tokenizer->convertIdToToken(51865), std::nullopt);
  EXPECT_EQ(tokenizer->convertIdToToken(-5), std::nullopt);
  EXPECT_EQ(tokenizer->vocabularySize(), 51865);
  EXPECT_EQ(sharedBPETokenizer("en")->vocabularySize(), 51864);
}

TEST(BPETokenizer, ReadsMergesWrittenAsPairs) {
  // Newer files list each merge as ["a", "b"].
  auto json = nlohmann::json::parse(std::ifstream(sharedTokenizerFile("en")));
  for (auto& merge : json["model"]["merges"]) {
    const auto text = merge.get<std::string>();
    // The first space is the separator, since a space inside a token is written "Ġ" in byte-level
    // text. "a b" becomes ["a", "b"].
    merge = nlohmann::json::array({text.substr(0, text.find(' ')), text.substr(text.find(' ') + 1)});
  }
  const auto tokenizer = BPETokenizer::fromJSON(json.dump());
  const std::string text = "Pairs of merges tokenize the same, don't they?";
  EXPECT_EQ(tokenizer.encode(text), encode("en", text));
}

TEST(BPETokenizer, RefusesMalformedDataWithAClearError) {
  const auto valid = tinyTokenizer();
  // The unchanged document has to load and work first; otherwise the refusals below could come
  // from the base file and not from the change under test.
  const auto tiny = BPETokenizer::fromJSON(valid.dump());
  // "ab" is merged into 256. The space and the second "a" stay single byte tokens because no merge
  // joins them.
  EXPECT_EQ(tiny.encode("ab a"), (std::vector<int>{256, valid["model"]["vocab"]["\xC4\xA0"].get<int>(),
                                                   valid["model"]["vocab"]["a"].get<int>()}));
  EXPECT_EQ(tiny.decode(std::vector<int>{256, 257}), "ab<|endoftext|>");

  struct Case {
    std::string name;
    std::string text;
  };
  // Hands a fresh copy to the change, so each case has one fault and none carries over to the
  // next. Despite the name, a change may replace a value as well as remove it.
  auto without = [&](auto change) {
    auto json = valid;
    change(json);
    return json.dump();
  };
  // Ids 5 and 65 collide because byte tokens already hold 0 to 255. In the object cases the double
  // braces {{"a", "b"}} build {"a": "b"} and not a list with one pair, so they differ from the
  // pair form that is accepted. The 200,000 nested brackets must also end in an ordinary
  // WhisperError.
  const std::vector<Case> cases{
      {"not JSON", "{\"model\": "},
      {"deeply nested", std::string(200000, '[') + std::string(200000, ']')},
      {"empty", ""},
      {"a list", "[1, 2]"},
      {"no model", without([](auto& j) { j.erase("model"); })},
      {"model not BPE", without([](auto& j) { j["model"]["type"] = "WordPiece"; })},
      {"no vocabulary", without([](auto& j) { j["model"].erase("vocab"); })},
      {"vocabulary a list", without([](auto& j) { j["model"]["vocab"] = nlohmann::json::array(); })},
      {"id a text", without([](auto& j) { j["model"]["vocab"]["ab"] = "x"; })},
      {"negative id", without([](auto& j) { j["model"]["vocab"]["ab"] = -3; })},
      {"huge id", without([](auto& j) { j["model"]["vocab"]["ab"] = 4000000000LL; })},
      {"sparse ids", without([](auto& j) { j["model"]["vocab"]["ab"] = 1'000'000; })},
      {"id used twice", without([](auto& j) { j["model"]["vocab"]["ab"] = 5; })},
      {"byte token missing", without([](auto& j) { j["model"]["vocab"].erase("a"); })},
      {"merge of one token", without([](auto& j) { j["model"]["merges"] = {"ab"}; })},
      {"merge of unknown token", without([](auto& j) { j["model"]["merges"] = {"a zz"}; })},
      {"merge result unknown", without([](auto& j) { j["model"]["merges"] = {"b a"}; })},
      {"merge a number", without([](auto& j) { j["model"]["merges"] = {7}; })},
      {"merges an object", without([](auto& j) { j["model"]["merges"] = {{"a", "b"}}; })},
      {"added tokens an object", without([](auto& j) { j["added_tokens"] = {{"id", 1}}; })},
      {"added token without content", without([](auto& j) { j["added_tokens"][0].erase("content"); })},
      {"added token reusing an id", without([](auto& j) { j["added_tokens"][0]["id"] = 65; })},
  };
  for (const auto& c : cases) {
    try {
      BPETokenizer::fromJSON(c.text);
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const WhisperError& error) {
      // The kind and the start of the message are the same for all these faults, whether the text
      // is not JSON at all or is JSON with the wrong content.
      EXPECT_EQ(error.kind(), WhisperError::Kind::tokenizerUnavailable) << c.name;
      EXPECT_TRUE(error.message().starts_with("Tokenizer data is")) << c.name << ": " << error.message();
    }
  }
}

// The file is read as it streams by, without a document; it still means what
// the document says: a key given twice counts with its last value, sections
// may come in any order, and of several faults the one named is the first in
// the document's order (vocabulary entries by their text).
TEST(BPETokenizer, ReadsTheFileAsTheDocumentItIs) {
  const auto json = tinyTokenizer();
  const std::string valid = json.dump();
  // Inserts text just behind the first place where the marker stands, leaving the valid string
  // unchanged. The marker must occur in it exactly as dumped, without spaces, as in "vocab":{.
  const auto inserted = [&](const std::string& after, const std::string& text) {
    std::string changed = valid;
    changed.insert(changed.find(after) + after.size(), text);
    return changed;
  };
  const std::vector<int> abA{256, json["model"]["vocab"]["\xC4\xA0"].get<int>(), json["model"]["vocab"]["a"].get<int>()};

  // The added "ab":999 stands before the real entry, so 256 wins as the later value. The WordPiece
  // model with a list as vocabulary would be refused if it counted, but the valid model follows
  // it; substr(1) drops the opening brace so that both share one object. The last case also puts
  // the type behind the vocabulary it applies to.
  const std::vector<std::pair<std::string, std::string>> loading{
      {"a token listed twice", inserted("\"vocab\":{", "\"ab\":999,")},
      {"the model given twice", "{\"model\":{\"type\":\"WordPiece\",\"vocab\":[]}," + valid.substr(1)},
      {"merges before the vocabulary, added tokens first",
       "{\"added_tokens\":" + json["added_tokens"].dump() + ",\"model\":{\"merges\":" + json["model"]["merges"].dump() +
           ",\"vocab\":" + json["model"]["vocab"].dump() + ",\"type\":\"BPE\"}}"},
  };
  for (const auto& [name, text] : loading) {
    try {
      const auto tokenizer = BPETokenizer::fromJSON(text);
      // A size of 258 shows that an overridden 999 leaves no trace, since the size follows the
      // highest id.
      EXPECT_EQ(tokenizer.vocabularySize(), 258) << name;
      EXPECT_EQ(tokenizer.convertTokenToId("ab"), 256) << name;
      EXPECT_EQ(tokenizer.encode("ab a"), abA) << name;
      EXPECT_EQ(tokenizer.decode(std::vector<int>{256, 257}), "ab<|endoftext|>") << name;
    } catch (const WhisperError& error) {
      ADD_FAILURE() << name << ": " << error.message();
    }
  }

  // "zz" comes first in the file, "yy" first by text; ids 5 and 7 belong to
  // the byte tokens "&" and "(".
  const std::vector<std::pair<std::string, std::string>> failing{
      {inserted("\"vocab\":{", "\"zz\":\"x\",\"yy\":-1,"), "vocabulary entry \"yy\" has an id out of range: -1"},
      {inserted("\"vocab\":{", "\"zz\":5,\"yy\":7,"), "id 7 is used twice"},
  };
  // In the first text both entries are faulty, and "yy" is named although "zz" is read earlier. In
  // the second both ids are taken, and 7 is named because "yy" sorts before "zz". A loader that
  // reported faults as it met them would name the other one.
  for (const auto& [text, expected] : failing) {
    try {
      BPETokenizer::fromJSON(text);
      ADD_FAILURE() << expected << ": accepted";
    } catch (const WhisperError& error) {
      EXPECT_EQ(error.message(), "Tokenizer data is malformed: " + expected);
    }
  }
}

TEST(BPETokenizer, DamagedDataEitherLoadsOrFailsWithAWhisperError) {
  // A small valid file damaged at random places, with a fixed seed.
  auto json = nlohmann::json::parse(std::ifstream(sharedTokenizerFile("en")));
  nlohmann::json vocab = nlohmann::json::object();
  for (const auto& [token, id] : json["model"]["vocab"].items()) {
    // The 256 byte tokens and the results of the first 144 merges make up ids 0 to 399, which is
    // why 144 merges are copied below and the added token gets id 400.
    if (id.get<int>() < 400) vocab[token] = id;
  }
  nlohmann::json merges = nlohmann::json::array();
  for (std::size_t i = 0; i < 144; ++i) merges.push_back(json["model"]["merges"][i]);
  const std::string valid = nlohmann::json{{"model", {{"type", "BPE"}, {"vocab", vocab}, {"merges", merges}}},
                                           {"added_tokens", {{{"id", 400}, {"content", "<|x|>"}, {"special", true}}}}}
                                .dump();
  // Damage only tells something if the undamaged file loads, so the test stops here when it does
  // not.
  ASSERT_NO_THROW(BPETokenizer::fromJSON(valid));

  // The standard fixes the output of mt19937 for a given seed, and plain remainders are used in
  // place of library distributions, so each platform damages the same places.
  std::mt19937 random(7);
  const std::string replacements = "{}[]\",:0123456789- abz\\\xC4\xFF";
  int loaded = 0;
  for (int round = 0; round < 400; ++round) {
    std::string damaged = valid;
    // One to three edits per round; each overwrites a byte, erases up to eight, or cuts off the
    // rest.
    const int edits = 1 + static_cast<int>(random() % 3);
    for (int e = 0; e < edits; ++e) {
      const std::size_t at = random() % damaged.size();
      switch (random() % 3) {
        case 0: damaged[at] = replacements[random() % replacements.size()]; break;
        case 1: damaged.erase(at, 1 + random() % 8); break;
        default: damaged.resize(at); break;
      }
      // An edit can remove the last byte, and the next one would then take a remainder by zero.
      // The break leaves the loop over edits, and the empty text is still loaded.
      if (damaged.empty()) break;
    }
    try {
      const auto tokenizer = BPETokenizer::fromJSON(damaged);
      ++loaded;
      // A file that loads despite its damage must also be usable. The ids and the text are not
      // compared, as damaged entries may change them.
      const auto ids = tokenizer.encode("a damaged vocabulary still encodes, somehow");
      tokenizer.decode(ids);
    } catch (const WhisperError& error) {
      EXPECT_EQ(error.kind(), WhisperError::Kind::tokenizerUnavailable);
    }
  }
  EXPECT_GT(loaded, 0) << "some damage leaves a usable file";
}

TEST(BPETokenizer, ReportsAMissingFile) {
  try {
    BPETokenizer::fromFile("/nonexistent/tokenizer.json");
    ADD_FAILURE() << "accepted";
  } catch (const WhisperError& error) {
    // The caller has to learn which file was missing, so the path must appear in the message.
    EXPECT_NE(error.message().find("/nonexistent/tokenizer.json"), std::string::npos);
  }
}
