#pragma once
// What a Hugging Face Whisper checkpoint must hold for our runtime: its
// dimensions and alignment heads (from "config.json", with the heads taken
// from "generation_config.json" when the config has none), the name, shape
// and package of every tensor the networks read, and the shard files an
// index ("model.safetensors.index.json") names.
//
// Every file here is untrusted: it is read with the bounded JSON reader,
// values are range-checked and a bad file throws
// platform::mlcore::MLCoreError naming the file and the key; a stop asked by
// the token bound to the calling thread (TaskCancellation) while a file is
// read throws CancellationError.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Platform/MLCore/WhisperModels.h"

namespace kestrun::conversion {

using ExpectedTensor = platform::mlcore::whisper::ExpectedTensor;

class CheckpointLayout {
 public:
  // Reads and checks `folder`/config.json (and generation_config.json when
  // needed). The runtime takes 1500 audio and 448 text positions, 80 or 128
  // mel bins and feed-forward layers four times the width.
  static CheckpointLayout read(const std::filesystem::path& folder);

  const platform::mlcore::whisper::Dimensions& dimensions() const { return dims_; }
  const std::vector<std::vector<std::int64_t>>& alignmentHeads() const { return alignmentHeads_; }
  // Every tensor of both packages, encoder first, in writing order.
  std::vector<ExpectedTensor> expectedTensors() const;

  // The shard file names of an index, once each, in linear time.
  // Each must be a plain file name ending in ".safetensors", and there may
  // be no more of them than this model has tensors (expectedTensors). Throws
  // CancellationError when the stop token bound to the calling thread
  // (TaskCancellation) asks it to stop.
  std::vector<std::string> shardNames(const std::filesystem::path& indexFile) const;

 private:
  platform::mlcore::whisper::Dimensions dims_;
  std::vector<std::vector<std::int64_t>> alignmentHeads_;
};

}  // namespace kestrun::conversion
