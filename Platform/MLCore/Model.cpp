/*
 * Turns a package directory holding model.json and weights.safetensors into a runnable network,
 * and hands checked inputs to it. The description is parsed first and steers the rest: its kind
 * picks the network to build, its layer count is held against the tensors present, and its input
 * list is what later predictions are compared with. The weight set is opened after it and lives
 * only as long as the load or check that opened it. Running out of memory while loading or
 * predicting surfaces as an MLCoreError.
 */
#include "Platform/MLCore/Model.h"

#include <malloc.h>

#include <fstream>

#include "Platform/MLCore/MLCoreError.h"
#include "Platform/MLCore/Network.h"
#include "Platform/MLCore/WeightSet.h"
#include "Platform/MLCore/WhisperModels.h"
#include "Platform/System/System.h"

namespace platform::mlcore {

namespace {

// Weights of an encoder or decoder layer past the count its description
// states would be left out, and the model run with fewer layers than it was
// made with: the description does not describe its weights.
void refuseLayersPastDescription(const ModelDescription& description, const WeightSet& weights,
                                 const std::filesystem::path& package) {
  const bool encoder = description.kind == "AudioEncoder";
  // Other kinds leave before "layers" is looked up, so their descriptions need not state it.
  if (!encoder && description.kind != "TextDecoder") return;
  const char* part = encoder ? "encoder" : "decoder";
  const std::int64_t count = description.dimension("layers");
  for (const auto& tensor : weights.tensors()) {
    const auto layer = whisper::layerPastCount(tensor.name, part, count);
    if (!layer) continue;
    throw MLCoreError(weights.path() + ": tensor \"" + tensor.name + "\" is of " + part + " layer " + *layer + ", but " +
                      (package / "model.json").string() + " states \"layers\": " + std::to_string(count) +
                      ", fewer layers than the weights hold");
  }
}

}  // namespace

Model::~Model() = default;

// Zero stands for a model that holds no network, as while loadPackage() is still filling the
// object.
int Model::threadCount() const noexcept { return network_ ? network_->threadCount() : 0; }

// Only std::bad_alloc is translated; an MLCoreError from deeper down passes through with its own
// message.
std::shared_ptr<Model> Model::load(const std::filesystem::path& package, const ModelConfiguration& configuration) {
  try {
    return loadPackage(package, configuration);
  } catch (const std::bad_alloc&) {
    throw MLCoreError("Not enough memory to load the model at " + package.string());
  }
}

ModelDescription Model::readDescription(const std::filesystem::path& package) {
  // With an error code given, these filesystem queries answer false on failure instead of
  // throwing, so an inaccessible path is reported as a missing package.
  std::error_code ec;
  if (!std::filesystem::is_directory(package, ec)) throw MLCoreError("No model package at " + package.string());
  // A missing model.json passes the next test, which refuses only what exists, and is caught by
  // the failed open.
  const auto jsonPath = package / "model.json";
  // A named pipe here would block the read until some writer appears.
  if (std::filesystem::exists(jsonPath, ec) && !std::filesystem::is_regular_file(jsonPath, ec)) {
    throw MLCoreError(jsonPath.string() + ": not a regular file");
  }
  std::ifstream in(jsonPath, std::ios::binary);
  if (!in) throw MLCoreError("Cannot read " + jsonPath.string());
  // One byte past the limit is enough for parse to refuse the file.
  std::string text(ModelDescription::maxJsonBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file shorter than the buffer ends the read early and sets the stream's fail bit, so the byte
  // count decides, not the stream state: a 300-byte file leaves 300 characters and none of the
  // zero filling.
  text.resize(static_cast<std::size_t>(in.gcount()));
  return ModelDescription::parse(text, jsonPath.string());
}

// Builds no network, so no weights are packed and no kernels made.
void Model::check(const std::filesystem::path& package) {
  // In the order load() finds faults.
  const ModelDescription description = readDescription(package);
  const WeightSet weights((package / "weights.safetensors").string());
  const auto& kind = description.kind;
  if (kind != "MelSpectrogram" && kind != "AudioEncoder" && kind != "TextDecoder") {
    throw MLCoreError((package / "model.json").string() + ": unknown model kind \"" + kind + "\"");
  }
  whisper::checkDescription(description);
  for (const auto& tensor : whisper::packageTensors(description)) {
    // An optional tensor may be absent, but once present its shape must match like the others.
    if (tensor.optional && !weights.contains(tensor.name)) continue;
    weights.require(tensor.name, tensor.shape);
  }
  refuseLayersPastDescription(description, weights, package);
}

std::shared_ptr<Model> Model::loadPackage(const std::filesystem::path& package, const ModelConfiguration& configuration) {
  std::shared_ptr<Model> model(new Model());
  model->path_ = package;
  model->description_ = readDescription(package);
  const auto jsonPath = package / "model.json";
  int threads = configuration.threadCount;
  // Zero or less asks for one thread per available processor; the cap then holds for both cases,
  // so a request for 1000 gives 256.
  if (threads <= 0) threads = std::max(1, platform::system::availableProcessorCount());
  threads = std::min(threads, 256);

  // Destroyed on return, so a network must take what it needs while it is constructed and keep no
  // reference to this object.
  const WeightSet weights((package / "weights.safetensors").string());
  const auto& kind = model->description_.kind;
  if (kind == "MelSpectrogram") {
    model->network_ = makeMelSpectrogramNetwork(model->description_, weights, threads);
  } else if (kind == "AudioEncoder") {
    // The product precision reaches the encoder alone; the other kinds ignore the setting.
    model->network_ = makeAudioEncoderNetwork(model->description_, weights, threads,
                                              configuration.productPrecision == ProductPrecision::bfloat16);
  } else if (kind == "TextDecoder") {
    model->network_ = makeTextDecoderNetwork(model->description_, weights, threads);
  } else {
    throw MLCoreError(jsonPath.string() + ": unknown model kind \"" + kind + "\"");
  }
  // Runs once the network has been built, so faults its constructor finds are reported first; a
  // throw here releases the network along with the model.
  refuseLayersPastDescription(model->description_, weights, package);
  // Loading widens and packs tensor by tensor; hand the freed temporaries
  // back to the system rather than keep them in the heap.
  ::malloc_trim(0);
  return model;
}

// Arrays are gathered in the description's input order, not the caller's, because networks read
// them by position: the mel network takes its audio from inputs[0].
DictionaryFeatureProvider Model::prediction(const FeatureProvider& input, const PredictionOptions& options) const {
  std::vector<MultiArray> arrays;
  arrays.reserve(description_.inputs.size());
  for (const auto& f : description_.inputs) {
    auto value = input.featureValue(f.name);
    if (!value) throw MLCoreError(description_.kind + ": missing input \"" + f.name + "\"");
    const MultiArray& a = value->multiArrayValue();
    if (a.isEmpty()) throw MLCoreError(description_.kind + ": input \"" + f.name + "\" is empty");
    if (a.dataType() != f.dataType) {
      throw MLCoreError(description_.kind + ": input \"" + f.name + "\" holds " + std::string(toString(a.dataType())) +
                        ", the model expects " + std::string(toString(f.dataType)));
    }
    // Shapes must be equal in rank and in each extent, with no broadcasting: [80] is refused where
    // [1, 80] is expected.
    if (a.shape() != f.shape) {
      throw MLCoreError(description_.kind + ": input \"" + f.name + "\" has shape " + MultiArray::shapeText(a.shape()) +
                        ", the model expects " + MultiArray::shapeText(f.shape));
    }
    arrays.push_back(a);
  }
  // A PredictionCancelled thrown by the network is not caught here and reaches the caller as it
  // is.
  try {
    return network_->predict(arrays, options);
  } catch (const std::bad_alloc&) {
    throw MLCoreError(description_.kind + ": not enough memory for a prediction");
  }
}

// A null model gives nullopt; otherwise the overload taking a description answers.
std::optional<std::int64_t> inputDimension(const Model* model, std::string_view name, std::size_t position) {
  return model ? inputDimension(&model->description(), name, position) : std::nullopt;
}

std::optional<std::int64_t> outputDimension(const Model* model, std::string_view name, std::size_t position) {
  return model ? outputDimension(&model->description(), name, position) : std::nullopt;
}

}  // namespace platform::mlcore
