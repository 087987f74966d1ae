// The text decoder's dimensions, buffers, initial prompt, cache prefill and
// cache update.

#include <gtest/gtest.h>

#include "Kestrun/Core/WhisperError.h"
#include "common/ScriptedDecoder.h"
#include "common/TestModels.h"
#include "common/LogCapture.h"

namespace kestrun {
namespace {

using testsupport::DataType;
using testsupport::MultiArray;
using testsupport::ScriptedDecoder;
using testsupport::ScriptedPrefill;

std::filesystem::path decoderPackage() { return testmodels::modelFolder("test", 1, "f32") / "TextDecoder.mlmodelc"; }

const SpecialTokens& special() { return testsupport::multilingualTokenizer()->specialTokens(); }

// Runs the action and returns the kind of the WhisperError it throws, copying the text to message
// if one is given. Without a throw the test is marked failed but goes on, and the returned kind is
// only a filler; message then keeps its old text. Exceptions of other types pass through to the
// caller.
WhisperError::Kind errorKind(const std::function<void()>& action, std::string* message = nullptr) {
  try {
    action();
  } catch (const WhisperError& error) {
    if (message) *message = error.message();
    return error.kind();
  }
  ADD_FAILURE() << "no WhisperError";
  return WhisperError::Kind::decodingFailed;
}

// A decoder has no dimensions until a model is loaded. Unloading drops the dimensions and the
// prefill data, while the tokenizer stays for the next load.
TEST(TextDecoder, ReadsItsDimensionsFromTheModelAndForgetsThemWhenUnloaded) {
  TextDecoder decoder;
  EXPECT_FALSE(decoder.logitsSize());
  EXPECT_FALSE(decoder.supportsWordTimestamps());
  decoder.loadModel(decoderPackage(), ComputeUnits::cpuAndNeuralEngine, false);
  EXPECT_EQ(decoder.logitsSize(), 51865);
  // For this model the cache dimension is twice the embedding size of 64; the same 128 returns as
  // the second dimension of the key cache in the buffer test.
  EXPECT_EQ(decoder.kvCacheEmbedDim(), 2 * 64);
  EXPECT_EQ(decoder.kvCacheMaxSequenceLength(), 224);
  EXPECT_EQ(decoder.windowSize(), 1500);
  EXPECT_EQ(decoder.embedSize(), 64);
  EXPECT_TRUE(decoder.supportsWordTimestamps());

  decoder.setPrefillData(std::make_shared<ScriptedPrefill>());
  decoder.setTokenizer(testsupport::multilingualTokenizer());
  decoder.unloadModel();
  EXPECT_FALSE(decoder.logitsSize());
  EXPECT_FALSE(decoder.prefillData());
  EXPECT_TRUE(decoder.tokenizer());
}

TEST(TextDecoder, PreparesBuffersOfTheModelsShapes) {
  TextDecoder decoder;
  decoder.loadModel(decoderPackage(), ComputeUnits::all, false);
  const DecodingInputs inputs = decoder.prepareDecoderInputs({50258});
  EXPECT_EQ(inputs.initialPrompt, std::vector<int>{50258});
  EXPECT_EQ(inputs.keyCache.shape(), (std::vector<std::int64_t>{1, 128, 1, 224}));
  EXPECT_EQ(inputs.keyCache.dataType(), DataType::float16);
  // One row for each of the 224 cache positions, one column for each of the 1500 window positions.
  EXPECT_EQ(inputs.alignmentWeights.shape(), (std::vector<std::int64_t>{224, 1500}));
  EXPECT_EQ(inputs.kvCacheUpdateMask.dataType(), DataType::int32);
  // Index 223 is the last cache position. It starts closed with -10000, and the update mask starts
  // at 0, so no position is marked for writing yet.
  EXPECT_EQ(inputs.decoderKeyPaddingMask.floatAt(223), -10000.f);
  EXPECT_EQ(inputs.kvCacheUpdateMask.floatAt(0), 0.f);
  EXPECT_FALSE(inputs.prefillKeyCache);
}

TEST(TextDecoder, PreparingWithoutDimensionsNamesTheFirstMissingOne) {
  TextDecoder decoder;
  std::string message;
  EXPECT_EQ(errorKind([&] { decoder.prepareDecoderInputs({}); }, &message), WhisperError::Kind::prepareDecoderInputsFailed);
  // Several dimensions are missing at this point; the message names the cache dimension because
  // that one is checked first.
  EXPECT_EQ(message, "Unable to determine kvCacheEmbedDim");
  // An encoder package has neither "key_cache" nor "encoder_output_embeds" as inputs.
  decoder.loadModel(testmodels::modelFolder("test", 1, "f32") / "AudioEncoder.mlmodelc", ComputeUnits::all, false);
  // The kind is not compared here, but errorKind still fails the test if nothing is thrown.
  errorKind([&] { decoder.prepareDecoderInputs({}); }, &message);
  EXPECT_EQ(message, "Unable to determine kvCacheEmbedDim");
}

struct PromptCase {
  // Becomes the last part of the test's name, so it has to be unique and made of letters and
  // digits, as GoogleTest requires.
  std::string name;
  bool multilingual;
  // Empty means that no options are passed at all, which gives a shorter prompt than default
  // options do.
  std::optional<DecodingOptions> options;
  std::vector<int> expected;
};

class InitialPrompt : public ::testing::TestWithParam<PromptCase> {};

TEST_P(InitialPrompt, IsBuiltFromTheOptions) {
  ScriptedDecoder decoder;
  decoder.setIsModelMultilingual(GetParam().multilingual);
  const DecodingInputs inputs = decoder.prefillDecoderInputs(decoder.prepareDecoderInputs({}), GetParam().options);
  EXPECT_EQ(inputs.initialPrompt, GetParam().expected);
  // No prefill data is set in this test, so the cache length stays 0 however long the prompt is.
  EXPECT_EQ(inputs.cacheLength.floatAt(0), 0.f);
}

// The second argument is a count, not an end: range(39, 111) yields 39 to 149.
std::vector<int> range(int from, int count) {
  std::vector<int> values;
  for (int i = 0; i < count; ++i) values.push_back(from + i);
  return values;
}

std::vector<PromptCase> promptCases() {
  // 150 prompt tokens: the last 111 are 39..149; 100 and 120 are special.
  std::vector<int> longPrompt = range(0, 150);
  longPrompt[100] = 50300;
  longPrompt[120] = 50364;
  std::vector<int> kept = {50361};
  // The cut to the last 111 tokens comes before the special ones are dropped, leaving 111 - 2 =
  // 109. Dropping first would leave 148 tokens, and the last 111 of those would start at 37
  // instead of 39.
  for (int t : range(39, 111)) {
    if (t != 100 && t != 120) kept.push_back(t);
  }
  for (int t : {50258, 50259, 50359, 50364}) kept.push_back(t);
  // A multilingual prompt is a start token, then language, task and timestamp tokens; an
  // English-only one has neither language nor task. An unknown language gives the same 50259 as no
  // language. Prompt tokens go in front behind 50361, which appears even when their list is empty.
  // Prefix tokens go at the end, and the special 50300 among them is dropped.
  return {
      {"NoOptions", true, std::nullopt, {50258}},
      {"EnglishOnly", false, DecodingOptions(), {50258, 50364}},
      {"EnglishOnlyWithoutTimestamps", false, DecodingOptions({.withoutTimestamps = true}), {50258, 50363}},
      {"Multilingual", true, DecodingOptions({.language = "de"}), {50258, 50261, 50359, 50364}},
      {"Translate", true, DecodingOptions({.task = DecodingTask::translate}), {50258, 50259, 50358, 50364}},
      {"UnknownLanguage", true, DecodingOptions({.language = "xx"}), {50258, 50259, 50359, 50364}},
      {"EmptyPromptTokens", true, DecodingOptions({.promptTokens = std::vector<int>{}}), {50361, 50258, 50259, 50359, 50364}},
      {"LongPromptTokens", true, DecodingOptions({.promptTokens = longPrompt}), kept},
      {"PrefixTokens", true, DecodingOptions({.withoutTimestamps = true, .prefixTokens = std::vector<int>{7, 50300, 8}}),
       {50258, 50259, 50359, 50363, 7, 8}},
  };
}

INSTANTIATE_TEST_SUITE_P(Options, InitialPrompt, ::testing::ValuesIn(promptCases()),
                         [](const auto& info) { return info.param.name; });

// Translating without a language asks the prefill model for task 1 and English. It fills three
// positions, one less than the four tokens of such a prompt, so the last token is still left for
// the decoder to process.
TEST(TextDecoder, PrefillWritesThePromptCacheAndItsLength) {
  ScriptedDecoder decoder;
  auto prefill = std::make_shared<ScriptedPrefill>();
  decoder.setPrefillData(prefill);
  const DecodingInputs inputs =
      decoder.prefillDecoderInputs(decoder.prepareDecoderInputs({}), DecodingOptions({.task = DecodingTask::translate}));
  ASSERT_EQ(prefill->requests.size(), 1u);
  EXPECT_EQ(prefill->requests[0], std::make_pair(1, special().englishToken));
  EXPECT_EQ(inputs.cacheLength.floatAt(0), 3.f);
  ASSERT_TRUE(inputs.prefillKeyCache);
  // The scripted values rise by position, 100, 101, 102, so a slice written at the wrong place
  // would show.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(inputs.keyCache.floatAt(std::vector<std::int64_t>{0, 2, 0, i}), 100.f + i);
  EXPECT_EQ(inputs.valueCache.floatAt(std::vector<std::int64_t>{0, 3, 0, 2}), 102.f);
  // Position 3 is the first one after the prefilled three and has to stay untouched.
  EXPECT_EQ(inputs.keyCache.floatAt(std::vector<std::int64_t>{0, 0, 0, 3}), 0.f);
}

// Prompt tokens shift the start of the prompt, and here they keep the prefill model from being
// asked at all. A prefill object that is present but not loaded is logged as an error; decoding
// can still go on from an empty cache.
TEST(TextDecoder, PrefillIsSkippedWithPromptTokensAndReportedWithoutAModel) {
  ScriptedDecoder decoder;
  auto prefill = std::make_shared<ScriptedPrefill>();
  decoder.setPrefillData(prefill);
  DecodingInputs inputs = decoder.prefillDecoderInputs(decoder.prepareDecoderInputs({}),
                                                       DecodingOptions({.promptTokens = std::vector<int>{5}}));
  EXPECT_TRUE(prefill->requests.empty());
  EXPECT_EQ(inputs.cacheLength.floatAt(0), 0.f);

  prefill->loaded = false;
  LogCapture log(Logging::LogLevel::error);
  inputs = decoder.prefillDecoderInputs(decoder.prepareDecoderInputs({}), DecodingOptions());
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Unable to prefill cache"});
  EXPECT_EQ(inputs.cacheLength.floatAt(0), 0.f);
  EXPECT_FALSE(inputs.prefillKeyCache);
}

TEST(TextDecoder, PrefillWithoutATokenizerFails) {
  TextDecoder decoder;
  std::string message;
  // The inputs are empty, so the tokenizer has to be checked before any buffer is used.
  EXPECT_EQ(errorKind([&] { decoder.prefillDecoderInputs(DecodingInputs{}, DecodingOptions()); }, &message),
            WhisperError::Kind::tokenizerUnavailable);
  EXPECT_EQ(message, "Tokenizer is unavailable");
}

TEST(TextDecoder, CacheUpdateWritesExactlyTheSlicePositions) {
  // Keys and values get different numbers, 1.5 and -2, so that swapping the two caches would be
  // noticed.
  MultiArray keys({1, 6, 1, 10}, DataType::float16, 0.f), values({1, 6, 1, 10}, DataType::float16, 0.f);
  const MultiArray keySlice({1, 6, 1, 1}, DataType::float16, 1.5f), valueSlice({1, 6, 1, 1}, DataType::float16, -2.f);
  TextDecoding::updateKVCache(keys, keySlice, values, valueSlice, 4);
  for (int j = 0; j < 6; ++j) {
    for (int p = 0; p < 10; ++p) {
      EXPECT_EQ(keys.floatAt(std::vector<std::int64_t>{0, j, 0, p}), p == 4 ? 1.5f : 0.f);
      EXPECT_EQ(values.floatAt(std::vector<std::int64_t>{0, j, 0, p}), p == 4 ? -2.f : 0.f);
    }
  }
  // Slices that run past the cache, or of another element type, write nothing.
  const MultiArray wide({1, 6, 1, 3}, DataType::float16, 9.f);
  // Three positions from 8 would reach 8, 9 and 10, but the cache ends at 9. The check comes
  // before the copying, so position 8 stays 0 as well.
  EXPECT_THROW(TextDecoding::updateKVCache(keys, wide, values, wide, 8), WhisperError);
  const MultiArray floats({1, 6, 1, 1}, DataType::float32, 9.f);
  EXPECT_THROW(TextDecoding::updateKVCache(keys, floats, values, floats, 0), WhisperError);
  EXPECT_EQ(keys.floatAt(std::vector<std::int64_t>{0, 0, 0, 8}), 0.f);
  EXPECT_EQ(keys.floatAt(std::vector<std::int64_t>{0, 0, 0, 0}), 0.f);
}

TEST(TextDecoder, LargeCacheUpdatesMatchARowByRowCopy) {
  const std::int64_t rows = 1024, positions = 100;
  MultiArray keys({1, rows, 1, 224}, DataType::float16, 0.f), values({1, rows, 1, 224}, DataType::float16, 0.f);
  MultiArray keySlice({1, rows, 1, positions}, DataType::float16), valueSlice({1, rows, 1, positions}, DataType::float16);
  for (std::int64_t i = 0; i < keySlice.count(); ++i) {
    // float16 holds whole numbers exactly up to 2048, so the remainders keep the later comparisons
    // exact.
    keySlice.setFloat(i, float(i % 2048));
    valueSlice.setFloat(i, -float(i % 1024));
  }
  TextDecoding::updateKVCache(keys, keySlice, values, valueSlice, 50);
  for (std::int64_t j = 0; j < rows; j += 37) {
    for (std::int64_t p = 0; p < 224; ++p) {
      const bool inside = p >= 50 && p < 150;
      // The slice has 100 positions a row and the cache 224, so their flat indexes differ. For j =
      // 37 and p = 50 the slice index is 3700, whose key is 3700 % 2048 = 1652; it must appear in
      // the cache at 37 * 224 + 50 = 8338.
      const float expectedKey = inside ? keySlice.floatAt(j * positions + p - 50) : 0.f;
      ASSERT_EQ(keys.floatAt(j * 224 + p), expectedKey) << j << "," << p;
      ASSERT_EQ(values.floatAt(j * 224 + p), inside ? valueSlice.floatAt(j * positions + p - 50) : 0.f);
    }
  }
}

TEST(DecodingInputs, ResetForWindowNeverWritesPastTheMasks) {
  ScriptedDecoder decoder;
  DecodingInputs inputs = decoder.prepareDecoderInputs({});
  // Starting with 4 tokens puts the cache length at 3, the index of the last one. The padding mask
  // is open there and closed from 4 on, and the update mask marks 3 but not 2. The count of 500
  // must not lead to writes beyond the masks.
  inputs.resetForWindow(4, 500);
  EXPECT_EQ(inputs.cacheLength.floatAt(0), 3.f);
  EXPECT_EQ(inputs.decoderKeyPaddingMask.floatAt(3), 0.f);
  EXPECT_EQ(inputs.decoderKeyPaddingMask.floatAt(4), -10000.f);
  EXPECT_EQ(inputs.kvCacheUpdateMask.floatAt(3), 1.f);
  EXPECT_EQ(inputs.kvCacheUpdateMask.floatAt(2), 0.f);
}

}  // namespace
}  // namespace kestrun
