#pragma once
// Live captions from the system recognizer: chooses the input device, starts
// a recording (locale reservation, microphone permission, transcriber or
// dictation fallback, the 4096-frame capture tap converted to 16 kHz 16-bit
// mono), feeds the analyzer on a corrected time line, turns its results into
// the running transcript (throttled volatile text, punctuated dictation
// finals) and stops again, also when analysis fails.
//
// Threads: every public call is made on the main thread (the thread that
// owns this QObject), and all state lives there.
// The capture tap runs on the sound server's event thread and only converts,
// corrects the time and hands the buffer to the analyzer's input stream. The
// analysis and the reading of results run on threads of their own per
// recording, which post back to the main thread. A stop does not wait for
// them: outliving work waits until the analyzer has read what is queued and
// finalized the sentence it holds, while the results keep coming in on the
// main thread, also after the pipeline has gone. A restart waits for them
// (its next recording continues their text). A recording torn down
// otherwise, or by the destructor, is cancelled and its threads are handed to
// outliving work, so leaving never waits for the recognizer.

#include <QObject>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Audio/AudioConverter.h"
#include "Platform/Audio/CaptureEngine.h"
#include "Platform/Audio/InputDevices.h"
#include "Platform/Audio/PCMBuffer.h"
#include "Platform/Speech/AnalyzerInputStream.h"
#include "Platform/Speech/AssetInventory.h"
#include "Platform/Speech/MediaTime.h"
#include "Platform/Speech/SpeechAnalyzer.h"
#include "Platform/Speech/SpeechError.h"
#include "Platform/Speech/SpeechModelFiles.h"
#include "Platform/Speech/SpeechModule.h"
#include "Platform/Speech/SpeechTranscriptionResult.h"
#include "Sayline/Common/StandardOutput.h"
#include "Sayline/SystemSpeech/SpeechCaptureSteps.h"
#include "Sayline/SystemSpeech/Stream26PipelineHost.h"

namespace sayline {

class Stream26Pipeline : public QObject {
  Q_OBJECT

 public:
  using AnalyzerFactory =
      std::function<std::shared_ptr<platform::speech::SpeechAnalyzer>(std::shared_ptr<platform::speech::SpeechModule>)>;

  struct Services {
    LinePrinter console = standardOutputPrinter();
    // The wall clock, in seconds since 1970.
    std::function<double()> now;
    std::filesystem::path reservationsFile = platform::speech::AssetInventory::defaultStorageFile();
    platform::speech::SpeechModelFiles modelFiles = platform::speech::SpeechModelFiles::standard();
    // Empty: the PocketSphinx analyzer.
    AnalyzerFactory makeAnalyzer;
    std::function<bool()> recordPermission;                      // empty: the platform's answer
    std::function<platform::audio::InputDeviceList()> inputDevices;  // empty: the sound server's list
  };

  // `host` must outlive the pipeline.
  Stream26Pipeline(Stream26PipelineHost& host, Services services, QObject* parent = nullptr);
  // Told once a stopped recording's recognizer has finished, with the
  // recording's last words: all it finalized (the volatile text it gave last
  // when it could not finalize). On the main thread; stopped recordings are
  // told in the order they stopped.
  using Finished = std::function<void(const std::string& words)>;

  // Cancels a running recording without console lines and returns at once:
  // its threads end (and free the recognizer) as outliving work. Stopped
  // recordings still finishing go on and are told as if it were there.
  ~Stream26Pipeline() override;

  void setUpAudioInput();
  // Also while a stopped recording is finishing; its words then no longer
  // reach the transcript, only its `finished`.
  void startRecording();
  // Ends a running recording and returns at once: capture ends and so does
  // the analyzer's input. The analyzer goes on reading what is still queued
  // (at about a fifth of real time) and finalizes the sentence it holds until
  // the pause after it; those words join the transcript until another
  // recording starts, and then `finished` (may be empty) is told. Nothing
  // happens, and `finished` is never told, when nothing is recording.
  void stopRecording(Finished finished = {});
  // Stop and start again, keeping the transcript of this recording (swap and
  // restart actions): waits until the stopped recording's words are in.
  // Starts when nothing is recording.
  void restartRecording();
  void releaseOldestReservedLocale();
  // The lines the pipeline shows in place of a transcript while it starts or
  // when it cannot ("Listening...", "Microphone access denied.", ...).
  static bool isProgressText(const std::string& text);

  // The capture tap's work for one captured buffer in the device's format:
  // convert, place on the time line, hand to the analyzer; for callers that
  // bring their own audio (the tap takes the same path on its thread).
  // Dropped when no recording is set up or the format is not the device's.
  void feedCapturedBuffer(const platform::audio::PCMBuffer& buffer);
  // The same with the device's own time of the buffer's first frame (in
  // device frames), as a capture clock reports it; a start before the end of
  // the previous buffer is moved to that end.
  void feedCapturedBuffer(const platform::audio::PCMBuffer& buffer, double deviceSampleTime);

  // State (main thread).
  bool isRecording() const { return isRecording_; }
  bool isDownloadingAssets() const { return isDownloadingAssets_; }
  const std::string& transcribedText() const { return transcribedText_; }
  const std::string& finalizedTextHistory() const { return finalizedTextHistory_; }
  std::optional<std::uint32_t> selectedInputID() const { return selectedInputID_; }
  double lastUpdateTime() const { return lastUpdateTime_; }
  bool isRestarting() const { return isRestarting_; }
  void setRestarting(bool restarting) { isRestarting_ = restarting; }
  bool hasInputBuilder() const;
  platform::speech::MediaTime lastValidEndTime() const;

 private:
  struct Tap;
  struct ResultsTask;
  class Receiver;

  void startTranscriberSession(std::shared_ptr<platform::speech::SpeechModule> module, bool isSpeechTranscriber);
  void startDictationFallback();
  void startResultsTask(std::shared_ptr<platform::speech::SpeechModule> module, bool isSpeechTranscriber);
  void startAnalysisTask();
  void consumeResult(const std::shared_ptr<ResultsTask>& task, platform::speech::SpeechTranscriptionResult result);
  void consumeTranscriberResult(ResultsTask& task, const platform::speech::SpeechTranscriptionResult& result);
  void consumeDictationResult(ResultsTask& task, const platform::speech::SpeechTranscriptionResult& result);
  void resultsFailed(const std::shared_ptr<ResultsTask>& task, const platform::speech::SpeechError& error);
  // The input was lost during `recording`: ends it with the reason shown.
  void captureFailed(std::uint64_t recording, const std::string& message);
  void handleAnalysisError(std::uint64_t recording, const std::optional<platform::speech::SpeechError>& speechError,
                           const std::string& description);
  // Stops capture and ends the analyzer's input.
  void endInput();
  // Waits for the analysis and results threads to end and takes in the
  // results they posted.
  void finishHeldSpeech();
  // Hands the stopped recording's threads to outliving work that tells
  // `finished` once they have ended.
  void finishInTheBackground(Finished finished);
  // Whether the pipeline shows `task`'s words: from its set-up until the next start.
  bool shows(const ResultsTask& task) const { return shown_.get() == &task; }
  // Ends the recording without waiting for its threads.
  void teardown();
  void setTranscribedText(std::string text);
  void changed();
  void print(const std::string& line) const;
  double now() const;

  Stream26PipelineHost& host_;
  Services services_;
  platform::speech::AssetInventory inventory_;
  std::unique_ptr<platform::audio::CaptureEngine> engine_;

  // Shared with the capture tap; its fields are guarded by its mutex.
  std::shared_ptr<Tap> tap_;
  std::shared_ptr<platform::speech::AnalyzerInputStream> inputBuilder_;
  std::shared_ptr<platform::speech::SpeechAnalyzer> analyzer_;
  std::shared_ptr<ResultsTask> resultsTask_;
  std::shared_ptr<ResultsTask> shown_;
  std::jthread transcriptionThread_;
  std::jthread analysisThread_;
  // Where the threads post; outlives the pipeline while a stopped recording finishes.
  Receiver* receiver_;
  std::uint64_t recording_ = 0;  // counts recordings, so late posts of an old one are told apart

  std::optional<std::uint32_t> selectedInputID_;
  bool isRecording_ = false;
  bool isStarting_ = false;
  bool isStopping_ = false;
  bool isDownloadingAssets_ = false;
  bool isRestarting_ = false;
  std::string transcribedText_;
  std::string finalizedTextHistory_;
  double lastUpdateTime_ = 0;
};

}  // namespace sayline
