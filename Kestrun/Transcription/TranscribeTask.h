#pragma once
// One transcription of one array of 16 kHz mono samples: seek clips, 30-second
// windows padded to 480,000 samples, log-mel features, encoder output,
// decoding with temperature fallback, segments, word timings, progress and
// timings.
//
// Ownership: the five components are shared with the creator and with other
// tasks (they must allow concurrent use); the task owns its timings and
// shares its progress with whoever reads it.
// Threads: run() executes on the calling thread, one run at a time per task,
// without locks. The progress callback given to run() is called by the
// decoder on its callback workers; it must not touch the task.
// Cancellation: a stop token bound to the calling thread (TaskCancellation,
// or the one given to run()) is tested after padding, after the features and
// after encoding of every window, and by the models before each prediction.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "Kestrun/Models/AudioEncoding.h"
#include "Kestrun/Models/DecodingInputs.h"
#include "Kestrun/Core/DecodingOptions.h"
#include "Kestrun/Decoding/DecodingResult.h"
#include "Kestrun/Models/FeatureExtracting.h"
#include "Kestrun/Decoding/SegmentSeeking.h"
#include "Kestrun/Decoding/TextDecoding.h"
#include "Kestrun/Transcription/TranscribeTaskProgress.h"
#include "Kestrun/Transcription/TranscriptionResult.h"
#include "Kestrun/Transcription/TranscriptionTimings.h"
#include "Kestrun/Text/WhisperTokenizer.h"
#include "Platform/MLCore/MultiArray.h"

namespace kestrun {

class TranscribeTask {
 public:
  using SegmentDiscoveryCallback = std::function<void(const std::vector<TranscriptionSegment>&)>;

  static constexpr int sampleRate = 16000;
  static constexpr int windowSamples = 480000;
  // A window starts only while more than this many samples of its clip
  // remain: no window starts in a clip's last second.
  static constexpr int minimumWindowSamples = 16000;
  // The message of the transcriptionFailed error that an allocation failure
  // anywhere in a run becomes.
  static const std::string outOfMemoryMessage;
  // Punctuation that word timing joins to the following / preceding word.
  static const std::string prependPunctuations;
  static const std::string appendPunctuations;

  // A missing progress becomes a new one. All components are required.
  TranscribeTask(TranscriptionTimings timings, std::shared_ptr<TranscribeTaskProgress> progress,
                 std::shared_ptr<AudioEncoding> audioEncoder, std::shared_ptr<FeatureExtracting> featureExtractor,
                 std::shared_ptr<SegmentSeeking> segmentSeeker, std::shared_ptr<TextDecoding> textDecoder,
                 std::shared_ptr<const WhisperTokenizer> tokenizer);
  ~TranscribeTask();
  TranscribeTask(const TranscribeTask&) = delete;
  TranscribeTask& operator=(const TranscribeTask&) = delete;

  // Accumulates over every run of this task; read it between runs.
  TranscriptionTimings timings;
  const std::shared_ptr<TranscribeTaskProgress> progress;
  const std::shared_ptr<AudioEncoding> audioEncoder;
  const std::shared_ptr<FeatureExtracting> featureExtractor;
  const std::shared_ptr<SegmentSeeking> segmentSeeker;
  const std::shared_ptr<TextDecoding> textDecoder;
  const std::shared_ptr<const WhisperTokenizer> tokenizer;
  // Called on the run's thread with each window's new segments.
  SegmentDiscoveryCallback segmentDiscoveryCallback;

  // Transcribes `audioArray`. Without options the defaults apply; `verbose`
  // follows the engine logger's level whatever the options say. A stop token
  // that can stop is bound to this thread for the run. Throws WhisperError
  // (transcriptionFailed "Audio samples are nil", "Mel output is nil",
  // "Encoder output is nil", outOfMemoryMessage when an allocation fails, or
  // for a temperatureFallbackCount outside
  // 0...DecodingOptions::maximumTemperatureFallbackCount), the stages' errors
  // and CancellationError. After a failure partialResult() holds what the
  // finished windows gave.
  TranscriptionResult run(const std::vector<float>& audioArray, const std::optional<DecodingOptions>& options = std::nullopt,
                          TranscriptionCallback callback = {}, std::stop_token stopToken = {});

  // Decodes one window's encoder output, retrying at temperature
  // temperature + i x increment (i = 1 ... temperatureFallbackCount) while
  // the result asks for a fallback. `inputs`, `detectedLanguage` and
  // `fallbackValue` belong to the run and are updated; `prefilledSize` and
  // the sample length of `callerOptions` (224 without) are the reset target
  // after each failed attempt, the last one included. Returns the last
  // attempt's result, which may still ask for a fallback. Throws WhisperError
  // (decodingFailed for a fallback count outside
  // 0...DecodingOptions::maximumTemperatureFallbackCount) and the decoder's
  // errors; a failed language detection only drops the language, a
  // cancellation passes on.
  DecodingResult decodeWithFallback(const platform::mlcore::MultiArray& encoderOutput, const DecodingOptions& options,
                                    TranscriptionCallback callback, DecodingInputs& inputs,
                                    std::optional<std::string>& detectedLanguage, double& fallbackValue, int prefilledSize,
                                    const std::optional<DecodingOptions>& callerOptions);

  // The result of the windows finished before the last run failed (text,
  // segments, language, timings so far); none after a run that succeeded or
  // before any run.
  const std::optional<TranscriptionResult>& partialResult() const { return partialResult_; }

  // Counts the window callbacks read while the decoder reports; shared with
  // queued callback work, which holds it weakly.
  struct CallbackCounts {
    std::atomic<double> totalDecodingWindows{0};
    std::atomic<double> totalDecodingFallbacks{0};
  };

 private:
  TranscriptionResult runWindows(const std::vector<float>& audioArray, const std::optional<DecodingOptions>& options,
                                 TranscriptionCallback callback, std::stop_token stopToken);
  TranscriptionCallback windowCallback(TranscriptionCallback callback) const;

  std::optional<TranscriptionResult> partialResult_;
  const std::shared_ptr<CallbackCounts> counts_;
};

}  // namespace kestrun
