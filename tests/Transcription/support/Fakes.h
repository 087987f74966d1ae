/*
 * Replaces the model stages behind a TranscribeTask with objects that record what they are asked
 * and answer from data set by the test. Stages creates one of each and task() hands the same
 * shared objects to the task, so a test sets scripts and hooks before the run and reads the
 * counters and call lists afterwards. The counters and script positions are never reset here, so
 * they carry on over a second task from the same Stages. Nothing here locks.
 */
#pragma once
// Scripted stand-ins for the stages of a transcription: feature extractor and
// encoder that count their calls, a text decoder whose results come from a
// script, and a seeker whose seek points come from a function. The real
// multilingual tokenizer is used throughout.

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Kestrun/Core/WhisperError.h"
#include "Kestrun/Decoding/GreedyTokenSampler.h"
#include "Kestrun/Decoding/SegmentSeeking.h"
#include "Kestrun/Decoding/TextDecoding.h"
#include "Kestrun/Models/AudioEncoding.h"
#include "Kestrun/Models/FeatureExtracting.h"
#include "Kestrun/Text/BPETokenizer.h"
#include "Kestrun/Text/WhisperTokenizerWrapper.h"
#include "Kestrun/Transcription/TranscribeTask.h"
#include "common/TestPaths.h"

namespace fakes {

using platform::mlcore::DataType;
using platform::mlcore::MultiArray;

// The static local loads the tokenizer file once, on the first call, and later callers share that
// instance.
inline std::shared_ptr<const kestrun::WhisperTokenizer> tokenizer() {
  static const auto shared = std::make_shared<const kestrun::WhisperTokenizerWrapper>(std::make_shared<const kestrun::BPETokenizer>(
      kestrun::BPETokenizer::fromFile(std::string(SAYLINE_SHARED_DIR) + "/data/whisper-assets/tokenizer-multilingual.json")));
  return shared;
}

// Answers a one-element array per call; `hook` runs first (may throw).
class FeatureExtractor : public kestrun::FeatureExtracting {
 public:
  int calls = 0;
  std::function<void(int call)> hook;
  std::optional<int> melCount() const override { return 80; }
  std::optional<MultiArray> logMelSpectrogram(const MultiArray& audio) override {
    // Counted before the hook runs, so the first call passes 1 and a call whose hook throws still
    // counts. The audio length is noted before the hook too.
    ++calls;
    lastAudioCount = audio.count();
    if (hook) hook(calls);
    return MultiArray({1}, DataType::float32, 0.f);
  }
  std::int64_t lastAudioCount = 0;
};

// Counts and hooks work as in FeatureExtractor: the count goes up first, then the hook may throw
// in place of an answer.
class AudioEncoder : public kestrun::AudioEncoding {
 public:
  int calls = 0;
  std::function<void(int call)> hook;
  std::optional<int> embedSize() const override { return 8; }
  std::optional<MultiArray> encodeFeatures(const MultiArray&) override {
    ++calls;
    if (hook) hook(calls);
    return MultiArray({1}, DataType::float32, 0.f);
  }
};

// One scripted decoding attempt.
struct Attempt {
  std::optional<kestrun::DecodingFallback> fallback;
  std::string language = "en";
  // The two timestamp tokens lie 50 apart for one second, so a step of one token is 0.02 s.
  std::vector<int> tokens = {50258, 50259, 50359, 50364, 400, 50414, 50257};  // <|0.00|> a <|1.00|>
  std::string reportText = "report";  // the text of the progress report
};

// What the decoder saw on one call.
struct Call {
  enum Kind { detect, decode } kind;
  float temperature;
  std::optional<std::string> language;  // options' language
  std::vector<int> prompt;              // inputs' initial prompt
  float cacheLength;                    // inputs' cache position on entry
};

// Overrides decodeText and detectLanguage as a whole, so neither needs predictLogits, which
// answers nothing. Each has its own position in its own list, and both log to `calls` in the order
// they are called.
class TextDecoder : public kestrun::TextDecoding {
 public:
  // The qualified name is needed: inside the class, plain tokenizer() would find the member
  // function, which returns the pointer still unset here.
  TextDecoder() { tokenizer_ = fakes::tokenizer(); }

  std::vector<Attempt> script;            // decodeText answers in order; the last one repeats
  std::vector<std::optional<std::string>> detections;  // detectLanguage answers; none throws
  std::vector<Call> calls;
  bool multilingual = true;
  // Where decodeText leaves the cache position (a decoded window's end).
  int cacheLengthAfterDecoding = 40;

  std::shared_ptr<const kestrun::WhisperTokenizer> tokenizer() const override { return tokenizer_; }
  void setTokenizer(std::shared_ptr<const kestrun::WhisperTokenizer> t) override { tokenizer_ = std::move(t); }
  std::shared_ptr<kestrun::WhisperMLModel> prefillData() const override { return nullptr; }
  void setPrefillData(std::shared_ptr<kestrun::WhisperMLModel>) override {}
  bool isModelMultilingual() const override { return multilingual; }
  void setIsModelMultilingual(bool value) override { multilingual = value; }
  bool supportsWordTimestamps() const override { return false; }
  std::optional<int> logitsSize() const override { return 51865; }
  std::optional<int> kvCacheEmbedDim() const override { return 4; }
  std::optional<int> kvCacheMaxSequenceLength() const override { return 224; }
  std::optional<int> windowSize() const override { return 8; }
  std::optional<int> embedSize() const override { return 8; }
  std::optional<std::pair<MultiArray, kestrun::DecodingCache>> predictLogits(const MultiArray&, const MultiArray&,
                                                                             const MultiArray&, const MultiArray&,
                                                                             const MultiArray&, const MultiArray&,
                                                                             const MultiArray&) override {
    return std::nullopt;
  }

  kestrun::DecodingResult decodeText(const MultiArray&, kestrun::DecodingInputs& inputs, kestrun::TokenSampling& sampler,
                                     const kestrun::DecodingOptions& options, kestrun::TranscriptionCallback callback) override {
    // The cast to a reference throws std::bad_cast if the sampler is not a GreedyTokenSampler.
    const float temperature = dynamic_cast<kestrun::GreedyTokenSampler&>(sampler).temperature;
    // Logged before the cache length is overwritten below, so the entry shows the state the caller
    // passed in. A test can tell from it whether the cache was reset between attempts.
    calls.push_back({Call::decode, temperature, options.language, inputs.initialPrompt, inputs.cacheLength.floatAt(0)});
    // With two attempts in the script, calls one to four get entries 0, 1, 1 and 1. If the script
    // is empty, size() - 1 wraps to the largest value, the index stays 0 and at() throws
    // std::out_of_range.
    const Attempt& attempt = script.at(std::min(decodes++, script.size() - 1));
    inputs.cacheLength.setFloat(0, static_cast<float>(cacheLengthAfterDecoding));
    if (callback) {
      kestrun::TranscriptionProgress progress;
      progress.text = attempt.reportText;
      progress.tokens = attempt.tokens;
      // Keeps the callback's answer for the test to inspect; decoding goes on whatever it is.
      reports.push_back(callback(progress));
    }
    kestrun::DecodingResult result;
    result.tokens = attempt.tokens;
    // One empty entry per token keeps the two lists the same length.
    result.tokenLogProbs.assign(attempt.tokens.size(), {});
    result.language = attempt.language;
    result.temperature = temperature;
    result.fallback = attempt.fallback;
    kestrun::TranscriptionTimings timings;
    timings.totalDecodingLoops = 3;
    result.timings = timings;
    return result;
  }

  kestrun::DecodingResult detectLanguage(const MultiArray&, kestrun::DecodingInputs& inputs, kestrun::TokenSampling&,
                                         const kestrun::DecodingOptions& options, float temperature) override {
    // Logged before the answer is looked up, so a failed detection appears in `calls` too. Unlike
    // decodeText, this leaves the cache length as it was.
    calls.push_back({Call::detect, temperature, options.language, inputs.initialPrompt, inputs.cacheLength.floatAt(0)});
    // The last answer repeats as in decodeText. An empty list throws std::out_of_range, whereas an
    // entry without a value throws the WhisperError below.
    const auto answer = detections.at(std::min(detectionCount++, detections.size() - 1));
    if (!answer) throw kestrun::WhisperError::decodingFailed("Language detection failed");
    kestrun::DecodingResult result;
    result.language = *answer;
    return result;
  }

  std::vector<std::optional<bool>> reports;

 private:
  std::shared_ptr<const kestrun::WhisperTokenizer> tokenizer_;
  std::size_t decodes = 0;
  std::size_t detectionCount = 0;
};

// Seek points from `next(currentSeek, segmentSize)`; one segment per window
// (none when `silent` says so) from the window's start to its end.
class SegmentSeeker : public kestrun::SegmentSeeking {
 public:
  std::function<std::int64_t(std::int64_t seek, int size)> next = [](std::int64_t seek, int size) { return seek + size; };
  std::function<bool(std::int64_t seek)> silent = [](std::int64_t) { return false; };
  int segmentsPerWindow = 1;  // equal parts of the window
  mutable std::vector<std::pair<std::int64_t, int>> windows;  // (seek, size)

  kestrun::SeekPointAndSegments findSeekPointAndSegments(const kestrun::DecodingResult& result, const kestrun::DecodingOptions&,
                                                         int allSegmentsCount, std::int64_t currentSeek, int segmentSize,
                                                         int sampleRate, int, int,
                                                         const kestrun::WhisperTokenizer& tokenizer) const override {
    // The method is const in the interface, which is why `windows` is mutable.
    windows.emplace_back(currentSeek, segmentSize);
    // A silent window has no segment list at all and moves on by its full size, without asking
    // `next`.
    if (silent(currentSeek)) return {currentSeek + segmentSize, std::nullopt};
    std::vector<kestrun::TranscriptionSegment> segments;
    for (int i = 0; i < segmentsPerWindow; ++i) {
      kestrun::TranscriptionSegment segment;
      segment.id = allSegmentsCount + i;
      segment.seek = currentSeek;
      // Multiplying before dividing, in 64 bits, avoids overflow and makes each part start exactly
      // where the one before ends. For seek 16000, size 480000, two parts and a rate of 16000, the
      // parts run from 1 s to 16 s and from 16 s to 31 s.
      segment.start = static_cast<float>(currentSeek + std::int64_t(segmentSize) * i / segmentsPerWindow) / sampleRate;
      segment.end = static_cast<float>(currentSeek + std::int64_t(segmentSize) * (i + 1) / segmentsPerWindow) / sampleRate;
      // Ties the token to the segment's id: with two segments so far, the second new one has id 3
      // and token 403, so its text shows which segment it was.
      segment.tokens = {400 + allSegmentsCount + i};
      segment.text = tokenizer.decode(segment.tokens);
      segment.temperature = result.temperature;
      segments.push_back(segment);
    }
    return {next(currentSeek, segmentSize), segments};
  }

  // Hands the segments back unchanged, without word timings.
  std::vector<kestrun::TranscriptionSegment> addWordTimestamps(std::vector<kestrun::TranscriptionSegment> segments,
                                                               const MultiArray&, const kestrun::WhisperTokenizer&,
                                                               std::int64_t, int, std::string_view, std::string_view, float,
                                                               const kestrun::DecodingOptions&,
                                                               const kestrun::TranscriptionTimings&) const override {
    return segments;
  }
};

struct Stages {
  std::shared_ptr<FeatureExtractor> features = std::make_shared<FeatureExtractor>();
  std::shared_ptr<AudioEncoder> encoder = std::make_shared<AudioEncoder>();
  std::shared_ptr<SegmentSeeker> seeker = std::make_shared<SegmentSeeker>();
  std::shared_ptr<TextDecoder> decoder = std::make_shared<TextDecoder>();

  // One default attempt, repeated for each decode call, lets a task run without a script.
  // `detections` stays empty, so a test that reaches language detection must fill it.
  Stages() { decoder->script = {Attempt{}}; }

  std::unique_ptr<kestrun::TranscribeTask> task() const {
    return std::make_unique<kestrun::TranscribeTask>(kestrun::TranscriptionTimings{}, nullptr, encoder, features, seeker,
                                                     decoder, fakes::tokenizer());
  }
};

// Makes a value for Attempt::fallback. A script of one attempt with it and one without gives a
// first result that carries a fallback and later results that don't.
inline kestrun::DecodingFallback needsFallback(std::string reason = "compressionRatioThreshold") {
  return {true, std::move(reason)};
}

}  // namespace fakes
