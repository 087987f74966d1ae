#pragma once
// Converts a Hugging Face Whisper checkpoint folder ("config.json" and
// "model.safetensors", or shards named by "model.safetensors.index.json")
// into a model folder with the packages "MelSpectrogram.mlmodelc",
// "AudioEncoder.mlmodelc" and "TextDecoder.mlmodelc".
//
// The checkpoint is untrusted: every weight file's safetensors header, and
// every tensor the networks read (its presence, floating-point dtype and
// shape against the config's dimensions), is checked before anything is
// written; each weight file as it is read, before the next one, with no
// shape past the config's largest dimension. Tensors are then copied one by one in pieces of a few MB, so
// memory stays far below the checkpoint's size; f16 weights stay f16 unless
// another precision is asked for. Tensors the networks do not read are left
// out, but a tensor of an encoder or decoder layer past the count the config
// states, which shows a config that does not describe the weights.
//
// Writes into `output` (made when missing) and leaves partial files there on
// failure: a caller that needs an all-or-nothing folder converts into a
// temporary one. Blocks the calling thread; the progress callback runs on it.
// Failure: throws platform::mlcore::MLCoreError naming the file or tensor;
// on a full disk DiskFullError (SafeTensorsStreamWriter.h), named at
// `destination`, with what the conversion still needed against what was
// free; ConversionCancelled when cancelled.

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Kestrun/Models/Conversion/CheckpointLayout.h"
#include "Kestrun/Models/Conversion/SafeTensorsStreamWriter.h"

namespace kestrun::conversion {

enum class WeightPrecision { keep, float16, float32 };

struct ConversionOptions {
  WeightPrecision precision = WeightPrecision::keep;
  bool verify = true;  // load every written package once (holds a whole network in memory)
  // The weight files to read. Default (empty): the index's shards when the
  // checkpoint has an index, else its "model.safetensors".
  std::vector<std::filesystem::path> weightFiles;
  // Bytes of checkpoint tensors converted so far, and their total.
  std::function<void(std::uint64_t done, std::uint64_t total)> progress;
  // Asked before each weight file is read and between tensors; true ends
  // the conversion with ConversionCancelled.
  std::function<bool()> cancelled;
  // The folder the converted model is to take the place of, which a full
  // disk's message names. Default (empty): the output folder.
  std::filesystem::path destination;
  // Files copied into the output folder, under their own names, once the
  // packages are written; counted in the room asked for before the first
  // byte.
  std::vector<std::filesystem::path> extraFiles;
};

struct ConversionCancelled : std::exception {
  const char* what() const noexcept override { return "The conversion was cancelled"; }
};

void convertCheckpoint(const std::filesystem::path& checkpoint, const std::filesystem::path& output,
                       const ConversionOptions& options = {});
// What a conversion of a checkpoint of `layout` writes at `where` beyond
// the tensors of its weight files and their headers (the mel filters, the
// descriptions, whole blocks for each file and folder): with the weight
// files' size, the room it takes when it keeps their precision.
std::uint64_t conversionOverheadBytes(const CheckpointLayout& layout, const std::filesystem::path& where);

// The files convertCheckpoint writes into its output folder, but the extra
// files, as paths within it.
std::vector<std::string> convertedModelFiles();

// What convertCheckpoint checks before it writes (the weight files' headers
// and every tensor against config.json), without writing; fails as it does.
void checkCheckpoint(const std::filesystem::path& checkpoint, const ConversionOptions& options = {});

// Where the tokenizer files of a converted model came from: the model loads
// its tokenizer offline only from both files beside it.
enum class TokenizerSource {
  checkpoint,  // the checkpoint's tokenizer.json and tokenizer_config.json
  installed,   // the checkpoint brings no pair; the installed model's pair serves the new one and stays
  none,        // neither: the model fetches its tokenizer from the model repository when it first loads
};

// Converts `checkpoint` beside `output` and puts the new folder in its place
// in one step (putModelFolderInPlace), with the checkpoint's tokenizer.json and
// tokenizer_config.json when it has both, else the installed model's when
// they serve the new model (checked first, before the long part, to load, to
// fit the model's vocabulary and to give the start and end tokens the ids
// config.json states: checkpointTokenizer), after the weights are checked
// against config.json: a
// kill or failure at any instant leaves at `output` the folder that was
// there or the new one, whole, and a later run or download cleans what it
// left beside it. What an earlier, killed run left is cleaned first
// (cleanInterruptedSwaps). The new folder replaces the model's own files of
// `output` and keeps the user's: an `output` that exists and is not a
// folder, holds a file of the user's whose name the new model needs
// (firstUsersFileInTheWay; WhisperError, usersFileInTheWay), or holds the
// checkpoint or a weight file being converted, is refused before anything
// is written. An `output` that is a link stays one: the folder it points
// to is replaced.
// Returns where the tokenizer files came from.
// Failure: as convertCheckpoint, but a full disk's DiskFullError says what
// a new run needs against what is free once this run's files are gone;
// WhisperError for a tokenizer that does not load (tokenizerUnavailable) or
// does not fit the model (modelsUnavailable);
// std::filesystem::filesystem_error when the folder cannot be put in place.
TokenizerSource convertCheckpointInPlace(const std::filesystem::path& checkpoint, const std::filesystem::path& output,
                                         const ConversionOptions& options = {});

}  // namespace kestrun::conversion
