#pragma once
// Live transcription from one input device as an observable model object: it
// lists the machine's input devices and recognition languages, and runs a
// live transcription of the selected device in the selected language
// (locale reservation, microphone permission, transcriber or dictation
// fallback, the 4096-frame capture tap converted to 16 kHz 16-bit mono, the
// analyzer on a corrected time line), publishing the transcript in its own
// properties. Every property has a change signal that is emitted only when
// the value changed (the analyzer's on every assignment).
//
// Threads: every public call is made on the main thread (the thread that
// owns this QObject), where all state lives and every signal is emitted.
// The capture tap runs on the sound server's event thread: it only converts,
// places the buffer on the time line and hands it to the analyzer's input
// (lastValidEndTime is guarded by a lock; its signal is posted to the main
// thread). The analysis and the reading of results run on threads of their
// own per recording, which post back to the main thread through a link the
// destructor cuts; a stop ends them and the next start joins them, while the
// destructor hands them to outliving work.

#include <QObject>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Audio/CaptureEngine.h"
#include "Platform/Audio/InputDevices.h"
#include "Platform/Audio/PCMBuffer.h"
#include "Platform/Speech/AnalyzerInputStream.h"
#include "Platform/Speech/AssetInventory.h"
#include "Platform/Speech/MediaTime.h"
#include "Platform/Speech/SpeechAnalyzer.h"
#include "Platform/Speech/SpeechError.h"
#include "Platform/Speech/SpeechLocale.h"
#include "Platform/Speech/SpeechModelFiles.h"
#include "Platform/Speech/SpeechModule.h"
#include "Platform/Speech/SpeechTranscriber.h"
#include "Platform/Speech/SpeechTranscriptionResult.h"
#include "Sayline/Common/StandardOutput.h"
#include "Sayline/SystemSpeech/SpeechCaptureSteps.h"

namespace sayline {

class LiveTranscriptionManager : public QObject {
  Q_OBJECT

 public:
  // An input device as the manager lists it.
  struct AudioDevice {
    std::uint32_t id = 0;
    std::string name;
    friend bool operator==(const AudioDevice&, const AudioDevice&) = default;
  };

  using AnalyzerFactory =
      std::function<std::shared_ptr<platform::speech::SpeechAnalyzer>(std::shared_ptr<platform::speech::SpeechModule>)>;
  using LocaleList = std::function<std::vector<platform::speech::SpeechLocale>()>;

  // The machine as the manager sees it. Every empty member means the real
  // one: the wall clock, the speech layer, the sound server.
  struct Services {
    LinePrinter console = standardOutputPrinter();
    std::function<double()> now;  // seconds since 1970
    std::filesystem::path reservationsFile = platform::speech::AssetInventory::defaultStorageFile();
    platform::speech::SpeechModelFiles modelFiles = platform::speech::SpeechModelFiles::standard();
    AnalyzerFactory makeAnalyzer;
    std::function<bool()> recordPermission;
    std::function<platform::audio::InputDeviceList()> inputDevices;
    std::function<std::optional<std::uint32_t>()> defaultInputDevice;
    // The languages listed by loadAvailableLanguages.
    LocaleList transcriberLocales;
    LocaleList dictationLocales;
    // The locale whose language names the languages ("en_US"); empty: the
    // system's.
    std::string displayLocale;
  };

  explicit LiveTranscriptionManager(Services services, QObject* parent = nullptr);
  // Ends a running recording without console lines and returns at once: its
  // threads end (and free the recognizer) as outliving work.
  ~LiveTranscriptionManager() override;

  // Rebuilds availableInputs from the sound server's inputs (devices without
  // a name left out); when no input is selected, selects the server's
  // default input. Nothing changes when the list cannot be had.
  void loadAvailableInputs();
  // Rebuilds availableLanguages: every dictation locale by name, "*" after
  // the name where the transcriber serves it too. Keeps selectedLanguage
  // when listed, else selects the smallest listed identifier.
  void loadAvailableLanguages();
  // Starts a recording of selectedInputID (the current input when none) in
  // selectedLanguage. Ignored while a recording runs or starts.
  void startRecording();
  // Releases the oldest reserved locale when selectedLanguage is not
  // reserved and the reservations are full.
  void releaseOldestReservedLocale();
  // Ends a running recording; nothing otherwise.
  void stopRecording();
  // Cancels and finishes `analyzer` (the one of the recording a stop ended).
  void cancelAnalyzer(const std::shared_ptr<platform::speech::SpeechAnalyzer>& analyzer);

  // The capture tap's work for one captured buffer in the device's format,
  // for callers with audio of their own (the tap takes the same path on its
  // thread): convert, place on the time line at the device's own time of its
  // first frame (in device frames; without one, right after the previous
  // buffer), hand to the analyzer. Dropped when no recording is set up or
  // the format is not the device's.
  void processTapBuffer(const platform::audio::PCMBuffer& buffer);
  void processTapBuffer(const platform::audio::PCMBuffer& buffer, double sampleTime);

  // Properties.
  const std::string& finalizedTextHistory() const { return finalizedTextHistory_; }
  std::int64_t processedConvertedFrames() const { return processedConvertedFrames_; }
  bool isRecording() const { return isRecording_; }
  const std::string& transcribedText() const { return transcribedText_; }
  bool isDownloadingAssets() const { return isDownloadingAssets_; }
  platform::audio::CaptureEngine* engine() const { return engine_.get(); }
  std::shared_ptr<platform::speech::SpeechAnalyzer> analyzer() const { return analyzer_; }
  std::shared_ptr<platform::speech::SpeechTranscriber> transcriber() const { return transcriber_; }
  void setTranscriber(std::shared_ptr<platform::speech::SpeechTranscriber> transcriber);
  std::shared_ptr<platform::speech::AnalyzerInputStream> inputBuilder() const { return inputBuilder_; }
  bool hasTranscriptionTask() const;
  bool hasAnalysisTask() const;
  const std::map<std::string, std::string>& availableLanguages() const { return availableLanguages_; }
  const std::string& selectedLanguage() const { return selectedLanguage_; }
  void setSelectedLanguage(const std::string& language);
  bool isRestarting() const { return isRestarting_; }
  void setRestarting(bool restarting);
  const std::vector<AudioDevice>& availableInputs() const { return availableInputs_; }
  std::optional<std::uint32_t> selectedInputID() const { return selectedInputID_; }
  void setSelectedInputID(std::optional<std::uint32_t> id);
  platform::speech::MediaTime lastValidEndTime() const;

 signals:
  void finalizedTextHistoryChanged();
  void processedConvertedFramesChanged();
  void isRecordingChanged();
  void transcribedTextChanged();
  void isDownloadingAssetsChanged();
  void analyzerChanged();
  void transcriberChanged();
  void inputBuilderChanged();
  void transcriptionTaskChanged();
  void analysisTaskChanged();
  void availableLanguagesChanged();
  void selectedLanguageChanged();
  void isRestartingChanged();
  void availableInputsChanged();
  void selectedInputIDChanged();
  void lastValidEndTimeChanged();

 private:
  struct Tap;
  struct ResultsTask;
  struct AnalysisTask;

  void startTranscriberSession(std::shared_ptr<platform::speech::SpeechModule> module, bool isSpeechTranscriber);
  void startDictationFallback();
  void consumeResults(const std::shared_ptr<ResultsTask>& task, std::shared_ptr<platform::speech::SpeechModule> module);
  void consumeTranscriberResult(const platform::speech::SpeechTranscriptionResult& result);
  void consumeDictationResult(ResultsTask& task, const platform::speech::SpeechTranscriptionResult& result);
  void runAnalysis(const std::shared_ptr<AnalysisTask>& task);
  void handleAnalysisError(std::uint64_t recording, const std::optional<platform::speech::SpeechError>& speechError,
                           const std::string& description);
  // The input of `recording` was lost: said, and that recording ends.
  void captureFailed(std::uint64_t recording, const std::string& message);
  void retireTasks();
  void joinRetiredThreads();
  void print(const std::string& line) const;
  double now() const;

  template <typename T>
  void assign(T& slot, T value, void (LiveTranscriptionManager::*changed)());

  Services services_;
  platform::speech::AssetInventory inventory_;
  std::unique_ptr<platform::audio::CaptureEngine> engine_;
  std::shared_ptr<Tap> tap_;  // shared with the capture tap
  std::vector<std::jthread> retiredThreads_;
  // The threads post through it; cut first by the destructor.
  const SpeechWorkerLink link_ = std::make_shared<WorkerLink<QObject>>(this);
  std::uint64_t recording_ = 0;  // counts recordings, so late posts of an old one are told apart
  bool isStarting_ = false;

  std::string finalizedTextHistory_;
  std::int64_t processedConvertedFrames_ = 0;
  bool isRecording_ = false;
  std::string transcribedText_;
  bool isDownloadingAssets_ = false;
  std::shared_ptr<platform::speech::SpeechAnalyzer> analyzer_;
  std::shared_ptr<platform::speech::SpeechTranscriber> transcriber_;
  std::shared_ptr<platform::speech::AnalyzerInputStream> inputBuilder_;
  std::shared_ptr<ResultsTask> transcriptionTask_;
  std::shared_ptr<AnalysisTask> analysisTask_;
  std::map<std::string, std::string> availableLanguages_;
  std::string selectedLanguage_ = "en_US";
  bool isRestarting_ = false;
  std::vector<AudioDevice> availableInputs_;
  std::optional<std::uint32_t> selectedInputID_;
};

}  // namespace sayline

template <>
struct std::hash<sayline::LiveTranscriptionManager::AudioDevice> {
  std::size_t operator()(const sayline::LiveTranscriptionManager::AudioDevice& device) const noexcept {
    const std::size_t id = std::hash<std::uint32_t>{}(device.id);
    return id ^ (std::hash<std::string>{}(device.name) + 0x9e3779b97f4a7c15ull + (id << 6) + (id >> 2));
  }
};
