#pragma once
// Converts a Hugging Face Whisper checkpoint folder (config.json +
// model.safetensors) into a model folder with the packages
// "MelSpectrogram.mlmodelc", "AudioEncoder.mlmodelc" and
// "TextDecoder.mlmodelc". Each package is loaded back as a check.
// Failure: throws platform::mlcore::MLCoreError naming the file or tensor.

#include <filesystem>
#include <string>

namespace tools::convert {

enum class WeightPrecision { keep, float16, float32 };

struct ConversionOptions {
  WeightPrecision precision = WeightPrecision::keep;
  bool verify = true;  // load every written package once
};

void convertCheckpoint(const std::filesystem::path& checkpoint, const std::filesystem::path& output,
                       const ConversionOptions& options = {});

}  // namespace tools::convert
