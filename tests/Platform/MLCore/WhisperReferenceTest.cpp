// The native networks against the independent numpy reference, on generated
// checkpoints and a real recording.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "Platform/MLCore/Float16.h"
#include "Platform/MLCore/Matmul.h"
#include "Platform/MLCore/Model.h"
#include "common/TestModels.h"

namespace platform::mlcore {
namespace {

namespace fs = std::filesystem;

const std::vector<int> kTokens = {50258, 50259, 50359, 50363, 400, 370, 452, 7177, 6280, 11, 1029, 406, 437, 428, 1941, 50257};

std::string tokenList() {
  std::string text;
  for (int t : kTokens) text += (text.empty() ? "" : ",") + std::to_string(t);
  return text;
}

double rms(const std::vector<float>& v) {
  double s = 0;
  for (float x : v) s += static_cast<double>(x) * x;
  return std::sqrt(s / static_cast<double>(v.size()));
}

MultiArray arrayOf(const std::vector<float>& values, std::vector<std::int64_t> shape) {
  MultiArray a(std::move(shape), DataType::float32);
  std::copy(values.begin(), values.end(), a.mutableDataAs<float>());
  return a;
}

// Reference (frames, d) to our channel-major [1, d, 1, frames].
MultiArray channelMajor(const std::vector<float>& rows, std::int64_t frames, std::int64_t d) {
  MultiArray a({1, d, 1, frames}, DataType::float32);
  float* p = a.mutableDataAs<float>();
  for (std::int64_t t = 0; t < frames; ++t) {
    for (std::int64_t c = 0; c < d; ++c) p[c * frames + t] = rows[t * d + c];
  }
  return a;
}

fs::path jfk() { return testmodels::sharedDir() / "data" / "jfk.wav"; }

fs::path referenceMel() { return testmodels::reference("mel-jfk-80", {"mel", jfk().string(), "--n-mels", "80"}); }

TEST(WhisperReference, LogMelOfARecordingMatchesTheReference) {
  const auto folder = testmodels::modelFolder("test", 1, "f32");
  const auto model = Model::load(folder / "MelSpectrogram.mlmodelc");
  std::vector<float> samples = testmodels::readWav(jfk());
  samples.resize(480000, 0.f);
  const auto result = model->prediction(DictionaryFeatureProvider({{"audio", arrayOf(samples, {480000})}}));
  const auto mel = result.multiArray("melspectrogram_features");
  ASSERT_TRUE(mel);
  ASSERT_EQ(mel->shape(), (std::vector<std::int64_t>{1, 80, 1, 3000}));

  const auto expected = testmodels::readTensor(referenceMel(), "mel");
  ASSERT_EQ(expected.size(), 80u * 3000u);
  double worst = 0;
  for (std::size_t i = 0; i < expected.size(); ++i) worst = std::max(worst, std::fabs(double(mel->floatAt(i)) - expected[i]));
  EXPECT_LT(worst, 1e-4);
}

// Generated checkpoint sizes: the small "test" one and the real "tiny" shape
// (more heads, wider heads, more layers).
struct Dims {
  std::string name;
  std::int64_t d, layers, heads;
};
const Dims kTest{"test", 64, 2, 2};
const Dims kTiny{"tiny", 384, 4, 6};

struct EncoderCase {
  Dims dims;
  std::string dtype;
  double tolerance;  // relative to the output's RMS
  ProductPrecision precision = ProductPrecision::float32;
};

class EncoderReference : public ::testing::TestWithParam<EncoderCase> {};

TEST_P(EncoderReference, EncoderOutputMatchesTheReference) {
  const auto& param = GetParam();
  const auto& dims = param.dims;
  const auto checkpoint = testmodels::checkpoint(dims.name, 1, param.dtype);
  const auto folder = testmodels::modelFolder(dims.name, 1, param.dtype);
  if (param.precision == ProductPrecision::bfloat16 && !nativeBfloat16()) GTEST_SKIP() << "no native bfloat16 here";
  ModelConfiguration configuration;
  configuration.productPrecision = param.precision;
  const auto model = Model::load(folder / "AudioEncoder.mlmodelc", configuration);
  const auto melFile = referenceMel();
  const auto mel = testmodels::readTensor(melFile, "mel");
  const auto result = model->prediction(DictionaryFeatureProvider({{"melspectrogram_features", arrayOf(mel, {1, 80, 1, 3000})}}));
  const auto out = result.multiArray("encoder_output_embeds");
  ASSERT_TRUE(out);
  ASSERT_EQ(out->shape(), (std::vector<std::int64_t>{1, dims.d, 1, 1500}));

  const auto refFile = testmodels::reference("encode-" + dims.name + "-" + param.dtype, {"encode", checkpoint.string(), melFile.string()});
  const auto expected = testmodels::readTensor(refFile, "encoder_output");
  ASSERT_EQ(expected.size(), 1500u * dims.d);
  double worst = 0;
  for (std::int64_t t = 0; t < 1500; ++t) {
    for (std::int64_t c = 0; c < dims.d; ++c) {
      worst = std::max(worst, std::fabs(double(out->floatAt(c * 1500 + t)) - expected[t * dims.d + c]));
    }
  }
  EXPECT_LT(worst / rms(expected), param.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Precisions, EncoderReference,
                         ::testing::Values(EncoderCase{kTest, "f32", 1e-3}, EncoderCase{kTest, "f16", 1e-3},
                                           EncoderCase{kTiny, "f16", 1e-3},
                                           // bfloat16 products (2.4e-3 relative error each) through
                                           // every layer: measured 1.8-1.9e-2 of the output's RMS at
                                           // the worst element; what that does to tokens is below.
                                           EncoderCase{kTest, "f16", 4e-2, ProductPrecision::bfloat16},
                                           EncoderCase{kTiny, "f16", 4e-2, ProductPrecision::bfloat16}),
                         [](const auto& info) {
                           return info.param.dims.name + "_" + info.param.dtype +
                                  (info.param.precision == ProductPrecision::bfloat16 ? "_bf16" : "");
                         });

// The decoder one step at a time, keeping the cache and masks the way the
// decoding loop does.
class DecoderSteps {
 public:
  DecoderSteps(const Model& model, MultiArray encoder, std::int64_t cacheRows)
      : model_(model),
        encoder_(std::move(encoder)),
        keyCache_({1, cacheRows, 1, kLength}, DataType::float16, 0.f),
        valueCache_({1, cacheRows, 1, kLength}, DataType::float16, 0.f),
        cacheRows_(cacheRows) {
    updateMask_.mutableDataAs<std::int32_t>()[0] = 1;
    paddingMask_.setFloat(0, 0.f);
  }

  // Runs position `t` (the one after the last) on `token`, then moves the
  // step's keys and values into the cache and the masks on.
  DictionaryFeatureProvider step(int token) {
    const std::int64_t t = position_++;
    inputIds_.mutableDataAs<std::int32_t>()[0] = token;
    cacheLength_.mutableDataAs<std::int32_t>()[0] = static_cast<std::int32_t>(t);
    auto out = model_.prediction(DictionaryFeatureProvider({{"input_ids", inputIds_},
                                                            {"cache_length", cacheLength_},
                                                            {"key_cache", keyCache_},
                                                            {"value_cache", valueCache_},
                                                            {"kv_cache_update_mask", updateMask_},
                                                            {"encoder_output_embeds", encoder_},
                                                            {"decoder_key_padding_mask", paddingMask_}}));
    const auto keys = out.multiArray("key_cache_updates");
    const auto values = out.multiArray("value_cache_updates");
    if (!keys || !values) return out;  // the caller's checks report it
    auto* kc = keyCache_.mutableDataAs<std::uint16_t>();
    auto* vc = valueCache_.mutableDataAs<std::uint16_t>();
    for (std::int64_t c = 0; c < cacheRows_; ++c) {
      kc[c * kLength + t] = keys->dataAs<std::uint16_t>()[c];
      vc[c * kLength + t] = values->dataAs<std::uint16_t>()[c];
    }
    paddingMask_.setFloat(t + 1, 0.f);
    updateMask_.mutableDataAs<std::int32_t>()[t] = 0;
    updateMask_.mutableDataAs<std::int32_t>()[t + 1] = 1;
    return out;
  }

 private:
  static constexpr std::int64_t kLength = 224;
  const Model& model_;
  MultiArray encoder_;
  MultiArray inputIds_{{1}, DataType::int32}, cacheLength_{{1}, DataType::int32};
  MultiArray keyCache_, valueCache_;
  MultiArray updateMask_{{1, kLength}, DataType::int32, std::int32_t{0}};
  MultiArray paddingMask_{{1, kLength}, DataType::float16, -10000.f};
  std::int64_t cacheRows_ = 0, position_ = 0;
};

struct DecoderCase {
  Dims dims;
  std::string dtype;
  double logitsTolerance;  // absolute; logits have a scale of about 1
  double alignmentTolerance;
};

class DecoderReference : public ::testing::TestWithParam<DecoderCase> {};

// Feeds the tokens one step at a time, keeping the cache and masks the way the
// decoding loop does, and compares every step with the reference.
TEST_P(DecoderReference, StepByStepLogitsAndAlignmentWeightsMatchTheReference) {
  const auto& param = GetParam();
  const auto& dims = param.dims;
  const auto checkpoint = testmodels::checkpoint(dims.name, 1, param.dtype);
  const auto folder = testmodels::modelFolder(dims.name, 1, param.dtype);
  const auto encFile = testmodels::reference("encode-" + dims.name + "-" + param.dtype,
                                             {"encode", checkpoint.string(), referenceMel().string()});
  const auto refFile = testmodels::reference("logits-" + dims.name + "-" + param.dtype,
                                             {"logits", checkpoint.string(), encFile.string(), "--tokens", tokenList()});
  const auto expectedLogits = testmodels::readTensor(refFile, "logits");
  const auto cross = testmodels::readTensor(refFile, "cross_attention");  // (layers, heads, n, 1500)
  const std::size_t n = kTokens.size(), vocab = 51865, frames = 1500;
  ASSERT_EQ(expectedLogits.size(), n * vocab);

  const auto model = Model::load(folder / "TextDecoder.mlmodelc");
  const std::int64_t e = dims.layers * dims.d;
  DecoderSteps steps(*model, channelMajor(testmodels::readTensor(encFile, "encoder_output"), 1500, dims.d), e);

  for (std::size_t t = 0; t < n; ++t) {
    const auto out = steps.step(kTokens[t]);
    const auto logits = out.multiArray("logits");
    const auto keys = out.multiArray("key_cache_updates");
    const auto values = out.multiArray("value_cache_updates");
    const auto alignment = out.multiArray("alignment_heads_weights");
    ASSERT_TRUE(logits && keys && values && alignment);
    ASSERT_EQ(logits->shape(), (std::vector<std::int64_t>{1, 1, 51865}));
    ASSERT_EQ(keys->shape(), (std::vector<std::int64_t>{1, e, 1, 1}));
    ASSERT_EQ(alignment->shape(), (std::vector<std::int64_t>{1, 1500}));

    double worst = 0;
    for (std::size_t v = 0; v < vocab; ++v) worst = std::max(worst, std::fabs(double(logits->floatAt(v)) - expectedLogits[t * vocab + v]));
    EXPECT_LT(worst, param.logitsTolerance) << "at position " << t;

    // Alignment heads of generated checkpoints: every head of the upper half of the layers.
    double worstWeight = 0, total = 0;
    for (std::size_t j = 0; j < frames; ++j) {
      double mean = 0;
      for (std::int64_t l = dims.layers / 2; l < dims.layers; ++l) {
        for (std::int64_t h = 0; h < dims.heads; ++h) mean += cross[((l * dims.heads + h) * n + t) * frames + j];
      }
      mean /= static_cast<double>((dims.layers - dims.layers / 2) * dims.heads);
      worstWeight = std::max(worstWeight, std::fabs(alignment->floatAt(j) - mean));
      total += alignment->floatAt(j);
    }
    EXPECT_LT(worstWeight, param.alignmentTolerance) << "at position " << t;
    EXPECT_NEAR(total, 1.0, 1e-2);
  }
}

INSTANTIATE_TEST_SUITE_P(Precisions, DecoderReference,
                         ::testing::Values(DecoderCase{kTest, "f32", 1e-3, 1e-3}, DecoderCase{kTest, "f16", 1e-3, 1e-3},
                                           DecoderCase{kTiny, "f16", 1e-3, 1e-3}),
                         [](const auto& info) { return info.param.dims.name + "_" + info.param.dtype; });

// The decoder's logits, one step at a time with the cache kept as the
// decoding loop keeps it, over `prompt` and then its own greedy choices:
// `steps` logits rows of 51865, and the chosen tokens after the prompt.
struct Greedy {
  std::vector<std::vector<float>> logits;
  std::vector<int> tokens;
};

Greedy greedyDecode(const Model& model, const MultiArray& encoder, std::int64_t cacheRows, const std::vector<int>& prompt,
                    std::size_t steps) {
  DecoderSteps decoder(model, encoder, cacheRows);
  Greedy result;
  int token = prompt[0];
  for (std::size_t t = 0; t + 1 < prompt.size() + steps; ++t) {
    const auto out = decoder.step(token);
    const float* l = out.multiArray("logits")->dataAs<float>();
    if (t + 1 >= prompt.size()) {
      result.logits.emplace_back(l, l + 51865);
      token = static_cast<int>(std::max_element(l, l + 51865) - l);
      result.tokens.push_back(token);
    } else {
      token = prompt[t + 1];
    }
  }
  return result;
}

// End to end with bfloat16 encoder products: the generated tiny model's
// greedy tokens against the reference's logits over the same tokens (from
// the reference's own encoder output). The bfloat16 encoder may move a
// logit by at most kLogitBound (checked at every step and every token), so
// the greedy choice must be the reference's wherever the reference's best
// logit leads the next by more than twice that; closer calls are no
// evidence either way and are only counted.
TEST(WhisperReference, GreedyTokensOfBfloat16EncoderProductsFollowTheReference) {
  if (!nativeBfloat16()) GTEST_SKIP() << "no native bfloat16 here";
  constexpr double kLogitBound = 0.05;
  const auto& dims = kTiny;
  const auto checkpoint = testmodels::checkpoint(dims.name, 1, "f16");
  const auto folder = testmodels::modelFolder(dims.name, 1, "f16");
  ModelConfiguration configuration;
  configuration.productPrecision = ProductPrecision::bfloat16;
  const auto encoder = Model::load(folder / "AudioEncoder.mlmodelc", configuration);
  const auto decoder = Model::load(folder / "TextDecoder.mlmodelc");
  const auto mel = testmodels::readTensor(referenceMel(), "mel");
  const auto encoded = encoder->prediction(DictionaryFeatureProvider({{"melspectrogram_features", arrayOf(mel, {1, 80, 1, 3000})}}));
  const std::vector<int> prompt(kTokens.begin(), kTokens.begin() + 4);
  const std::size_t steps = 12;
  const Greedy greedy = greedyDecode(*decoder, *encoded.multiArray("encoder_output_embeds"), dims.layers * dims.d, prompt, steps);

  std::string tokens;
  for (int t : prompt) tokens += (tokens.empty() ? "" : ",") + std::to_string(t);
  for (int t : greedy.tokens) tokens += "," + std::to_string(t);
  const auto encFile = testmodels::reference("encode-" + dims.name + "-f16", {"encode", checkpoint.string(), referenceMel().string()});
  const auto refFile = testmodels::reference("logits-greedy-bf16-" + std::to_string(std::hash<std::string>{}(tokens)),
                                             {"logits", checkpoint.string(), encFile.string(), "--tokens", tokens, "--no-cross-attention"});
  const auto expected = testmodels::readTensor(refFile, "logits");
  ASSERT_EQ(expected.size(), (prompt.size() + steps) * 51865);
  int decided = 0;
  for (std::size_t t = 0; t < steps; ++t) {
    const float* ref = expected.data() + (prompt.size() - 1 + t) * 51865;
    double worst = 0;
    for (std::size_t v = 0; v < 51865; ++v) worst = std::max(worst, std::fabs(double(greedy.logits[t][v]) - ref[v]));
    EXPECT_LT(worst, kLogitBound) << "at step " << t;
    std::vector<float> sorted(ref, ref + 51865);
    std::partial_sort(sorted.begin(), sorted.begin() + 2, sorted.end(), std::greater<>());
    if (sorted[0] - sorted[1] > 2 * kLogitBound) {
      ++decided;
      EXPECT_EQ(greedy.tokens[t], static_cast<int>(std::max_element(ref, ref + 51865) - ref)) << "at step " << t;
    }
  }
  // Most steps of the generated model are clear calls.
  EXPECT_GE(decided, static_cast<int>(steps) / 2);
}

}  // namespace
}  // namespace platform::mlcore
