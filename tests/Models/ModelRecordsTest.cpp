// Feature names and lookups of the model input and output records.

#include <gtest/gtest.h>

#include <set>

#include "Kestrun/Models/MelSpectrogramInput.h"
#include "Kestrun/Models/MelSpectrogramOutput.h"
#include "Kestrun/Models/TextDecoderCachePrefillInput.h"
#include "Kestrun/Models/TextDecoderInput.h"
#include "Kestrun/Models/TextDecoderOutput.h"
#include "Kestrun/Core/WhisperError.h"

namespace kestrun {
namespace {

using platform::mlcore::DataType;
using platform::mlcore::DictionaryFeatureProvider;
using platform::mlcore::MultiArray;

// A set makes the comparison independent of the order in which a provider lists its names.
std::set<std::string> nameSet(const platform::mlcore::FeatureProvider& provider) {
  const auto names = provider.featureNames();
  return {names.begin(), names.end()};
}

MultiArray scalar(std::int32_t value) { return MultiArray({1}, DataType::int32, value); }

TEST(ModelRecords, InputRecordsNameExactlyTheirFeatures) {
  // Only the names matter here, so one-element arrays stand in for every input.
  const TextDecoderInput decoder(scalar(1), scalar(2), MultiArray({1}, DataType::float16), MultiArray({1}, DataType::float16),
                                 scalar(0), MultiArray({1}, DataType::float32), MultiArray({1}, DataType::float16));
  EXPECT_EQ(nameSet(decoder), (std::set<std::string>{"input_ids", "cache_length", "key_cache", "value_cache",
                                                     "kv_cache_update_mask", "encoder_output_embeds",
                                                     "decoder_key_padding_mask"}));
  EXPECT_EQ(nameSet(MelSpectrogramInput(MultiArray({4}, DataType::float32))), std::set<std::string>{"audio"});
  EXPECT_EQ(nameSet(TextDecoderCachePrefillInput(scalar(0), scalar(50259))), (std::set<std::string>{"task", "language"}));
}

TEST(ModelRecords, NameLookupIsExactAndFollowsReplacedFields) {
  const MultiArray audio({4}, DataType::float32, 0.5f);
  const MelSpectrogramInput mel(audio);
  ASSERT_TRUE(mel.featureValue("audio"));
  EXPECT_EQ(mel.featureValue("audio")->multiArrayValue().storageId(), audio.storageId());  // stored unchanged
  // Neither a different case nor a trailing space matches; the lookup then gives an empty result.
  EXPECT_FALSE(mel.featureValue("Audio"));
  EXPECT_FALSE(mel.featureValue("audio "));

  TextDecoderInput decoder(scalar(1), scalar(2), MultiArray({1}, DataType::float16), MultiArray({1}, DataType::float16),
                           scalar(0), MultiArray({1}, DataType::float32), MultiArray({1}, DataType::float16));
  const MultiArray replacement = scalar(7);
  // The record reads its field at the time of the lookup, so an array assigned later is the one
  // handed out. The storage id proves that it is that array and not an equal copy.
  decoder.cache_length = replacement;
  EXPECT_EQ(decoder.featureValue("cache_length")->multiArrayValue().storageId(), replacement.storageId());
  EXPECT_EQ(decoder.featureValue("input_ids")->multiArrayValue().floatAt(0), 1.f);
}

TEST(ModelRecords, TypedInitializersMakeArraysOfTheListedElementTypes) {
  // Each initializer lists the shape first and the scalars second: {1} and {50259} make a
  // one-element array. A float holds 50259 exactly, so the comparison below can be exact.
  const TextDecoderCachePrefillInput prefill(ShapedArray<std::int32_t>{{1}, {0}}, ShapedArray<std::int32_t>{{1}, {50259}});
  EXPECT_EQ(prefill.language.dataType(), DataType::int32);
  EXPECT_EQ(prefill.language.floatAt(0), 50259.f);
  const MelSpectrogramInput mel(ShapedArray<float>{{1, 3}, {1.f, 2.f, 3.f}});
  EXPECT_EQ(mel.audio.dataType(), DataType::float32);
  EXPECT_EQ(mel.audio.shape(), (std::vector<std::int64_t>{1, 3}));
  // A shape of 2 by 2 needs four scalars and gets one, so the constructor throws.
  EXPECT_THROW(MelSpectrogramInput(ShapedArray<float>{{2, 2}, {1.f}}), std::invalid_argument);
}

TEST(ModelRecords, OutputRecordsReadTheirProvider) {
  // Built without alignment weights, which are optional: their name is absent from the provider,
  // and both accessors return empty instead of throwing.
  const TextDecoderOutput built(MultiArray({1, 1, 3}, DataType::float32, 2.f), MultiArray({1, 2, 1, 1}, DataType::float16),
                                MultiArray({1, 2, 1, 1}, DataType::float16));
  EXPECT_EQ(nameSet(built), (std::set<std::string>{"logits", "key_cache_updates", "value_cache_updates"}));
  EXPECT_FALSE(built.alignment_heads_weights());
  EXPECT_FALSE(built.alignment_heads_weightsShapedArray());
  EXPECT_EQ(built.logits().floatAt(2), 2.f);
  const auto typed = built.logitsShapedArray();
  EXPECT_EQ(typed.shape, (std::vector<std::int64_t>{1, 1, 3}));
  // The logits went in as float32, but the typed accessor hands out half-precision scalars, which
  // have to be converted back. Half precision holds 2 exactly, so no tolerance is needed.
  EXPECT_EQ(platform::mlcore::halfToFloat(typed.scalars[1]), 2.f);

  auto provider = std::make_shared<DictionaryFeatureProvider>();
  provider->set("alignment_heads_weights", MultiArray({1, 2}, DataType::float16, 0.25f));
  // Wrapping an existing provider does not check it for required outputs, so this record can be
  // made without logits.
  const TextDecoderOutput wrapped(provider);
  ASSERT_TRUE(wrapped.alignment_heads_weights());
  EXPECT_EQ(wrapped.alignment_heads_weightsShapedArray()->scalars.size(), 2u);
  // A required output that is absent is reported only when it is read, and as an error rather than
  // an empty value.
  EXPECT_THROW(wrapped.logits(), WhisperError);
  EXPECT_EQ(nameSet(MelSpectrogramOutput(MultiArray({1}, DataType::float32))),
            std::set<std::string>{"melspectrogram_features"});
}

}  // namespace
}  // namespace kestrun
