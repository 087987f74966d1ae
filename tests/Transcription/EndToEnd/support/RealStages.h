/*
 * Builds transcription tasks on top of one set of loaded models. The first call of shared()
 * constructs the set, which loads three models for the CPU and then gives the decoder its
 * tokenizer and multilingual flag. Later calls return the same object, and task() wraps its stages
 * in a new task with fresh timings. Tasks made this way hold the same stage objects, so state kept
 * inside a stage carries over from one task to the next.
 */
#pragma once
// The engine's own stages on the generated "test" checkpoint (f32), loaded
// once per process, with the real multilingual tokenizer.

#include <memory>

#include "Kestrun/Models/AudioEncoder.h"
#include "Kestrun/Models/FeatureExtractor.h"
#include "Kestrun/Decoding/SegmentSeeker.h"
#include "Kestrun/Models/TextDecoder.h"
#include "Kestrun/Transcription/TranscribeTask.h"
#include "common/TestModels.h"
#include "support/Fakes.h"

namespace realstages {

struct Stages {
  std::shared_ptr<kestrun::FeatureExtractor> features = std::make_shared<kestrun::FeatureExtractor>();
  std::shared_ptr<kestrun::AudioEncoder> encoder = std::make_shared<kestrun::AudioEncoder>();
  std::shared_ptr<kestrun::TextDecoder> decoder = std::make_shared<kestrun::TextDecoder>();
  std::shared_ptr<kestrun::SegmentSeeker> seeker = std::make_shared<kestrun::SegmentSeeker>();

  Stages() {
    const auto folder = testmodels::modelFolder("test", 1, "f32");
    features->loadModel(folder / "MelSpectrogram.mlmodelc", kestrun::ComputeUnits::cpuOnly, false);
    encoder->loadModel(folder / "AudioEncoder.mlmodelc", kestrun::ComputeUnits::cpuOnly, false);
    decoder->loadModel(folder / "TextDecoder.mlmodelc", kestrun::ComputeUnits::cpuOnly, false);
    decoder->setTokenizer(fakes::tokenizer());
    decoder->setIsModelMultilingual(true);
  }

  // Can be const and still hand out modifiable stages, because the constness of a shared_ptr does
  // not reach the object it points to.
  std::unique_ptr<kestrun::TranscribeTask> task() const {
    return std::make_unique<kestrun::TranscribeTask>(kestrun::TranscriptionTimings{}, nullptr, encoder, features, seeker,
                                                     decoder, fakes::tokenizer());
  }
};

inline const Stages& shared() {
  static const Stages stages;
  return stages;
}

}  // namespace realstages
