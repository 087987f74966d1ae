#pragma once
// The engine's own realtime loop: captures live audio on an AudioProcessing
// source and, while recording, transcribes the captured buffer again and
// again from the end of the last confirmed segment, confirming all but the
// newest segments of each result.
//
// Threads: the transcriber owns one named worker ("stream-state") on which
// every state change runs, one at a time, and on which the state-change
// callback is called; the callback may call stopStreamTranscription() and
// state(). startStreamTranscription() runs the loop on its caller's thread
// and returns when the loop ends; stopStreamTranscription() may come from
// any thread. Capture and progress reports only queue state changes, which
// are dropped once the transcriber is gone. Destroy the transcriber only
// after startStreamTranscription() has returned.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Kestrun/Models/AudioEncoding.h"
#include "Kestrun/Audio/AudioProcessing.h"
#include "Kestrun/Core/DecodingOptions.h"
#include "Kestrun/Models/FeatureExtracting.h"
#include "Kestrun/Decoding/SegmentSeeking.h"
#include "Kestrun/Decoding/TextDecoding.h"
#include "Kestrun/Transcription/TranscribeTask.h"
#include "Kestrun/Transcription/TranscriptionSegment.h"
#include "Kestrun/Text/WhisperTokenizer.h"

namespace kestrun {

class AudioStreamTranscriber {
 public:
  struct State {
    bool isRecording = false;
    int currentFallbacks = 0;
    int lastBufferSize = 0;
    float lastConfirmedSegmentEndSeconds = 0;
    std::vector<float> bufferEnergy;
    std::string currentText;
    std::vector<TranscriptionSegment> confirmedSegments;
    std::vector<TranscriptionSegment> unconfirmedSegments;
    std::vector<std::string> unconfirmedText;

    friend bool operator==(const State&, const State&) = default;
  };
  // Receives the state before and after each single field assignment.
  using StateChangeCallback = std::function<void(const State& previous, const State& current)>;

  static constexpr const char* waitingText = "Waiting for speech...";

  // Creates the transcription task from the five components with fresh
  // timings and progress. All pointers are required.
  AudioStreamTranscriber(std::shared_ptr<AudioEncoding> audioEncoder, std::shared_ptr<FeatureExtracting> featureExtractor,
                         std::shared_ptr<SegmentSeeking> segmentSeeker, std::shared_ptr<TextDecoding> textDecoder,
                         std::shared_ptr<const WhisperTokenizer> tokenizer, std::shared_ptr<AudioProcessing> audioProcessor,
                         DecodingOptions decodingOptions, int requiredSegmentsForConfirmation = 2,
                         float silenceThreshold = 0.3f, int compressionCheckWindow = 60, bool useVAD = true,
                         StateChangeCallback stateChangeCallback = {});
  ~AudioStreamTranscriber();
  AudioStreamTranscriber(const AudioStreamTranscriber&) = delete;
  AudioStreamTranscriber& operator=(const AudioStreamTranscriber&) = delete;

  // Asks for the microphone, starts capture on the default input and runs
  // passes until stopped or a pass fails (logged as "Error: ..."; capture is
  // then stopped and the state is no longer recording). Capture that ends on
  // its own (the processor's captureError()) fails the next pass the same way. Returns at once when
  // already recording or while another start is on its way to recording; a
  // start after a stop waits for the old loop's last pass. With the
  // permission refused logs "Microphone access was not granted." and
  // returns. Throws the capture's error when capture cannot start (the state
  // is then not recording).
  void startStreamTranscription();
  // Ends recording and capture; the running loop leaves after its pass. Never throws.
  void stopStreamTranscription();

  // A copy of the current state.
  State state() const;

  // The early-stop answer for one progress report: false when the last
  // `compressionCheckWindow` tokens compress too well or the average
  // log-probability is too low, else none. An absent threshold skips its test.
  static std::optional<bool> earlyStopVerdict(const TranscriptionProgress& progress, const DecodingOptions& options,
                                              int compressionCheckWindow);

  const int requiredSegmentsForConfirmation;
  const bool useVAD;
  const float silenceThreshold;
  const int compressionCheckWindow;
  const DecodingOptions decodingOptions;

  class Actor;  // the serial state worker

 private:
  bool runPass();
  TranscriptionResult transcribe(const std::vector<float>& samples);
  void sleepBetweenPasses();
  void stopCapture();

  const std::shared_ptr<Actor> actor_;
  const std::shared_ptr<AudioProcessing> audioProcessor_;
  std::unique_ptr<TranscribeTask> transcribeTask_;  // used by the loop only
  std::mutex loopMutex_;                            // held by the running loop
  std::atomic<unsigned> startsBegun_{0};            // grows under loopMutex_
  std::atomic<bool> starting_{false};               // a start holds the loop, not yet recording
  std::mutex captureMutex_;                         // one capture start or stop at a time
  std::mutex sleepMutex_;
  std::condition_variable sleepWake_;
};

}  // namespace kestrun
