/*
 * Exercises loading, checking and running model packages, mostly through the text of the errors
 * they raise and through exact comparison of output values. The package tests write tiny packages,
 * or copies of test models with one thing broken, into a temporary folder, and loadError turns a
 * failed load into a string to search. The prediction tests take ready packages from
 * testmodels::modelFolder and mostly run a single decoder step through firstStep. That step brings
 * new caches on each call, so whatever carries over between two calls is kept by the decoder
 * itself, which is what several of these tests probe.
 */
#include "Platform/MLCore/Model.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <future>
#include <iterator>
#include <thread>

#include <nlohmann/json.hpp>

#include "Platform/MLCore/MLCoreError.h"
#include "Platform/MLCore/ModelDescription.h"
#include "Platform/MLCore/SafeTensors.h"
#include "Platform/MLCore/WhisperModels.h"
#include "common/TestModels.h"

namespace platform::mlcore {
namespace {

namespace fs = std::filesystem;

// Returns the message of a failed load and an empty string for a successful one, so a search for
// expected words also fails when the load unexpectedly succeeds. Exceptions of a type other than
// MLCoreError pass through and fail the test.
std::string loadError(const fs::path& package) {
  try {
    Model::load(package);
  } catch (const MLCoreError& e) {
    return e.what();
  }
  return "";
}

// Gives each test a folder to build packages in. The process id in its name keeps test processes
// running at the same time apart; within one process the tests run in turn, and TearDown empties
// the place for the next.
class ModelPackages : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("model-test-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Writes a package from the given description text and one float32 tensor of zeros. Neither is
  // validated here, so a caller can break one of them and keep the other good. The shape sets how
  // many values are written: {80, 201} gives 16080.
  fs::path melPackage(const std::string& json, const std::string& tensor, std::vector<std::int64_t> shape) {
    const fs::path p = dir_ / ("Mel" + std::to_string(counter_++) + ".mlmodelc");
    fs::create_directories(p);
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // load reads it.
    std::ofstream(p / "model.json") << json;
    std::int64_t n = 1;
    for (auto d : shape) n *= d;
    std::vector<float> values(static_cast<std::size_t>(n), 0.f);
    SafeTensorsWriter writer;
    writer.addFloat32(tensor, shape, values.data());
    writer.write((p / "weights.safetensors").string());
    return p;
  }

  fs::path dir_;
  // Numbers the packages so that several made in one test do not overwrite each other: Mel0, Mel1
  // and so on. Each test has its own fixture object and starts again at 0.
  int counter_ = 0;
};

// Each case breaks one thing and leaves the rest valid, so the error found can be pinned on that
// one thing. Messages are searched for a part instead of compared whole.
TEST_F(ModelPackages, BadPackagesAreClearErrors) {
  const std::string good = whisper::melSpectrogramDescription(80).toJson();
  EXPECT_NE(loadError(dir_ / "absent.mlmodelc").find("No model package at"), std::string::npos);
  EXPECT_NE(loadError(melPackage(good, "mel_filters", {80, 200})).find("tensor \"mel_filters\" has shape [80, 200], expected [80, 201]"),
            std::string::npos);
  EXPECT_NE(loadError(melPackage(good, "other", {80, 201})).find("missing tensor \"mel_filters\""), std::string::npos);
  EXPECT_NE(loadError(melPackage("{\"version\": 1", "mel_filters", {80, 201})).find("not valid JSON"), std::string::npos);

  // The tensor is right in this case and the next, so the refusal has to come from the
  // description: first an output shape that differs from the network's, then a kind that is not
  // known.
  auto wrongShape = whisper::melSpectrogramDescription(80);
  wrongShape.outputs[0].shape = {1, 80, 3000};
  EXPECT_NE(loadError(melPackage(wrongShape.toJson(), "mel_filters", {80, 201})).find("other than the network's"), std::string::npos);
  auto unknownKind = whisper::melSpectrogramDescription(80);
  unknownKind.kind = "Vocoder";
  EXPECT_NE(loadError(melPackage(unknownKind.toJson(), "mel_filters", {80, 201})).find("unknown model kind \"Vocoder\""),
            std::string::npos);
}

// A check finds what a load would, with the same words, without reading
// the weights: a download checks what it installs this way.
TEST_F(ModelPackages, ACheckRefusesWhatALoadRefusesAndPassesWhatItLoads) {
  // The packages changed below are copies under dir_. This folder stays as it is, because the last
  // loop needs its three packages to pass the check.
  const fs::path model = testmodels::modelFolder("test", 11, "f32", "en");
  auto decoder = ModelDescription::parse(
      [&] {
        std::ifstream in(model / "TextDecoder.mlmodelc/model.json");
        return std::string(std::istreambuf_iterator<char>(in), {});
      }(),
      "");
  // The first number of a head is its layer, so this one points at layer 99, which the decoder
  // does not have. The output for the heads is added only if the description lacks it, so that it
  // is declared once.
  decoder.alignmentHeads = {{99, 0}};
  if (!decoder.output("alignment_heads_weights"))
    decoder.outputs.push_back({"alignment_heads_weights", DataType::float16, {1, whisper::kAudioContext}});
  const fs::path farHead = dir_ / "TextDecoder.mlmodelc";
  fs::copy(model / "TextDecoder.mlmodelc", farHead, fs::copy_options::recursive);
  std::ofstream(farHead / "model.json", std::ios::trunc) << decoder.toJson();
  const fs::path noWeights = dir_ / "AudioEncoder.mlmodelc";
  fs::copy(model / "AudioEncoder.mlmodelc", noWeights, fs::copy_options::recursive);
  // The file stays in place with no bytes in it, so this case is an empty weights file and not an
  // absent one.
  fs::resize_file(noWeights / "weights.safetensors", 0);
  auto unknownKind = whisper::melSpectrogramDescription(80);
  unknownKind.kind = "Vocoder";
  // Packages whose description states one layer fewer than their weights
  // hold, caches and alignment heads to match: run, they would leave a layer
  // out.
  const auto oneLayerFewer = [&](const char* name) {
    // The extra folder lets the copy keep its package name without landing on the broken
    // TextDecoder and AudioEncoder copies already in dir_.
    const fs::path package = dir_ / "shallow" / (std::string(name) + ".mlmodelc");
    fs::create_directories(package.parent_path());
    fs::copy(model / (std::string(name) + ".mlmodelc"), package, fs::copy_options::recursive);
    std::ifstream in(package / "model.json");
    const auto stated = ModelDescription::parse(std::string(std::istreambuf_iterator<char>(in), {}), "");
    // The description is built anew from the reduced dimensions instead of having its layer count
    // edited, so that whatever else depends on the count follows it and the weights are the only
    // thing left to disagree.
    whisper::Dimensions dims;
    dims.dModel = stated.dimension("d_model");
    std::string text;
    if (stated.kind == "AudioEncoder") {
      dims.nMels = stated.dimension("n_mels");
      dims.encoderLayers = stated.dimension("layers") - 1;
      dims.encoderHeads = stated.dimension("heads");
      text = whisper::audioEncoderDescription(dims).toJson();
    } else {
      dims.decoderLayers = stated.dimension("layers") - 1;
      dims.decoderHeads = stated.dimension("heads");
      dims.vocabSize = stated.dimension("vocab_size");
      std::vector<std::vector<std::int64_t>> heads;
      for (const auto& head : stated.alignmentHeads) {
        // Drops heads on the layer that is taken away. With two layers reduced to one, a head {0,
        // 3} stays and {1, 3} goes; left in, it would name a layer that does not exist, the error
        // farHead is there for.
        if (head[0] < dims.decoderLayers) heads.push_back(head);
      }
      text = whisper::textDecoderDescription(dims, heads).toJson();
    }
    // Truncating is possible here because the old text was read in full and parsed above.
    std::ofstream(package / "model.json", std::ios::trunc) << text;
    return package;
  };
  const fs::path shallowEncoder = oneLayerFewer("AudioEncoder");
  const fs::path shallowDecoder = oneLayerFewer("TextDecoder");

  const std::string good = whisper::melSpectrogramDescription(80).toJson();
  for (const fs::path& refused :
       {dir_ / "absent.mlmodelc", melPackage(good, "mel_filters", {80, 200}), melPackage(good, "other", {80, 201}),
        melPackage(unknownKind.toJson(), "mel_filters", {80, 201}), farHead, noWeights, shallowEncoder,
        shallowDecoder}) {
    // The load supplies the expected words, so the check is held to the same message without
    // repeating it here. The assertion comes first because a package that loads would give an
    // empty string and nothing to compare.
    const std::string expected = loadError(refused);
    ASSERT_FALSE(expected.empty()) << refused;
    try {
      Model::check(refused);
      // Reached only when the check returns without throwing. The failure does not end the test,
      // so the remaining packages are still tried.
      ADD_FAILURE() << refused << " passed the check";
    } catch (const MLCoreError& error) {
      EXPECT_EQ(error.what(), expected);
    }
  }
  EXPECT_NE(loadError(farHead).find("TextDecoder: alignment head [99, 0] does not exist"), std::string::npos);
  // Layers count from 0, so a description stating one layer covers layer 0, and a tensor of layer
  // 1 is the first too many. The start and the end of the message are tested separately, leaving
  // open which tensor of that layer is named.
  for (const auto& [package, part] : {std::pair{shallowEncoder, "encoder"}, std::pair{shallowDecoder, "decoder"}}) {
    const std::string message = loadError(package);
    EXPECT_TRUE(message.starts_with((package / "weights.safetensors").string() + ": tensor \"model." + part +
                                    ".layers.1."))
        << message;
    EXPECT_TRUE(message.ends_with("\" is of " + std::string(part) + " layer 1, but " + (package / "model.json").string() +
                                  " states \"layers\": 1, fewer layers than the weights hold"))
        << message;
  }
  // The other half of the agreement: a check that refused everything would pass the loop above but
  // not this one.
  for (const char* name : {"MelSpectrogram", "AudioEncoder", "TextDecoder"}) {
    EXPECT_NO_THROW(Model::check(model / (std::string(name) + ".mlmodelc"))) << name;
  }
}

TEST_F(ModelPackages, ModelJsonWithARepeatedNameOrPastItsSizeIsRefused) {
  const std::string good = whisper::melSpectrogramDescription(80).toJson();
  std::string twice = good;
  // Replacing zero characters inserts, so the object now holds "kind" twice with different values.
  // A parser that quietly keeps one of them would hide the conflict.
  twice.replace(twice.find("\"kind\""), 0, "\"kind\": \"AudioEncoder\", ");
  EXPECT_NE(loadError(melPackage(twice, "mel_filters", {80, 201})).find("names \"kind\" twice in one object"),
            std::string::npos);

  // Past 1 MiB, even when the rest is a valid description: padding with many
  // dimension keys.
  std::string large = good;
  std::string padding;
  // The padding alone grows past the limit, so the file is too large whatever the length of the
  // description around it.
  for (int i = 0; padding.size() <= ModelDescription::maxJsonBytes; ++i) padding += "\"pad" + std::to_string(i) + "\": 1, ";
  // The searched text is 15 characters long, so the keys go in right after the opening brace. Each
  // ends in a comma and a space, which keeps the JSON valid only because the object already has a
  // key to follow them.
  large.replace(large.find("\"dimensions\": {") + 15, 0, padding);
  EXPECT_NE(loadError(melPackage(large, "mel_filters", {80, 201})).find("above the limit of 1048576"), std::string::npos);

  // Many keys below the limit still read.
  std::string many = good;
  // Cuts the padding where the last key starting at or before offset 500000 begins, so no key is
  // split and the text stays well below the limit. The empty string expected next means that the
  // package loads.
  many.replace(many.find("\"dimensions\": {") + 15, 0, padding.substr(0, padding.rfind("\"pad", 500000)));
  EXPECT_EQ(loadError(melPackage(many, "mel_filters", {80, 201})), "");
}

TEST(ModelDescription, ADescriptionOfManyDimensionKeysWritesBackPromptly) {
  // Just under 1 MiB of keys: written one search per key, 11 s.
  std::string text = whisper::melSpectrogramDescription(80).toJson();
  std::string padding;
  // The 32 bytes held back keep the padded text below the limit, and the loop stops before a key
  // that would not fit, so parse is given as many keys as it can take.
  const std::size_t room = ModelDescription::maxJsonBytes - text.size() - 32;
  for (int i = 0;; ++i) {
    const std::string key = "\"pad" + std::to_string(i) + "\": 1, ";
    if (padding.size() + key.size() > room) break;
    padding += key;
  }
  text.replace(text.find("\"dimensions\": {") + 15, 0, padding);
  const auto description = ModelDescription::parse(text, "model.json");
  // The clock starts after parsing, so only the writing is timed. Five seconds leaves room for a
  // slow machine and is still under the 11 s of a search per key.
  const auto start = std::chrono::steady_clock::now();
  const std::string written = description.toJson();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  // Indented, the text passes the limit of what is read; its keys are all there.
  const auto again = nlohmann::json::parse(written);
  // An equal count shows that no key was lost or merged in writing. nlohmann::json iterates its
  // object keys in sorted order, so the first keys agree only if the description's dimensions also
  // begin with the smallest.
  EXPECT_EQ(again["dimensions"].size(), description.dimensions.size());
  EXPECT_EQ(again["dimensions"].begin().key(), description.dimensions.begin()->first);
}

// Opening a named pipe for reading normally blocks until something opens it for writing. A loader
// that simply opened the file would hang, so the load runs on a thread of its own with a time
// limit.
TEST_F(ModelPackages, APackageFileThatIsANamedPipeIsRefusedWithoutWaiting) {
  const std::string good = whisper::melSpectrogramDescription(80).toJson();
  for (const std::string file : {"model.json", "weights.safetensors"}) {
    const fs::path package = melPackage(good, "mel_filters", {80, 201});
    // The regular file has to go first, since mkfifo fails on a path that exists.
    fs::remove(package / file);
    ASSERT_EQ(::mkfifo((package / file).c_str(), 0600), 0) << std::strerror(errno);
    // The async policy is needed: a deferred task would never become ready in wait_for and would
    // then run, and possibly block, inside get.
    auto loading = std::async(std::launch::async, [&] { return loadError(package); });
    if (loading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      ADD_FAILURE() << file << ": loading blocked on the named pipe";
      // Opening the writing end lets a blocked reader continue, and closing it gives that reader
      // an end of file; otherwise get below would wait forever. O_NONBLOCK makes this open fail at
      // once when nobody is reading, instead of blocking the test too.
      const int writer = ::open((package / file).c_str(), O_WRONLY | O_NONBLOCK);  // releases the reader
      if (writer >= 0) ::close(writer);
    }
    EXPECT_NE(loading.get().find(file + ": not a regular file"), std::string::npos) << file;
  }
}

TEST(Model, PredictionChecksItsInputs) {
  const auto model = Model::load(testmodels::modelFolder("test", 1, "f32") / "MelSpectrogram.mlmodelc");
  auto errorFor = [&](const DictionaryFeatureProvider& input) -> std::string {
    try {
      model->prediction(input);
    } catch (const MLCoreError& e) {
      return e.what();
    }
    return "";
  };
  // Each input is wrong in one respect: the case of the name, the element type, then the shape.
  // The last holds the same 480000 values as a correct input, so matching the element count is not
  // enough.
  EXPECT_EQ(errorFor(DictionaryFeatureProvider({{"Audio", MultiArray({480000}, DataType::float32)}})),
            "MelSpectrogram: missing input \"audio\"");
  EXPECT_EQ(errorFor(DictionaryFeatureProvider({{"audio", MultiArray({480000}, DataType::float16)}})),
            "MelSpectrogram: input \"audio\" holds float16, the model expects float32");
  EXPECT_EQ(errorFor(DictionaryFeatureProvider({{"audio", MultiArray({1, 480000}, DataType::float32)}})),
            "MelSpectrogram: input \"audio\" has shape [1, 480000], the model expects [480000]");
}

TEST(Model, DimensionLookupsReadTheDescription) {
  const auto folder = testmodels::modelFolder("test", 1, "f32");
  const auto decoder = Model::load(folder / "TextDecoder.mlmodelc");
  const auto encoder = Model::load(folder / "AudioEncoder.mlmodelc");
  const auto mel = Model::load(folder / "MelSpectrogram.mlmodelc");
  // These sizes are those of the arrays firstStep builds, such as {1, 128, 1, 224} for the caches,
  // so a test model with other sizes needs both places changed.
  EXPECT_EQ(inputDimension(decoder.get(), "key_cache", 1), 128);
  EXPECT_EQ(inputDimension(decoder.get(), "key_cache", 3), 224);
  EXPECT_EQ(inputDimension(decoder.get(), "encoder_output_embeds", 3), 1500);
  EXPECT_EQ(inputDimension(decoder.get(), "encoder_output_embeds", 1), 64);
  EXPECT_EQ(outputDimension(decoder.get(), "logits", 2), 51865);
  EXPECT_EQ(outputDimension(decoder.get(), "alignment_heads_weights", 0), 1);
  EXPECT_EQ(outputDimension(encoder.get(), "encoder_output_embeds", 1), 64);
  EXPECT_EQ(outputDimension(mel.get(), "melspectrogram_features", 1), 80);
  // A null model, an unknown name and an index past the last dimension each give nullopt and no
  // exception. The cache has four dimensions, so index 4 is the first outside.
  EXPECT_EQ(inputDimension(static_cast<const Model*>(nullptr), "key_cache", 1), std::nullopt);
  EXPECT_EQ(inputDimension(decoder.get(), "no_such_input", 0), std::nullopt);
  EXPECT_EQ(inputDimension(decoder.get(), "key_cache", 4), std::nullopt);
  EXPECT_EQ(outputDimension(decoder.get(), "key_cache", 0), std::nullopt);  // an input, not an output
}

// One decoder step at position 0 with fresh caches.
DictionaryFeatureProvider firstStep(const Model& decoder, const MultiArray& encoder, std::int32_t token) {
  MultiArray ids({1}, DataType::int32, token), length({1}, DataType::int32, std::int32_t{0});
  MultiArray update({1, 224}, DataType::int32, std::int32_t{0});
  // Only entry 0 is set in the update mask, matching the cache length of 0.
  update.mutableDataAs<std::int32_t>()[0] = 1;
  MultiArray padding({1, 224}, DataType::float16, -10000.f);
  // Position 0 gets 0 and the other 223 keep -10000, a value float16 can hold since its range
  // reaches 65504.
  padding.setFloat(0, 0.f);
  return decoder.prediction(DictionaryFeatureProvider({{"input_ids", ids},
                                                        {"cache_length", length},
                                                        {"key_cache", MultiArray({1, 128, 1, 224}, DataType::float16)},
                                                        {"value_cache", MultiArray({1, 128, 1, 224}, DataType::float16)},
                                                        {"kv_cache_update_mask", update},
                                                        {"encoder_output_embeds", encoder},
                                                        {"decoder_key_padding_mask", padding}}));
}

// The array keeps its address and shape while its contents change, so a decoder that recognised an
// encoder output by its address alone would answer from old keys and values.
TEST(Model, DecoderFollowsAnEncoderOutputChangedInPlace) {
  const auto decoder = Model::load(testmodels::modelFolder("test", 1, "f32") / "TextDecoder.mlmodelc");
  MultiArray encoder({1, 64, 1, 1500}, DataType::float32, 0.5f);
  const float before = firstStep(*decoder, encoder, 50258).multiArray("logits")->floatAt(100);
  float* e = encoder.mutableDataAs<float>();
  // Writes a repeating pattern from -3 to 3 in place of the constant 0.5.
  for (std::int64_t i = 0; i < encoder.count(); ++i) e[i] = static_cast<float>(i % 7) - 3.f;
  const float after = firstStep(*decoder, encoder, 50258).multiArray("logits")->floatAt(100);
  // The same contents in a separate array give the reference result. Differing from the earlier
  // value is not enough, as a partly refreshed result would differ too.
  MultiArray copy({1, 64, 1, 1500}, DataType::float32);
  std::copy_n(e, encoder.count(), copy.mutableDataAs<float>());
  EXPECT_NE(before, after);
  EXPECT_EQ(after, firstStep(*decoder, copy, 50258).multiArray("logits")->floatAt(100));
}

// More encoder outputs in turn than the decoder keeps keys and values for:
// each one pushed out lends its memory to the next, and every output still
// gets its own.
TEST(Model, DecoderTakingEncoderOutputsInTurnGivesEachItsOwnResult) {
  const auto decoder = Model::load(testmodels::modelFolder("test", 1, "f16") / "TextDecoder.mlmodelc");
  std::vector<MultiArray> encoders;
  // Four constant outputs: -0.4, -0.1, 0.2 and 0.5.
  for (int i = 0; i < 4; ++i) encoders.emplace_back(std::vector<std::int64_t>{1, 64, 1, 1500}, DataType::float32, 0.3f * float(i) - 0.4f);
  std::vector<float> first;
  for (const auto& e : encoders) first.push_back(firstStep(*decoder, e, 50258).multiArray("logits")->floatAt(77));
  // If neighbouring outputs gave the same logit, a result left over from the previous one would go
  // unnoticed below.
  for (std::size_t i = 1; i < first.size(); ++i) EXPECT_NE(first[i], first[i - 1]);
  // By now the early outputs have been pushed out, so going round again makes the decoder rebuild
  // keys and values in reused memory. The results must match exactly, with no tolerance.
  for (int round = 0; round < 2; ++round) {
    for (std::size_t i = 0; i < encoders.size(); ++i) {
      EXPECT_EQ(firstStep(*decoder, encoders[i], 50258).multiArray("logits")->floatAt(77), first[i]) << "round " << round << " output " << i;
    }
  }
}

TEST(Model, ConcurrentDecoderPredictionsGiveTheSequentialResults) {
  ModelConfiguration configuration;
  configuration.threadCount = 3;
  const auto decoder = Model::load(testmodels::modelFolder("test", 1, "f32") / "TextDecoder.mlmodelc", configuration);
  std::vector<MultiArray> encoders;
  std::vector<float> expected;
  // The expected values come from the same decoder before any thread starts. Each index has its
  // own encoder output and its own token, so results mixed up between threads can show as a
  // mismatch.
  for (int i = 0; i < 4; ++i) {
    encoders.emplace_back(std::vector<std::int64_t>{1, 64, 1, 1500}, DataType::float32, 0.25f * static_cast<float>(i));
    expected.push_back(firstStep(*decoder, encoders.back(), 50258 + i).multiArray("logits")->floatAt(321));
  }
  std::vector<std::thread> threads;
  // Sized before the threads start and never resized, with each thread writing only its own
  // element, so no lock is needed. The counts are read after the joins.
  std::vector<int> mismatches(4, 0);
  for (int i = 0; i < 4; ++i) {
    // The index is captured by value because the loop goes on changing it while the thread runs.
    threads.emplace_back([&, i] {
      for (int round = 0; round < 20; ++round) {
        if (firstStep(*decoder, encoders[i], 50258 + i).multiArray("logits")->floatAt(321) != expected[i]) ++mismatches[i];
      }
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(mismatches, std::vector<int>(4, 0));
}

TEST(Model, DecoderRejectsATokenOutsideTheVocabulary) {
  const auto decoder = Model::load(testmodels::modelFolder("test", 1, "f32") / "TextDecoder.mlmodelc");
  const MultiArray encoder({1, 64, 1, 1500}, DataType::float32);
  try {
    // Tokens count from 0, so 51864 is the last valid one and 51865 the first outside.
    firstStep(*decoder, encoder, 51865);
    FAIL() << "no error";
  } catch (const MLCoreError& e) {
    EXPECT_STREQ(e.what(), "TextDecoder: input_ids 51865 is outside the vocabulary of 51865");
  }
}

// Asked before every layer, a cancelled prediction ends at the next one: with
// two layers, the full encoder asks twice. The decoder's first step asks
// before each task of the cross keys and values (a key and a value task per
// layer at this width, in layer order on one thread), then before each layer
// of the step; answering true ends it there and nothing after asks again.
TEST(Model, ACancelledPredictionEndsBeforeTheNextLayer) {
  const auto folder = testmodels::modelFolder("test", 1, "f32");
  ModelConfiguration oneThread;
  oneThread.threadCount = 1;
  const auto encoder = Model::load(folder / "AudioEncoder.mlmodelc");
  // One thread fixes the order of the cross tasks, which the cancellation points 1, 3 and 5 below
  // depend on.
  const auto decoder = Model::load(folder / "TextDecoder.mlmodelc", oneThread);
  const DictionaryFeatureProvider mel({{"melspectrogram_features", MultiArray({1, 80, 1, 3000}, DataType::float32, 0.1f)}});
  int asked = 0;
  int cancelAt = 0;  // 0: never
  PredictionOptions options;
  // Counts each question and answers true only at the chosen one. Later questions would get false
  // but still raise the count, so a count equal to cancelAt after the exception proves that
  // nothing asked again. Both variables are captured by reference, so changing them redirects the
  // same options.
  options.cancelled = [&] { return ++asked == cancelAt; };

  encoder->prediction(mel, options);
  EXPECT_EQ(asked, 2) << "once a layer";
  asked = 0;
  cancelAt = 2;
  EXPECT_THROW(encoder->prediction(mel, options), PredictionCancelled);
  EXPECT_EQ(asked, 2) << "nothing runs after the cancellation";

  // Two layers with a key task and a value task each.
  constexpr int crossTasks = 4;
  // In the cross keys and values (first layer, second layer), in the step.
  for (const int at : {1, 3, crossTasks + 1}) {
    // A different fill on each pass, 0.25, 0.75 and 1.25, so that the decoder cannot answer from
    // the keys and values completed in an earlier pass, which would change the number of
    // questions.
    MultiArray fresh({1, 64, 1, 1500}, DataType::float32, 0.25f * float(at));
    asked = 0;
    cancelAt = at;
    // The step is built here and not by firstStep because that passes no options, and because the
    // cancelled run and its repeat must share the same inputs.
    MultiArray ids({1}, DataType::int32, std::int32_t{50258}), length({1}, DataType::int32, std::int32_t{0});
    MultiArray update({1, 224}, DataType::int32, std::int32_t{0});
    update.mutableDataAs<std::int32_t>()[0] = 1;
    MultiArray padding({1, 224}, DataType::float16, -10000.f);
    padding.setFloat(0, 0.f);
    const DictionaryFeatureProvider step({{"input_ids", ids},
                                          {"cache_length", length},
                                          {"key_cache", MultiArray({1, 128, 1, 224}, DataType::float16)},
                                          {"value_cache", MultiArray({1, 128, 1, 224}, DataType::float16)},
                                          {"kv_cache_update_mask", update},
                                          {"encoder_output_embeds", fresh},
                                          {"decoder_key_padding_mask", padding}});
    EXPECT_THROW(decoder->prediction(step, options), PredictionCancelled) << "cancelled at " << at;
    EXPECT_EQ(asked, at) << "no task after the cancellation asks";
    cancelAt = 0;
    asked = 0;
    // The same step again without cancelling. After a stop at 1 or 3 the four cross tasks run
    // again before the two layers, 6 questions in all; after a stop at 5 they were already
    // complete, so only the 2 layers ask.
    const auto logits = decoder->prediction(step, options).multiArray("logits");
    // Cross keys and values cut short are made again; complete ones are kept.
    EXPECT_EQ(asked, at <= crossTasks ? crossTasks + 2 : 2) << "cancelled at " << at;
    EXPECT_TRUE(std::isfinite(logits->floatAt(100)));
  }
}

}  // namespace
}  // namespace platform::mlcore
