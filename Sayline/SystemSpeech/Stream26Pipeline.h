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
// recording, which post back to the main thread through a link the
// destructor cuts. A stop waits for them (they finish the held sentence
// first); a recording torn down otherwise, or by the destructor, hands them
// to outliving work, so leaving never waits for the recognizer.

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
  // Cancels a running recording without console lines and returns at once:
  // its threads end (and free the recognizer) as outliving work.
  ~Stream26Pipeline() override;

  void setUpAudioInput();
  void startRecording();
  // Ends a running recording. Before it ends, its input ends and the
  // analyzer finalizes what it holds, so the words of the last sentence
  // (held until the pause after it) join the transcript; the caller waits
  // while the analyzer reads what is still queued (at about a fifth of real
  // time).
  void stopRecording();
  // Stop and start again, keeping the transcript of this recording (swap and
  // restart actions). Starts when nothing is recording.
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
  // Ends the input, waits for the analysis and results threads to end and
  // takes in the results they posted.
  void finishHeldSpeech();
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
  std::jthread transcriptionThread_;
  std::jthread analysisThread_;
  // The threads post through it; cut first by the destructor.
  const SpeechWorkerLink link_ = std::make_shared<WorkerLink<QObject>>(this);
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
