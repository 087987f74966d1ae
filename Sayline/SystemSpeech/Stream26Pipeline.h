#pragma once
// Live captions from the system recognizer: chooses the input device, starts
// a recording (locale reservation, microphone permission, transcriber or
// dictation fallback, the 4096-frame capture tap converted to 16 kHz 16-bit
// mono), feeds the analyzer on a corrected time line, turns its results into
// the running transcript (throttled volatile text, punctuated dictation
// finals) and stops again, also when analysis fails.
//
// A run is what the screen shows as one transcript: a recording and those a
// restart or swap continued from. Each recording's words are folded in on
// its results thread (SpeechRecording), so a stopped recognizer's last words
// are had without the main thread: a stop hands the run's recordings still
// at work to whoever owes their words (RecognizerBacklog).
//
// Threads: every public call is made on the main thread (the thread that
// owns this QObject), and all state lives there, but for the capture engine:
// opening, starting and closing capture wait for the sound server, so they
// run in order on a capture thread, and a start's outcome comes back to the
// main thread (a start is starting or restarting until then).
// The capture tap runs on the sound server's event thread and only converts,
// corrects the time and hands the buffer to the analyzer's input stream. The
// analysis and the reading of results run on threads of their own per
// recording; the results thread takes each result in and posts to the main
// thread what it shows. Neither a stop nor a restart waits for them: the
// analyzer reads what is queued and finalizes the sentence it holds beside
// the next recording. Leaving while recording cancels the run and hands its
// threads to outliving work, so leaving never waits for the recognizer.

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
#include "Sayline/Common/CaptureThread.h"
#include "Sayline/Common/StandardOutput.h"
#include "Sayline/Common/StreamLifecycle.h"
#include "Sayline/SystemSpeech/RecognizerBacklog.h"
#include "Sayline/SystemSpeech/SpeechCaptureSteps.h"
#include "Sayline/SystemSpeech/SpeechRecording.h"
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

  // Cancels a running run without console lines and returns at once: its
  // threads end (and free the recognizer) as outliving work. A stopped run's
  // recordings go on for whoever holds its backlog.
  ~Stream26Pipeline() override;

  void setUpAudioInput();
  // A start comes on a later turn of the event loop: from now the pipeline
  // is starting a new run (a stopped run's recordings still finishing go on
  // for their backlog only). Its ticket for isCurrentStart; noTicket, and
  // nothing changes, while recording or restarting.
  std::uint64_t announceStart();
  bool isCurrentStart(std::uint64_t ticket) const { return lifecycle_.isCurrent(ticket); }
  // Sets up a recording: the announced start, a new run when none was
  // announced (after a restart, continues the run). Also while a stopped
  // run's recognizer is finishing; its words then no longer reach the
  // transcript, only its backlog. Ignored while recording. Returns at once:
  // recording begins once capture has started on the capture thread.
  void startRecording();
  // Ends a running recording and returns at once: capture ends and so does
  // the analyzer's input. The analyzer goes on reading what is still queued
  // (at about a fifth of real time) and finalizes the sentence it holds until
  // the pause after it; those words join the transcript until another
  // recording starts. The run's backlog: every word it has and will have;
  // none when nothing is recording.
  std::shared_ptr<RecognizerBacklog> stopRecording();
  // Stop and start again, continuing the run (swap and restart actions):
  // returns at once; the stopped recording's words still come in, before the
  // next one's, which records once its capture has started. Starts when
  // nothing is recording.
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
  StreamPhase phase() const { return lifecycle_.phase(); }
  bool isRecording() const { return lifecycle_.isRecording(); }
  bool isDownloadingAssets() const { return isDownloadingAssets_; }
  const std::string& transcribedText() const { return transcribedText_; }
  const std::string& finalizedTextHistory() const { return finalizedTextHistory_; }
  std::optional<std::uint32_t> selectedInputID() const { return selectedInputID_; }
  double lastUpdateTime() const { return lastUpdateTime_; }
  bool isRestarting() const { return lifecycle_.is(StreamPhase::restarting); }
  bool hasInputBuilder() const;
  platform::speech::MediaTime lastValidEndTime() const;

 private:
  struct Tap;
  struct Capture;
  // What a capture start came to: a tap feeding the recording's input, or
  // why capture does not run.
  struct CaptureStart {
    std::shared_ptr<Tap> tap;
    std::string engineError;  // the engine failed: told in a banner
  };

  // The set-up of a recording, in the starting or restarting phase. False
  // when it ends before capture is asked to start.
  bool setUpRecording();
  void startTranscriberSession(std::shared_ptr<platform::speech::SpeechModule> module, bool isSpeechTranscriber);
  bool startDictationFallback();
  // Back on the main thread: the recording starts, unless a later start or
  // the end of the run overtook it.
  void captureStarted(std::uint64_t recording, std::shared_ptr<platform::speech::SpeechModule> module,
                      bool isSpeechTranscriber, const CaptureStart& start);
  void startResultsTask(std::shared_ptr<platform::speech::SpeechModule> module, bool isSpeechTranscriber);
  void startAnalysisTask(std::shared_ptr<platform::speech::SpeechModule> module);
  // A result `recording` took in (its text as taken), on the main thread.
  void resultTaken(const std::shared_ptr<SpeechRecording>& recording, bool isFinal, const std::string& text);
  // `recording`'s results have ended.
  void recognizerEnded(const std::shared_ptr<SpeechRecording>& recording);
  void resultsFailed(std::uint64_t recording, const platform::speech::SpeechError& error);
  // The input was lost during `recording`: ends it with the reason shown.
  void captureFailed(std::uint64_t recording, const std::string& message);
  void handleAnalysisError(std::uint64_t recording, const std::optional<platform::speech::SpeechError>& speechError,
                           const std::string& description);
  // Closes capture, after whatever the capture thread has queued.
  void stopCapture();
  // Stops capture and ends the analyzer's input.
  void endInput();
  // The run's words into transcribedText and finalizedTextHistory.
  void showRun();
  bool inRun(const SpeechRecording& recording) const;
  // Every recording of the run has given its last result.
  bool runEnded() const;
  // Ends the recording without waiting for its threads.
  void teardown();
  void setTranscribedText(std::string text);
  void changed();
  void print(const std::string& line) const;
  double now() const;

  Stream26PipelineHost& host_;
  Services services_;
  platform::speech::AssetInventory inventory_;
  // The capture thread's alone: the engine, made at the first start.
  std::shared_ptr<Capture> capture_;

  // Shared with the capture tap; its fields are guarded by its mutex.
  std::shared_ptr<Tap> tap_;
  std::shared_ptr<platform::speech::AnalyzerInputStream> inputBuilder_;
  // Stopping: the run's words are owed to a backlog, not cancelled with the pipeline.
  StreamLifecycle lifecycle_;
  // The run, oldest recording first; the last one records while recording.
  std::vector<std::shared_ptr<SpeechRecording>> run_;
  std::uint64_t recording_ = 0;  // counts recordings, so late posts of an old one are told apart
  // The recordings' threads post through it; cut by the destructor.
  const SpeechWorkerLink link_ = std::make_shared<WorkerLink<QObject>>(this);

  std::optional<std::uint32_t> selectedInputID_;
  bool isDownloadingAssets_ = false;
  std::string transcribedText_;
  std::string finalizedTextHistory_;
  double lastUpdateTime_ = 0;
  CaptureThread captureThread_;
};

}  // namespace sayline
