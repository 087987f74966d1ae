// convert-model CHECKPOINT_DIR OUTPUT_DIR [--precision keep|f16|f32] [--no-verify]
// CHECKPOINT_DIR holds config.json and model.safetensors, or the shards that
// model.safetensors.index.json names. Its tokenizer.json and
// tokenizer_config.json, when it has both, are checked (they must load, fit
// the model's vocabulary and give the start and end tokens the ids
// config.json states) and copied into OUTPUT_DIR, so the model loads without
// the model repository; without both, the pair installed in OUTPUT_DIR stays
// when it serves the new model. The model is made beside OUTPUT_DIR and
// takes its place whole: an installed model there keeps loading until then,
// whatever ends the run. An OUTPUT_DIR that holds anything but a model, at
// any level, or the checkpoint itself, is refused. An OUTPUT_DIR that is a
// link stays one: the model replaces the folder it points to.
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "Kestrun/Models/Conversion/ModelConverter.h"

int main(int argc, char** argv) {
  kestrun::conversion::ConversionOptions options;
  std::string positional[2];
  int count = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--precision" && i + 1 < argc) {
      const std::string p = argv[++i];
      if (p == "keep") options.precision = kestrun::conversion::WeightPrecision::keep;
      else if (p == "f16") options.precision = kestrun::conversion::WeightPrecision::float16;
      else if (p == "f32") options.precision = kestrun::conversion::WeightPrecision::float32;
      else {
        std::cerr << "convert-model: unknown precision " << p << "\n";
        return 2;
      }
    } else if (arg == "--no-verify") {
      options.verify = false;
    } else if (count < 2 && !arg.starts_with("--")) {
      positional[count++] = arg;
    } else {
      count = 3;
      break;
    }
  }
  if (count != 2) {
    std::cerr << "usage: convert-model CHECKPOINT_DIR OUTPUT_DIR [--precision keep|f16|f32] [--no-verify]\n";
    return 2;
  }
  namespace fs = std::filesystem;
  const fs::path checkpoint = positional[0];
  const fs::path output = positional[1];
  try {
    using kestrun::conversion::TokenizerSource;
    const auto source = kestrun::conversion::convertCheckpointInPlace(checkpoint, output, options);
    if (source != TokenizerSource::checkpoint) {
      std::error_code error;
      std::string lacks;
      for (const char* name : {"tokenizer.json", "tokenizer_config.json"}) {
        if (!fs::exists(checkpoint / name, error)) lacks += std::string(lacks.empty() ? "" : " and ") + name;
      }
      std::cerr << "convert-model: " << checkpoint.string() << " has no " << lacks
                << (source == TokenizerSource::installed
                        ? "; the model keeps the tokenizer files that were in " + output.string()
                        : std::string("; the model fetches its tokenizer from the model repository when it first loads"))
                << "\n";
    }
  } catch (const std::exception& e) {
    std::cerr << "convert-model: " << e.what() << "\n";
    return 1;
  }
  std::cout << "Wrote " << positional[1] << "\n";
  return 0;
}
