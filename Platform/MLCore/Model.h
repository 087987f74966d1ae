#pragma once
// A loaded model package and its prediction call: our stand-in for the
// platform's compiled models.
//
// A package is a folder NAME.mlmodelc/ holding model.json (kind, dimensions,
// inputs and outputs) and weights.safetensors (the network's tensors). The
// kinds are "MelSpectrogram", "AudioEncoder" and "TextDecoder", each a native
// implementation of that Whisper network.
//
// Thread safety: a loaded Model is immutable from the outside; prediction()
// may run on several threads at once. Failure: load() and prediction() throw
// MLCoreError with a message naming the file, tensor or feature at fault; a
// cancelled prediction throws PredictionCancelled.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "Platform/MLCore/FeatureProvider.h"
#include "Platform/MLCore/ModelDescription.h"

namespace platform::mlcore {

// Where a model may run. Only the processor exists here; the choice is kept
// for callers that pass one along.
enum class ComputeUnits { cpuOnly, cpuAndGPU, all, cpuAndNeuralEngine };

// Arithmetic of the audio encoder's products: float32, or bfloat16 (about
// 2.4e-3 relative error per product, several times faster) where the
// processor multiplies bfloat16 natively; elsewhere bfloat16 means float32.
enum class ProductPrecision { float32, bfloat16 };

struct ModelConfiguration {
  ComputeUnits computeUnits = ComputeUnits::all;
  // Threads a prediction may use, the caller included. 0: every processor.
  int threadCount = 0;
  ProductPrecision productPrecision = ProductPrecision::float32;
};

struct PredictionOptions {
  // Asked before each layer of the encoder and the decoder (and before each
  // task of the decoder's cross keys and values): true ends the prediction
  // there with PredictionCancelled, so a cancelled caller waits for one layer
  // at most. Called on the predicting thread or the model's worker threads,
  // several at once: it must be safe to call from any thread.
  std::function<bool()> cancelled;
};

class Network;

class Model {
 public:
  // Loads and checks a package folder. A weight file that holds a tensor of
  // an encoder or decoder layer past the count its description states is
  // refused: the network would run without those layers. Throws MLCoreError.
  static std::shared_ptr<Model> load(const std::filesystem::path& package, const ModelConfiguration& configuration = {});
  // Checks a package as load() does without reading its weights: the
  // description, and the header of its weight file with every tensor the
  // network reads (name, shape, floating-point type) and none of a layer past
  // the description's count. Time and memory grow with the description and
  // the header. Throws MLCoreError as load() would.
  static void check(const std::filesystem::path& package);
  ~Model();

  const ModelDescription& description() const noexcept { return description_; }
  const std::filesystem::path& path() const noexcept { return path_; }
  int threadCount() const noexcept;

  // Runs the network once. Every input of the description must be present as
  // a multi-array of the declared type and shape. The result holds fresh
  // output arrays (or arrays of an earlier call that nobody holds any more).
  DictionaryFeatureProvider prediction(const FeatureProvider& input, const PredictionOptions& options = {}) const;

 private:
  Model() = default;
  // The package's checked model.json.
  static ModelDescription readDescription(const std::filesystem::path& package);
  static std::shared_ptr<Model> loadPackage(const std::filesystem::path& package, const ModelConfiguration& configuration);
  std::filesystem::path path_;
  ModelDescription description_;
  std::unique_ptr<Network> network_;
};

// Size of dimension `position` of a model's named multi-array input (output),
// or nothing without a model, feature or position.
std::optional<std::int64_t> inputDimension(const Model* model, std::string_view name, std::size_t position);
std::optional<std::int64_t> outputDimension(const Model* model, std::string_view name, std::size_t position);

}  // namespace platform::mlcore
