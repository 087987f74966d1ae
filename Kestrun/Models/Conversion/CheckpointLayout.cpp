/*
 * Turns a Whisper checkpoint's JSON descriptions into checked dimensions and alignment heads, and
 * a shard index into a list of file names. Files enter through readJson, which bounds their size
 * and value count, and required numbers through positiveInt, which bounds their range. The
 * arithmetic on dimensions in read() relies on those bounds. expectedTensors() and shardNames()
 * derive from the dimensions, so they need a layout that read() returned.
 */
#include "Kestrun/Models/Conversion/CheckpointLayout.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "Kestrun/Core/CancellationError.h"
#include "Kestrun/Core/TaskCancellation.h"
#include "Platform/Json/BoundedJson.h"
#include "Platform/MLCore/MLCoreError.h"

namespace kestrun::conversion {

namespace {

namespace fs = std::filesystem;
using platform::mlcore::MLCoreError;
namespace whisper = platform::mlcore::whisper;

// Config and index files are a few kB; anything far larger is not one.
constexpr std::uintmax_t kMaxJsonBytes = 16u << 20;
// A generation config holds a few hundred values, the index of the largest
// Whisper some 2,600 (a name and a shard per tensor).
constexpr std::size_t kMaxJsonValues = 1u << 16;

// The size is checked before the buffer is allocated, so an oversized file costs no memory.
nlohmann::json readJson(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) throw MLCoreError("Cannot read " + path.string());
  if (size > kMaxJsonBytes) throw MLCoreError(path.string() + " is too large for a checkpoint description");
  std::ifstream in(path, std::ios::binary);
  std::string text(static_cast<std::size_t>(size), '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file that shrank since its size was taken gives a short read, which sets the fail bit and
  // lands here.
  if (!in) throw MLCoreError("Cannot read " + path.string());
  platform::json::JsonLimits limits;
  limits.maxValues = kMaxJsonValues;
  limits.stop = TaskCancellation::token();
  try {
    return platform::json::parseBounded(text, path.string(), limits);
  } catch (const platform::json::JsonError& e) {
    // A stop must stay distinguishable from a bad file, so it leaves as CancellationError and not
    // as MLCoreError.
    if (e.kind() == platform::json::JsonError::Kind::stopped) throw CancellationError();
    throw MLCoreError(e.what());
  }
}

// The key must be known to exist before config[key], because nlohmann's const operator[] has
// undefined behaviour on a missing key. A float such as 80.0 is refused, and an unsigned value of
// 2^63 or more turns negative in the conversion and fails the same test.
std::int64_t positiveInt(const nlohmann::json& config, const char* key, const fs::path& path, std::int64_t limit) {
  if (!config.is_object() || !config.contains(key) || !config[key].is_number_integer() ||
      config[key].get<std::int64_t>() <= 0) {
    throw MLCoreError(path.string() + ": \"" + key + "\" is missing or not a positive integer");
  }
  const auto value = config[key].get<std::int64_t>();
  if (value > limit)
    throw MLCoreError(path.string() + ": \"" + key + "\" is " + std::to_string(value) + ", above " +
                      std::to_string(limit));
  return value;
}

}  // namespace

CheckpointLayout CheckpointLayout::read(const fs::path& folder) {
  const fs::path configPath = folder / "config.json";
  const auto config = readJson(configPath);
  CheckpointLayout layout;
  auto& dims = layout.dims_;
  dims.nMels = positiveInt(config, "num_mel_bins", configPath, 512);
  dims.dModel = positiveInt(config, "d_model", configPath, 8192);
  dims.encoderLayers = positiveInt(config, "encoder_layers", configPath, 128);
  dims.encoderHeads = positiveInt(config, "encoder_attention_heads", configPath, 1024);
  dims.decoderLayers = positiveInt(config, "decoder_layers", configPath, 128);
  dims.decoderHeads = positiveInt(config, "decoder_attention_heads", configPath, 1024);
  dims.vocabSize = positiveInt(config, "vocab_size", configPath, 1'000'000);
  // Both ids are optional: a missing, non-integer or negative value leaves the default of
  // Dimensions. Indexing config is fine here, as the calls above have thrown unless it is an
  // object.
  for (auto [key, id] : {std::pair{whisper::kStartOfTranscriptKey, &dims.startOfTranscriptToken},
                         std::pair{whisper::kEndKey, &dims.endToken}}) {
    if (config.contains(key) && config[key].is_number_integer() && config[key].get<std::int64_t>() >= 0) {
      *id = config[key].get<std::int64_t>();
    }
  }
  // The limit lies far above both supported counts, so a config with, say, 3000 audio positions
  // gets the message that names the supported ones.
  if (positiveInt(config, "max_source_positions", configPath, 1 << 20) != whisper::kAudioContext ||
      positiveInt(config, "max_target_positions", configPath, 1 << 20) != whisper::kTextContext) {
    throw MLCoreError(configPath.string() + ": only 1500 audio and 448 text positions are supported");
  }
  if (dims.nMels != 80 && dims.nMels != 128)
    throw MLCoreError(configPath.string() + ": num_mel_bins must be 80 or 128");
  // Each head takes an equal slice of the width: 384 over 6 heads gives 64. positiveInt has ruled
  // out zero heads, so the remainder is defined.
  if (dims.dModel % dims.encoderHeads != 0 || dims.dModel % dims.decoderHeads != 0) {
    throw MLCoreError(configPath.string() + ": d_model is not a multiple of the attention heads");
  }
  // An absent key is accepted. The limit is four times the largest d_model allowed above, so it
  // refuses no width that could match; a d_model of 384 needs 1536.
  for (const char* key : {"encoder_ffn_dim", "decoder_ffn_dim"}) {
    if (config.contains(key) && positiveInt(config, key, configPath, 4 * 8192) != 4 * dims.dModel) {
      throw MLCoreError(configPath.string() + ": \"" + key + "\" must be four times d_model");
    }
  }

  // Alignment heads: the config's, else the generation config's (where
  // published checkpoints keep them).
  nlohmann::json heads = config.contains("alignment_heads") ? config["alignment_heads"] : nlohmann::json();
  const fs::path generationPath = folder / "generation_config.json";
  // An explicit null counts as absent and falls through to the generation config, while an empty
  // array is an answer and ends the search.
  if (heads.is_null() && fs::exists(generationPath)) {
    const auto generation = readJson(generationPath);
    if (generation.is_object() && generation.contains("alignment_heads")) heads = generation["alignment_heads"];
  }
  // Anything but an array, including null when neither file has the key, leaves the alignment
  // heads empty without an error.
  if (heads.is_array()) {
    for (const auto& pair : heads) {
      if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number_integer() || !pair[1].is_number_integer()) {
        throw MLCoreError(configPath.string() + ": alignment_heads entries must be [layer, head] pairs");
      }
      layout.alignmentHeads_.push_back({pair[0].get<std::int64_t>(), pair[1].get<std::int64_t>()});
    }
  }
  return layout;
}

// Built anew on each call, so a caller that keeps pointers to its elements must hold the returned
// vector.
std::vector<ExpectedTensor> CheckpointLayout::expectedTensors() const { return whisper::expectedTensors(dims_); }

// Names come out in order of first use, walking the map by tensor name: three tensors in shards B,
// A, B give B, A.
std::vector<std::string> CheckpointLayout::shardNames(const fs::path& indexFile) const {
  const auto index = readJson(indexFile);
  if (!index.is_object() || !index.contains("weight_map") || !index["weight_map"].is_object()) {
    throw MLCoreError(indexFile.string() + ": no \"weight_map\" object");
  }
  std::vector<std::string> shards;
  std::unordered_set<std::string_view> seen;  // views into `index`, which outlives it
  std::size_t entries = 0;
  for (const auto& [tensor, file] : index["weight_map"].items()) {
    if (++entries % 4096 == 0) TaskCancellation::checkCancellation();
    if (!file.is_string())
      throw MLCoreError(indexFile.string() + ": the shard of \"" + tensor + "\" is not a file name");
    // A reference into `index`, not a copy: the views in `seen` point at this string and would
    // dangle if it were a local.
    const auto& name = file.get_ref<const std::string&>();
    // A plain name beside the index: nothing that could point elsewhere.
    if (name.empty() || name.front() == '.' || name.find('/') != std::string::npos ||
        name.find('\\') != std::string::npos || name.find('\0') != std::string::npos ||
        !name.ends_with(".safetensors")) {
      throw MLCoreError(indexFile.string() + ": \"" + name + "\" is not a shard file name");
    }
    // insert() reports true only for a new name, so repeats are dropped without searching
    // `shards`.
    if (seen.insert(name).second) shards.push_back(name);
  }
  if (shards.empty()) throw MLCoreError(indexFile.string() + ": the weight map names no shard");
  // Every shard holds at least one tensor, so a model of this size has no
  // more shards than tensors; an index naming more would only cost fetches.
  const std::size_t tensors = expectedTensors().size();
  if (shards.size() > tensors) {
    throw MLCoreError(indexFile.string() + ": the weight map names " + std::to_string(shards.size()) +
                      " shards, more than the " + std::to_string(tensors) + " tensors of a model of this configuration");
  }
  return shards;
}

}  // namespace kestrun::conversion
