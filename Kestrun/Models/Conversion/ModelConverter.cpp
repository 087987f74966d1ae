#include "Kestrun/Models/Conversion/ModelConverter.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <tuple>

#include "Kestrun/Core/WhisperError.h"
#include "Kestrun/Models/Conversion/CheckpointLayout.h"
#include "Kestrun/Models/Conversion/MelFilterBank.h"
#include "Kestrun/Models/Conversion/SafeTensorsStreamWriter.h"
#include "Kestrun/Models/FolderMoves.h"
#include "Kestrun/Models/ModelUtilities.h"
#include "Platform/MLCore/Float16.h"
#include "Platform/MLCore/MLCoreError.h"
#include "Platform/MLCore/Model.h"
#include "Platform/MLCore/SafeTensors.h"
#include "Platform/MLCore/WhisperModels.h"
#include "Platform/System/DiskSpace.h"
#include "Platform/System/OutputFile.h"

namespace kestrun::conversion {

namespace {

using platform::mlcore::MLCoreError;
using platform::mlcore::SafeTensorsFile;
using platform::mlcore::TensorInfo;
using platform::mlcore::TensorType;
namespace whisper = platform::mlcore::whisper;
namespace fs = std::filesystem;

constexpr const char* kPackages[] = {"MelSpectrogram", "AudioEncoder", "TextDecoder"};

// Bytes read from the checkpoint at a time.
constexpr std::size_t kPieceBytes = 4u << 20;

// One checked weight file, with a stream for its tensor data.
struct WeightFile {
  SafeTensorsFile header;
  std::ifstream in;
  std::uint64_t dataStart = 0;
};

WeightFile openWeightFile(const fs::path& path, const platform::mlcore::SafeTensorsLimits& limits) {
  WeightFile file{SafeTensorsFile::open(path.string(), limits), std::ifstream(path, std::ios::binary), 0};
  unsigned char length[8];
  if (!file.in.read(reinterpret_cast<char*>(length), 8)) throw MLCoreError(path.string() + ": cannot read");
  std::uint64_t headerLength = 0;
  for (int i = 7; i >= 0; --i) headerLength = (headerLength << 8) | length[i];
  file.dataStart = 8 + headerLength;  // within the file: checked by open()
  return file;
}

std::string shapeText(const std::vector<std::int64_t>& shape) {
  std::string text = "[";
  for (std::size_t i = 0; i < shape.size(); ++i) text += (i ? ", " : "") + std::to_string(shape[i]);
  return text + "]";
}

bool isFloat(TensorType type) {
  return type == TensorType::F16 || type == TensorType::F32 || type == TensorType::BF16 || type == TensorType::F64;
}

TensorType targetType(TensorType source, WeightPrecision precision) {
  if (precision == WeightPrecision::float16) return TensorType::F16;
  if (precision == WeightPrecision::float32) return TensorType::F32;
  return source == TensorType::F16 ? TensorType::F16 : TensorType::F32;  // BF16, F64 widen to f32
}

// Widens `count` elements of `type` at `raw` to float.
void toFloat(TensorType type, const std::byte* raw, std::size_t count, float* out) {
  switch (type) {
    case TensorType::F32:
      std::memcpy(out, raw, count * 4);
      break;
    case TensorType::F16: {
      std::vector<std::uint16_t> h(count);
      std::memcpy(h.data(), raw, count * 2);
      platform::mlcore::halfToFloat(h.data(), out, count);
      break;
    }
    case TensorType::BF16:
      for (std::size_t i = 0; i < count; ++i) {
        std::uint16_t b;
        std::memcpy(&b, raw + 2 * i, 2);
        const std::uint32_t bits = static_cast<std::uint32_t>(b) << 16;
        std::memcpy(&out[i], &bits, 4);
      }
      break;
    case TensorType::F64:
      for (std::size_t i = 0; i < count; ++i) {
        double v;
        std::memcpy(&v, raw + 8 * i, 8);
        out[i] = static_cast<float>(v);
      }
      break;
    default:
      throw MLCoreError("not a floating-point tensor");
  }
}

struct Located {
  std::size_t file = 0;
  const TensorInfo* info = nullptr;
};

platform::mlcore::ModelDescription packageDescription(const CheckpointLayout& layout, const std::string& package) {
  const auto& dims = layout.dimensions();
  if (package == "MelSpectrogram") return whisper::melSpectrogramDescription(dims.nMels);
  if (package == "AudioEncoder") return whisper::audioEncoderDescription(dims);
  return whisper::textDecoderDescription(dims, layout.alignmentHeads());
}

std::vector<SafeTensorsStreamWriter::Entry> melEntries(const CheckpointLayout& layout) {
  return {{"mel_filters", TensorType::F32, {layout.dimensions().nMels, whisper::kFrequencyBins}}};
}

class Conversion {
 public:
  Conversion(const fs::path& checkpoint, const ConversionOptions& options)
      : layout_(CheckpointLayout::read(checkpoint)), options_(options) {
    std::vector<fs::path> paths = options.weightFiles;
    if (paths.empty()) {
      const fs::path index = checkpoint / "model.safetensors.index.json";
      if (fs::exists(index)) {
        for (const auto& name : layout_.shardNames(index)) paths.push_back(checkpoint / name);
      } else {
        paths.push_back(checkpoint / "model.safetensors");
      }
    }
    // Each file's tensors are checked against the config as the file is
    // read, before the next one opens: only tensors the networks read are
    // kept, and no shape may pass the config's largest dimension.
    std::map<std::string, const ExpectedTensor*> expected;
    const auto expectedTensors = layout_.expectedTensors();
    std::uint64_t largest = 0;
    for (const auto& tensor : expectedTensors) {
      expected.emplace(tensor.name, &tensor);
      for (const auto d : tensor.shape) largest = std::max(largest, static_cast<std::uint64_t>(d));
    }
    platform::mlcore::SafeTensorsLimits limits;
    limits.maxRank = 3;
    limits.maxDimension = largest;
    limits.maxDimensionOrigin = "config.json";
    std::map<std::string, Located> byName;
    for (const auto& path : paths) {
      if (options.cancelled && options.cancelled()) throw ConversionCancelled();
      limits.keep = [&](const std::string& name) {
        if (expected.contains(name)) return true;
        refuseLayerPastConfig(name, path);
        return false;
      };
      files_.push_back(openWeightFile(path, limits));
      const std::size_t i = files_.size() - 1;
      const std::string& where = files_[i].header.path();
      for (const auto& info : files_[i].header.tensors()) {
        if (!byName.emplace(info.name, Located{i, &info}).second) {
          throw MLCoreError(where + ": tensor \"" + info.name + "\" is also in " +
                            files_[byName[info.name].file].header.path());
        }
        if (!isFloat(info.type)) {
          throw MLCoreError(where + ": tensor \"" + info.name + "\" has dtype " +
                            std::string(platform::mlcore::toString(info.type)) + ", not a floating-point type");
        }
        const auto& shape = expected.at(info.name)->shape;
        if (info.shape != shape) {
          throw MLCoreError(where + ": tensor \"" + info.name + "\" has shape " + shapeText(info.shape) +
                            ", the config needs " + shapeText(shape));
        }
      }
    }
    for (const auto& tensor : expectedTensors) {
      const auto found = byName.find(tensor.name);
      if (found == byName.end()) {
        if (tensor.optional) continue;
        throw MLCoreError(paths.front().string() + ": missing tensor \"" + tensor.name + "\"");
      }
      const auto& info = *found->second.info;
      plan_.push_back({tensor.package, found->second});
      total_ += info.end - info.begin;
    }
  }

  // The room the conversion takes on the disk that holds `where`: every
  // file it writes (descriptions, weights with their headers, the extra
  // files) in whole blocks, a block for each folder, and one for the record
  // of the model's files that goes in with them (putModelFolderInPlace).
  std::uint64_t bytes(const fs::path& where) const {
    std::uint64_t bytes = platform::system::bytesOnDisk(where, 1);
    for (const auto& [package, files] : packageFiles()) {
      bytes += platform::system::bytesOnDisk(where, 0) + platform::system::bytesOnDisk(where, 1);
      for (const auto size : files) bytes += platform::system::bytesOnDisk(where, size);
    }
    for (const auto& file : options_.extraFiles) bytes += platform::system::bytesOnDisk(where, fileBytes(file));
    return bytes;
  }

  void write(const fs::path& output) {
    const auto& dims = layout_.dimensions();
    // A full disk is named where the model is to be, not where it is made.
    const fs::path shown = options_.destination.empty() ? output : options_.destination;
    // Room for every file before the first byte of them.
    const std::uint64_t bytes = this->bytes(output);
    const auto free = platform::system::availableDiskBytes(output);
    if (free && bytes > *free) throw DiskFullError(shown, "the converted model", bytes, free);
    // What a disk that fills up later still had to take after each package.
    std::map<std::string, std::uint64_t> after;
    std::uint64_t rest = extraBytes();
    const auto files = packageFiles();
    for (const char* package : {"TextDecoder", "AudioEncoder", "MelSpectrogram"}) {
      after[package] = rest;
      for (const auto size : files.at(package)) rest += size;
    }
    for (const std::string package : kPackages) {
      const fs::path folder = output / (package + ".mlmodelc");
      writeDescription(folder, description(package));
      SafeTensorsStreamWriter writer(folder / "weights.safetensors", entries(package), {{"kind", package}},
                                     {shown, package + ".mlmodelc/weights.safetensors", after[package]});
      if (package == "MelSpectrogram") {
        const auto bank = melFilterBank(static_cast<int>(dims.nMels));
        writer.append(reinterpret_cast<const std::byte*>(bank.data()), bank.size() * sizeof(float));
      }
      for (const auto& step : plan_) {
        if (options_.cancelled && options_.cancelled()) throw ConversionCancelled();
        if (step.package == package) copy(step.where, writer);
      }
      writer.finish();
      if (package == "MelSpectrogram") report();
    }
    std::uint64_t left = extraBytes();
    for (const auto& file : options_.extraFiles) {
      left -= std::min(left, fileBytes(file));
      copyFile(file, output / file.filename(), {shown, file.filename().string(), left});
    }
    if (options_.verify) {
      for (const char* name : kPackages) {
        platform::mlcore::ModelConfiguration configuration;
        configuration.threadCount = 1;
        platform::mlcore::Model::load(output / (std::string(name) + ".mlmodelc"), configuration);
      }
    }
  }

 private:
  struct Step {
    std::string package;
    Located where;
  };

  // A tensor of an encoder or decoder layer past the count config.json
  // states shows a config that does not describe the weights: converting
  // would drop those layers without a word.
  void refuseLayerPastConfig(const std::string& name, const fs::path& path) const {
    const auto& dims = layout_.dimensions();
    for (const auto& [part, key, count] : {std::tuple{"encoder", "encoder_layers", dims.encoderLayers},
                                           std::tuple{"decoder", "decoder_layers", dims.decoderLayers}}) {
      const auto layer = whisper::layerPastCount(name, part, count);
      if (!layer) continue;
      throw MLCoreError(path.string() + ": tensor \"" + name + "\" is of " + part + " layer " + *layer +
                        ", but config.json states \"" + key + "\": " + std::to_string(count) +
                        ", fewer layers than the weights hold");
    }
  }

  platform::mlcore::ModelDescription description(const std::string& package) const {
    return packageDescription(layout_, package);
  }

  // The tensors a package's weight file holds, in the precision written.
  std::vector<SafeTensorsStreamWriter::Entry> entries(const std::string& package) const {
    if (package == "MelSpectrogram") return melEntries(layout_);
    std::vector<SafeTensorsStreamWriter::Entry> entries;
    for (const auto& step : plan_) {
      if (step.package != package) continue;
      entries.push_back(
          {step.where.info->name, targetType(step.where.info->type, options_.precision), step.where.info->shape});
    }
    return entries;
  }

  // The sizes of each package's files: its description and its weights.
  std::map<std::string, std::vector<std::uint64_t>> packageFiles() const {
    std::map<std::string, std::vector<std::uint64_t>> files;
    for (const std::string package : kPackages) {
      files[package] = {description(package).toJson().size(),
                        SafeTensorsStreamWriter::fileBytes(entries(package), {{"kind", package}})};
    }
    return files;
  }

  std::uint64_t extraBytes() const {
    std::uint64_t bytes = 0;
    for (const auto& file : options_.extraFiles) bytes += fileBytes(file);
    return bytes;
  }

  static std::uint64_t fileBytes(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) throw MLCoreError("Cannot read " + file.string());
    return size;
  }

  static void writeDescription(const fs::path& folder, const platform::mlcore::ModelDescription& description) {
    fs::create_directories(folder);
    const std::string text = description.toJson();
    errno = 0;
    platform::system::OutputFile out(folder / "model.json", std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) throwWriteFailure(folder / "model.json", text.size(), {}, errno);
  }

  // Copies `from` to `to` in pieces; a full disk is told as a package's
  // writer tells it.
  void copyFile(const fs::path& from, const fs::path& to, const DiskFullNote& note) {
    std::ifstream in(from, std::ios::binary);
    if (!in) throw MLCoreError("Cannot read " + from.string());
    const std::uint64_t size = fileBytes(from);
    errno = 0;
    platform::system::OutputFile out(to, std::ios::binary | std::ios::trunc);
    if (!out) throwWriteFailure(to, size, note, errno);
    raw_.resize(kPieceBytes);
    while (in.read(reinterpret_cast<char*>(raw_.data()), static_cast<std::streamsize>(raw_.size())) || in.gcount() > 0) {
      errno = 0;
      out.write(reinterpret_cast<const char*>(raw_.data()), in.gcount());
      if (!out) throwWriteFailure(to, size, note, errno);
    }
    if (in.bad()) throw MLCoreError("Cannot read " + from.string());
    errno = 0;
    out.close();
    if (!out) throwWriteFailure(to, size, note, errno);
  }

  // Streams one tensor into the writer in pieces, converting each piece.
  void copy(const Located& where, SafeTensorsStreamWriter& writer) {
    const TensorInfo& t = *where.info;
    WeightFile& file = files_[where.file];
    const TensorType target = targetType(t.type, options_.precision);
    const std::size_t sourceSize = platform::mlcore::elementSize(t.type);
    const std::size_t perPiece = kPieceBytes / sourceSize;
    std::uint64_t remaining = static_cast<std::uint64_t>(t.count());
    file.in.clear();
    file.in.seekg(static_cast<std::streamoff>(file.dataStart + t.begin));
    while (remaining > 0) {
      const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(remaining, perPiece));
      raw_.resize(n * sourceSize);
      if (!file.in.read(reinterpret_cast<char*>(raw_.data()), static_cast<std::streamsize>(raw_.size()))) {
        throw MLCoreError(file.header.path() + ": cannot read tensor \"" + t.name + "\"");
      }
      if (target == t.type) {
        writer.append(raw_.data(), raw_.size());
      } else {
        floats_.resize(n);
        toFloat(t.type, raw_.data(), n, floats_.data());
        if (target == TensorType::F32) {
          writer.append(reinterpret_cast<const std::byte*>(floats_.data()), n * 4);
        } else {
          halves_.resize(n);
          platform::mlcore::floatToHalf(floats_.data(), halves_.data(), n);
          writer.append(reinterpret_cast<const std::byte*>(halves_.data()), n * 2);
        }
      }
      remaining -= n;
      done_ += n * sourceSize;
      report();
    }
  }

  void report() const {
    if (options_.progress) options_.progress(done_, total_);
  }

  CheckpointLayout layout_;
  const ConversionOptions& options_;
  std::vector<WeightFile> files_;
  std::vector<Step> plan_;
  std::uint64_t total_ = 0;
  std::uint64_t done_ = 0;
  // Reused for every piece.
  std::vector<std::byte> raw_;
  std::vector<float> floats_;
  std::vector<std::uint16_t> halves_;
};

}  // namespace

void checkCheckpoint(const fs::path& checkpoint, const ConversionOptions& options) { Conversion(checkpoint, options); }

std::vector<std::string> convertedModelFiles() {
  std::vector<std::string> files;
  for (const std::string package : kPackages) {
    for (const char* file : {"/model.json", "/weights.safetensors"}) files.push_back(package + ".mlmodelc" + file);
  }
  return files;
}

std::uint64_t conversionOverheadBytes(const CheckpointLayout& layout, const fs::path& where) {
  const std::uint64_t block = platform::system::bytesOnDisk(where, 1);
  // Four folders, the last block of each weight file, and the record of
  // the model's files.
  std::uint64_t bytes = 4 * block + 3 * block + block;
  for (const char* package : kPackages) {
    bytes += platform::system::bytesOnDisk(where, packageDescription(layout, package).toJson().size());
  }
  const auto mel = SafeTensorsStreamWriter::fileBytes(melEntries(layout), {{"kind", "MelSpectrogram"}});
  return bytes + platform::system::bytesOnDisk(where, mel);
}

void convertCheckpoint(const fs::path& checkpoint, const fs::path& output, const ConversionOptions& options) {
  Conversion conversion(checkpoint, options);
  conversion.write(output);
}

namespace {

// `path` absolute, with the links it passes through followed where they can be.
fs::path resolved(const fs::path& path) {
  std::error_code error;
  const fs::path absolute = fs::absolute(path, error).lexically_normal();
  const fs::path real = fs::weakly_canonical(absolute, error);
  return error || real.empty() ? absolute : real;
}

// Whether `path` is `folder` or lies inside it.
bool isWithin(const fs::path& path, const fs::path& folder) {
  const fs::path inner = resolved(path), outer = resolved(folder);
  const auto [mismatch, end] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
  return mismatch == outer.end();
}

// The new folder replaces the model's own files of `output` and keeps the
// user's: an output that is not a folder, that holds the files being
// converted, or a file of the user's whose name the new model's files
// `brought` need, is refused before anything is written.
void refuseOutputInTheWay(const fs::path& output, const fs::path& checkpoint, const std::vector<fs::path>& weightFiles,
                          const std::vector<std::string>& brought) {
  std::error_code error;
  if (!fs::exists(fs::symlink_status(output, error))) return;
  const std::string refusal = " the converted model would replace it with everything in it. Name a new folder, or the "
                              "model folder to replace";
  std::vector<fs::path> inputs = {checkpoint};
  inputs.insert(inputs.end(), weightFiles.begin(), weightFiles.end());
  for (const auto& input : inputs) {
    if (isWithin(input, output)) {
      throw MLCoreError(output.string() + " holds the checkpoint being converted (" + input.string() + "):" + refusal);
    }
  }
  std::optional<fs::path> inTheWay;
  try {
    inTheWay = firstUsersFileInTheWay(output, brought);
  } catch (const fs::filesystem_error& failure) {
    throw MLCoreError(output.string() + " cannot be read: " + failure.code().message());
  }
  if (!inTheWay) return;
  if (inTheWay->empty()) throw MLCoreError(output.string() + " is not a folder:" + refusal);
  const std::string name = inTheWay->generic_string();
  throw WhisperError::usersFileInTheWay((placeOf(output) / *inTheWay).string(),
                                        output.string() + " holds " + name +
                                            ", which is not the model's, where the converted model puts a file of its "
                                            "own. Move " + name + " out of it, and run again");
}

}  // namespace

TokenizerSource convertCheckpointInPlace(const fs::path& checkpoint, const fs::path& given,
                                         const ConversionOptions& options) {
  fs::path output = fs::absolute(given).lexically_normal();
  if (!output.has_filename()) output = output.parent_path();
  // The model loads its tokenizer offline only from both files beside it.
  const auto hasBoth = [](const fs::path& folder) {
    std::error_code error;
    return fs::exists(folder / "tokenizer.json", error) && fs::exists(folder / "tokenizer_config.json", error);
  };
  auto brought = convertedModelFiles();
  if (hasBoth(checkpoint)) brought.insert(brought.end(), {"tokenizer.json", "tokenizer_config.json"});
  refuseOutputInTheWay(output, checkpoint, options.weightFiles, brought);
  ConversionOptions inPlace = options;
  if (inPlace.destination.empty()) inPlace.destination = output;
  // The weights against their description first: a config.json that does
  // not describe them is named as such, not as a tokenizer that misfits it.
  Conversion conversion(checkpoint, inPlace);
  const auto dims = CheckpointLayout::read(checkpoint).dimensions();
  const StatedTokens stated{dims.startOfTranscriptToken, dims.endToken, (checkpoint / "config.json").string()};
  TokenizerSource source = TokenizerSource::none;
  if (hasBoth(checkpoint)) {
    // Before the long part: a tokenizer that does not load, or gives the
    // decoder ids outside its vocabulary or other than its description
    // states, would install a model that never transcribes.
    try {
      checkpointTokenizer(checkpoint, true, static_cast<int>(dims.vocabSize), (checkpoint / "tokenizer.json").string(),
                          stated);
    } catch (const WhisperError& error) {
      throw WhisperError(error.kind(), "The checkpoint " + checkpoint.string() + " has a tokenizer that " +
                                           (error.kind() == WhisperError::Kind::modelsUnavailable
                                                ? "does not fit its model: "
                                                : "does not load: ") +
                                           error.message());
    }
    source = TokenizerSource::checkpoint;
  } else if (hasBoth(output)) {
    // The installed model's tokenizer stays when it serves the new one, so
    // a model that loaded offline still does.
    try {
      checkpointTokenizer(output, true, static_cast<int>(dims.vocabSize), (output / "tokenizer.json").string(), stated);
      source = TokenizerSource::installed;
    } catch (const WhisperError&) {
    }
  }
  const fs::path from = source == TokenizerSource::checkpoint ? checkpoint : output;
  if (source != TokenizerSource::none) {
    inPlace.extraFiles.push_back(from / "tokenizer.json");
    inPlace.extraFiles.push_back(from / "tokenizer_config.json");
  }

  cleanInterruptedSwaps(output.parent_path());
  // Beside the folder a link at `output` points to: the new one takes its place there.
  const fs::path staging = swapPath(placeOf(output));
  fs::create_directories(staging);
  // What this run leaves beside `output`, also when it fails.
  const auto removeStaging = [&] {
    std::error_code ignored;
    fs::remove_all(staging, ignored);
    fs::remove(staging.parent_path(), ignored);
    fs::remove(staging.parent_path().parent_path(), ignored);
  };
  try {
    conversion.write(staging);
    putModelFolderInPlace(staging, output);
  } catch (const DiskFullError&) {
    // What a new run needs, against the room left once this one's files are gone.
    removeStaging();
    throw DiskFullError(output, "the converted model", conversion.bytes(output),
                        platform::system::availableDiskBytes(output));
  } catch (...) {
    removeStaging();
    throw;
  }
  removeStaging();
  return source;
}

}  // namespace kestrun::conversion
