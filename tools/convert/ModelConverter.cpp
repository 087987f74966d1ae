/*
 * Turns a checkpoint folder into three model packages, each a folder with a model.json description
 * and a weights.safetensors file. The config is read and checked first and the weight file opened
 * next, so a bad config ends the run before anything is written. The mel package is computed from
 * the config alone, while the encoder and decoder packages take their tensors from the weight file
 * by name prefix. Tensors pass through a writer that also carries the package's kind, and the
 * optional load check runs after the last package is on disk.
 */
#include "tools/convert/ModelConverter.h"

#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Platform/MLCore/Float16.h"
#include "Platform/MLCore/MLCoreError.h"
#include "Platform/MLCore/Model.h"
#include "Platform/MLCore/SafeTensors.h"
#include "Platform/MLCore/WhisperModels.h"
#include "tools/convert/MelFilterBank.h"

namespace tools::convert {

namespace {

using platform::mlcore::MLCoreError;
using platform::mlcore::SafeTensorsFile;
using platform::mlcore::SafeTensorsWriter;
using platform::mlcore::TensorType;
namespace whisper = platform::mlcore::whisper;
namespace fs = std::filesystem;

// Parse errors are rethrown as MLCoreError with the path in front, so a caller sees one error type
// and learns which file was bad.
nlohmann::json readJson(const fs::path& path) {
  std::ifstream in(path);
  if (!in) throw MLCoreError("Cannot read " + path.string());
  try {
    return nlohmann::json::parse(in);
  } catch (const std::exception& e) {
    throw MLCoreError(path.string() + " is not valid JSON: " + e.what());
  }
}

// The contains test must come first: operator[] on a const json object requires the key to exist.
// A value written as 80.0 is refused, since it parses as a float, and so is 0.
std::int64_t positiveInt(const nlohmann::json& config, const char* key, const fs::path& path) {
  if (!config.contains(key) || !config[key].is_number_integer() || config[key].get<std::int64_t>() <= 0) {
    throw MLCoreError(path.string() + ": \"" + key + "\" is missing or not a positive integer");
  }
  return config[key].get<std::int64_t>();
}

// Copies one tensor into the writer in the requested precision.
void copyTensor(const SafeTensorsFile& source, const std::string& name, SafeTensorsWriter& writer, WeightPrecision precision) {
  const auto* t = source.find(name);
  if (!t) throw MLCoreError(source.path() + ": missing tensor \"" + name + "\"");
  // "keep" holds only for tensors stored as F16 or F32. A BF16 tensor, for example, comes out as
  // F32 under "keep" and "float32", and as F16 under "float16".
  TensorType target = t->type;
  if (precision == WeightPrecision::float16) target = TensorType::F16;
  if (precision == WeightPrecision::float32) target = TensorType::F32;
  if (target != TensorType::F16 && target != TensorType::F32) target = TensorType::F32;  // BF16, F64 widen
  const auto raw = source.bytes(*t);
  // With no change of type the stored bytes are copied as they are, without a detour through
  // float.
  if (target == t->type) {
    writer.add(name, target, t->shape, std::vector<std::byte>(raw.begin(), raw.end()));
    return;
  }
  const std::vector<float> values = source.toFloat(*t);
  // Only F16 and F32 can be the target here, so two sizes are enough: 1000 values take 2000 or
  // 4000 bytes.
  std::vector<std::byte> bytes(values.size() * (target == TensorType::F16 ? 2 : 4));
  if (target == TensorType::F16) {
    platform::mlcore::floatToHalf(values.data(), reinterpret_cast<std::uint16_t*>(bytes.data()), values.size());
  } else {
    std::memcpy(bytes.data(), values.data(), bytes.size());
  }
  writer.add(name, target, t->shape, std::move(bytes));
}

// An existing folder is accepted and its model.json is truncated, so a package can be written over
// an earlier one.
void writePackage(const fs::path& folder, const platform::mlcore::ModelDescription& description, const SafeTensorsWriter& weights) {
  fs::create_directories(folder);
  std::ofstream out(folder / "model.json", std::ios::trunc);
  out << description.toJson();
  if (!out) throw MLCoreError("Cannot write " + (folder / "model.json").string());
  out.close();
  weights.write((folder / "weights.safetensors").string());
}

}  // namespace

void convertCheckpoint(const fs::path& checkpoint, const fs::path& output, const ConversionOptions& options) {
  const fs::path configPath = checkpoint / "config.json";
  const auto config = readJson(configPath);
  whisper::Dimensions dims;
  dims.nMels = positiveInt(config, "num_mel_bins", configPath);
  dims.dModel = positiveInt(config, "d_model", configPath);
  dims.encoderLayers = positiveInt(config, "encoder_layers", configPath);
  dims.encoderHeads = positiveInt(config, "encoder_attention_heads", configPath);
  dims.decoderLayers = positiveInt(config, "decoder_layers", configPath);
  dims.decoderHeads = positiveInt(config, "decoder_attention_heads", configPath);
  dims.vocabSize = positiveInt(config, "vocab_size", configPath);
  // These two values are only compared, not stored in dims, because the supported lengths are
  // fixed constants.
  if (positiveInt(config, "max_source_positions", configPath) != whisper::kAudioContext ||
      positiveInt(config, "max_target_positions", configPath) != whisper::kTextContext) {
    throw MLCoreError(configPath.string() + ": only 1500 audio and 448 text positions are supported");
  }
  if (dims.nMels != 80 && dims.nMels != 128) throw MLCoreError(configPath.string() + ": num_mel_bins must be 80 or 128");

  // Alignment heads: the config's, else the generation config's (where
  // published checkpoints keep them).
  std::vector<std::vector<std::int64_t>> alignmentHeads;
  // A missing key and an explicit null both lead to the generation config. An empty array is not
  // null, so it stands and yields no heads.
  nlohmann::json heads = config.contains("alignment_heads") ? config["alignment_heads"] : nlohmann::json();
  if (heads.is_null() && fs::exists(checkpoint / "generation_config.json")) {
    const auto generation = readJson(checkpoint / "generation_config.json");
    if (generation.contains("alignment_heads")) heads = generation["alignment_heads"];
  }
  // Anything but an array leaves the list empty, and the decoder description is then made without
  // alignment heads.
  if (heads.is_array()) {
    for (const auto& pair : heads) {
      if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number_integer() || !pair[1].is_number_integer()) {
        throw MLCoreError(configPath.string() + ": alignment_heads entries must be [layer, head] pairs");
      }
      alignmentHeads.push_back({pair[0].get<std::int64_t>(), pair[1].get<std::int64_t>()});
    }
  }

  const auto source = SafeTensorsFile::open((checkpoint / "model.safetensors").string());

  // MelSpectrogram: the filter bank only.
  {
    SafeTensorsWriter writer;
    const auto bank = melFilterBank(static_cast<int>(dims.nMels));
    // The shape is passed apart from the data pointer, so the bank must hold nMels x 201 values:
    // 16080 for 80 mels.
    writer.addFloat32("mel_filters", {dims.nMels, 201}, bank.data());
    writer.setMetadata("kind", "MelSpectrogram");
    writePackage(output / "MelSpectrogram.mlmodelc", whisper::melSpectrogramDescription(dims.nMels), writer);
  }
  // AudioEncoder and TextDecoder: their halves of the checkpoint.
  for (const auto& [prefix, package] : {std::pair<std::string, std::string>{"model.encoder.", "AudioEncoder"},
                                        std::pair<std::string, std::string>{"model.decoder.", "TextDecoder"}}) {
    SafeTensorsWriter writer;
    std::size_t copied = 0;
    for (const auto& t : source.tensors()) {
      // rfind with position 0 matches only at the start of the name. "proj_out.weight" lies
      // outside both prefixes, so the decoder takes it by its full name; other tensors outside
      // them are left out.
      if (t.name.rfind(prefix, 0) == 0 || (package == "TextDecoder" && t.name == "proj_out.weight")) {
        copyTensor(source, t.name, writer, options.precision);
        ++copied;
      }
    }
    // Stops a checkpoint with other tensor names, such as "encoder." without "model.", from giving
    // an encoder package with no weights.
    if (copied == 0) throw MLCoreError(source.path() + ": no tensor starts with \"" + prefix + "\"");
    writer.setMetadata("kind", package);
    const auto description = package == "AudioEncoder" ? whisper::audioEncoderDescription(dims)
                                                        : whisper::textDecoderDescription(dims, alignmentHeads);
    writePackage(output / (package + ".mlmodelc"), description, writer);
  }

  // The loaded models are dropped at once; a load serves only to raise an error if a package can't
  // be read back.
  if (options.verify) {
    for (const char* name : {"MelSpectrogram", "AudioEncoder", "TextDecoder"}) {
      platform::mlcore::ModelConfiguration configuration;
      configuration.threadCount = 1;
      platform::mlcore::Model::load(output / (std::string(name) + ".mlmodelc"), configuration);
    }
  }
}

}  // namespace tools::convert
