#include "Sayline/SystemSpeech/Stream26Pipeline.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QPointer>

#include <algorithm>
#include <deque>
#include <stop_token>

#include "Platform/Audio/AudioError.h"
#include "Platform/Audio/RecordPermission.h"
#include "Platform/Speech/DictationTranscriber.h"
#include "Platform/Speech/PauseBasedPunctuation.h"
#include "Platform/Speech/SpeechLocale.h"
#include "Platform/Speech/SpeechTranscriber.h"
#include "Platform/Text/TextTransforms.h"
#include "Sayline/Common/OutlivingWork.h"
#include "Sayline/SystemSpeech/SpeechCaptureSteps.h"
#include "Sayline/SystemSpeech/SpeechCaptureTap.h"

namespace sayline {

namespace sp = platform::speech;
namespace audio = platform::audio;

namespace {

constexpr std::uint32_t tapFrames = 4096;
constexpr double transcriberThrottleSeconds = 0.2;
constexpr double dictationThrottleSeconds = 0.1;
const char* const noAudioInput = "No Audio Input";
const char* const selectedDeviceError = QT_TRANSLATE_NOOP(
    "StreamToast",
    "There was an error with the selected audio device. Go to the previous page and choose a different input, or "
    "restart and try again.");

}  // namespace

struct Stream26Pipeline::Tap : SpeechCaptureTap {
  using SpeechCaptureTap::SpeechCaptureTap;
};

struct Stream26Pipeline::ResultsTask {
  std::uint64_t recording = 0;
  bool cancelled = false;
  bool isDictation = false;
  std::string history;
  std::string words;  // the history and the volatile text given last, shown or not
  std::string language;
  DictationPause pause;
  // Once stopped: told when the recognizer is done.
  Finished finished;
  bool done = false;

  // A final joins the history (a dictation final with the mark its pause calls for).
  void addFinal(const std::string& text, double now) {
    history += isDictation ? sp::punctuateSegment(text, language, pause.before(now)) : text;
    words = history;
  }
  void setVolatile(const std::string& text) { words = history + text; }
  // A result of a recording no pipeline shows any more.
  void take(const sp::SpeechTranscriptionResult& result, double now) {
    const std::string text = isDictation ? platform::text::trimmingWhitespaceAndNewlines(result.text) : result.text;
    if (isDictation && text.empty()) return;
    if (result.isFinal) {
      addFinal(text, now);
    } else {
      setVolatile(text);
    }
    if (isDictation) pause.resultHandled(now);
  }
};

// Where the recordings' threads post, on the main thread. The pipeline owns
// it; when the pipeline goes while stopped recordings still finish, it stays
// (under the application) until the last of them is done, so their words
// still reach their `finished`.
class Stream26Pipeline::Receiver : public QObject {
 public:
  ~Receiver() override { link->cut(); }

  void take(const std::shared_ptr<ResultsTask>& task, sp::SpeechTranscriptionResult result) {
    if (task->cancelled) return;
    if (pipeline) {
      pipeline->consumeResult(task, std::move(result));
    } else {
      task->take(result, wallClockSeconds({}));
    }
  }

  // Stopped recordings are told in the order they stopped.
  void recognizerDone(const std::shared_ptr<ResultsTask>& task) {
    task->done = true;
    while (!stopped.empty() && stopped.front()->done) {
      const std::shared_ptr<ResultsTask> next = std::move(stopped.front());
      stopped.pop_front();
      if (next->finished) next->finished(next->words);
      // Let go here: it may hold a screen's pointer.
      next->finished = nullptr;
    }
    if (pipeline) {
      pipeline->changed();
    } else if (stopped.empty()) {
      deleteLater();
    }
  }

  Stream26Pipeline* pipeline = nullptr;  // none once it has gone
  std::deque<std::shared_ptr<ResultsTask>> stopped;  // still finishing, in the order they stopped
  const SpeechWorkerLink link = std::make_shared<WorkerLink<QObject>>(this);
};

Stream26Pipeline::Stream26Pipeline(Stream26PipelineHost& host, Services services, QObject* parent)
    : QObject(parent),
      host_(host),
      services_(std::move(services)),
      inventory_(services_.reservationsFile),
      receiver_(new Receiver) {
  receiver_->pipeline = this;
  lastUpdateTime_ = now();
}

Stream26Pipeline::~Stream26Pipeline() {
  receiver_->pipeline = nullptr;
  teardown();
  // Stopped recordings still finishing keep it (under the application) until they are done.
  if (receiver_->stopped.empty() || !QCoreApplication::instance()) {
    delete receiver_;
  } else {
    receiver_->setParent(QCoreApplication::instance());
  }
}

double Stream26Pipeline::now() const { return wallClockSeconds(services_.now); }

void Stream26Pipeline::print(const std::string& line) const {
  if (services_.console) services_.console(line);
}

void Stream26Pipeline::changed() { host_.pipelineStateChanged(); }

void Stream26Pipeline::setTranscribedText(std::string text) {
  transcribedText_ = std::move(text);
  changed();
}

bool Stream26Pipeline::isProgressText(const std::string& text) {
  return text == "Listening..." || text == "Downloading language assets..." ||
         text == "Language not supported on this device." || text == "Microphone access denied.";
}

bool Stream26Pipeline::hasInputBuilder() const { return inputBuilder_ != nullptr; }

sp::MediaTime Stream26Pipeline::lastValidEndTime() const {
  return tap_ ? tap_->lastValidEndTime() : sp::MediaTime::zero();
}

// --- input device -----------------------------------------------------------

void Stream26Pipeline::setUpAudioInput() {
  const bool granted = services_.recordPermission ? services_.recordPermission() : audio::recordPermissionGranted();
  if (!granted) {
    host_.showToast(QT_TRANSLATE_NOOP(
        "StreamToast",
        "Microphone access was not granted. Go to your Device settings and grant access, or reinstall the app and "
        "make sure."));
    print("Microphone access was not granted.");
    return;
  }
  const std::string saved = host_.selectedAudioInput();
  print(saved);
  const audio::InputDeviceList list = services_.inputDevices ? services_.inputDevices() : audio::listInputDevices();
  if (list.devices.empty()) {
    host_.showToast(QT_TRANSLATE_NOOP("StreamToast", "No audio input devices found."));
    print("No audio input devices found.");
    return;
  }
  if (saved == noAudioInput) {
    host_.showToast(selectedDeviceError);
    print("No audio input device selected.");
    return;
  }
  for (const audio::InputDevice& device : list.devices) {
    if (device.name == saved) {
      selectedInputID_ = device.id;
      changed();
      return;
    }
  }
  host_.showToast(selectedDeviceError);
  print("No audio input device selected.");
}

// --- start ------------------------------------------------------------------

void Stream26Pipeline::releaseOldestReservedLocale() {
  sayline::releaseOldestReservedLocale(inventory_, host_.selectedInputLanguage(), services_.console);
}

void Stream26Pipeline::startRecording() {
  // Starts are serialised: one set-up at a time, none over a running recording.
  if (isStarting_ || isRecording_) return;
  isStarting_ = true;
  // A stopped recording still finishing is told its words; the screen shows this one's.
  shown_.reset();
  struct StartingMark {
    bool& flag;
    ~StartingMark() { flag = false; }
  } mark{isStarting_};

  releaseOldestReservedLocale();
  const bool granted = services_.recordPermission ? services_.recordPermission() : audio::recordPermissionGranted();
  if (!granted) {
    setTranscribedText(QT_TRANSLATE_NOOP("Stream26Pipeline", "Microphone access denied."));
    return;
  }
  const sp::SpeechLocale wanted(host_.selectedInputLanguage());
  const std::optional<sp::SpeechLocale> locale = sp::SpeechTranscriber::supportedLocale(wanted);
  if (!locale) {
    startDictationFallback();
    return;
  }
  try {
    // A reservation stays until a later start evicts it, also when the transcriber fails here.
    inventory_.reserve(*locale);
    auto transcriber = std::make_shared<sp::SpeechTranscriber>(
        *locale, sp::SpeechTranscriber::Preset::progressiveTranscription, services_.modelFiles);
    if (const auto request = inventory_.assetInstallationRequest({transcriber})) {
      isDownloadingAssets_ = true;
      setTranscribedText(QT_TRANSLATE_NOOP("Stream26Pipeline", "Downloading language assets..."));
      request->downloadAndInstall();
      isDownloadingAssets_ = false;
      changed();
    }
    print("Successfully initialized high-end SpeechTranscriber for " + locale->identifier());
    startTranscriberSession(std::move(transcriber), true);
    return;
  } catch (const sp::SpeechError& error) {
    isDownloadingAssets_ = false;
    changed();
    print(std::string("SpeechTranscriber subscription or download failed: ") + error.what());
    print("Falling back to DictationTranscriber for system-supported language workflow.");
  }
  startDictationFallback();
}

void Stream26Pipeline::startDictationFallback() {
  auto dictation = makeDictationFallback(host_.selectedInputLanguage(), services_.modelFiles, services_.console);
  if (!dictation) {
    setTranscribedText(QT_TRANSLATE_NOOP("Stream26Pipeline", "Language not supported on this device."));
    return;
  }
  startTranscriberSession(std::move(dictation), false);
}

void Stream26Pipeline::startTranscriberSession(std::shared_ptr<sp::SpeechModule> module, bool isSpeechTranscriber) {
  setTranscribedText(QT_TRANSLATE_NOOP("Stream26Pipeline", "Listening..."));
  const auto endListening = [&] {
    // A set-up that cannot capture leaves neither "Listening..." nor a producer end behind.
    inputBuilder_.reset();
    setTranscribedText("");
  };
  const auto engineFailed = [&](const std::string& description) {
    print("Error starting audio engine: " + description);
    if (engine_) {
      engine_->stop();
      engine_->removeTap();
    }
    teardown();
    endListening();
    host_.showToast(QCoreApplication::translate("StreamToast", "Error starting audio engine: ").toStdString() +
                    description);
  };
  try {
    if (!engine_) engine_ = std::make_unique<audio::CaptureEngine>();
  } catch (const audio::AudioError& error) {
    engineFailed(error.what());
    return;
  }
  auto inputs = sp::AnalyzerInputStream::make();
  inputBuilder_ = inputs;
  if (selectedInputID_) {
    selectCaptureInput(*engine_, *selectedInputID_, services_.console);
  }
  audio::AudioFormat sourceFormat;
  try {
    sourceFormat = engine_->inputFormat();
  } catch (const audio::AudioError& error) {
    engineFailed(error.what());
    return;
  }
  print("Recording format sample rate: " + consoleDecimal(sourceFormat.sampleRate) + "Hz");
  const audio::AudioFormat targetFormat{16000.0, 1};
  if (!targetFormat.isValid()) {
    print("Error creating target speech format.");
    endListening();
    return;
  }
  auto converter = audio::AudioConverter::make(sourceFormat, targetFormat);
  if (!converter) {
    print("Could not create AVAudioConverter for 16kHz conversion.");
    endListening();
    return;
  }
  print("A0");
  auto tap = std::make_shared<Tap>(inputs, std::move(converter), services_.console);
  tap_ = tap;
  ++recording_;
  const bool installed = engine_->installTap(tapFrames, sourceFormat, tapFrames,
                                             [tap](const audio::PCMBuffer& buffer) { tap->tapBuffer(buffer); });
  if (!installed) {
    print("Could not create AVAudioConverter for 16kHz conversion.");
    tap_.reset();
    endListening();
    return;
  }
  // The engine reports a lost input on its own thread; the recording it ends is this one.
  QPointer<Stream26Pipeline> self(this);
  engine_->setFailureHandler([self, recording = recording_](const audio::AudioError& error) {
    QMetaObject::invokeMethod(
        self.data(), [self, recording, message = std::string(error.what())] {
          if (self) self->captureFailed(recording, message);
        },
        Qt::QueuedConnection);
  });
  startResultsTask(module, isSpeechTranscriber);
  print("A4");
  try {
    engine_->start();
    print("Audio Engine started successfully!");
  } catch (const audio::AudioError& error) {
    engineFailed(error.what());
    return;
  }
  setTranscribedText("");
  analyzer_ = services_.makeAnalyzer ? services_.makeAnalyzer(module)
                                     : std::make_shared<sp::SpeechAnalyzer>(std::vector{module});
  startAnalysisTask();
  isRecording_ = true;
  changed();
}

// --- capture ----------------------------------------------------------------

void Stream26Pipeline::feedCapturedBuffer(const audio::PCMBuffer& buffer) {
  if (const std::shared_ptr<Tap> tap = tap_) tap->feed(buffer);
}

void Stream26Pipeline::feedCapturedBuffer(const audio::PCMBuffer& buffer, double deviceSampleTime) {
  if (const std::shared_ptr<Tap> tap = tap_) tap->feed(buffer, deviceSampleTime);
}

void Stream26Pipeline::captureFailed(std::uint64_t recording, const std::string& message) {
  if (recording != recording_ || !isRecording_) return;
  print(message);
  host_.showToast(message);
  stopRecording();
}

// --- stop -------------------------------------------------------------------

void Stream26Pipeline::endInput() {
  if (engine_) {
    engine_->stop();
    engine_->removeTap();
  }
  print(inputBuilder_ ? "" : "No inputBuilder");
  print(analyzer_ ? "" : "No analyzer");
  print(transcriptionThread_.joinable() ? "" : "No transcriptionTask");
  print(analysisThread_.joinable() ? "" : "No analysisTask");
  // The analyzer reads what is queued, then finalizes: the words it still
  // holds (a sentence waits for the pause after it) come out as finals.
  if (inputBuilder_) inputBuilder_->finish();
}

void Stream26Pipeline::stopRecording(Finished finished) {
  // A failure taken in while a restart waits stops nothing twice.
  if (!isRecording_ || isStopping_) return;
  endInput();
  inputBuilder_.reset();
  if (tap_) tap_->detachInput();
  finishInTheBackground(std::move(finished));
  isRecording_ = false;
  changed();
}

void Stream26Pipeline::finishInTheBackground(Finished finished) {
  std::shared_ptr<ResultsTask> task = std::move(resultsTask_);
  if (!task) task = std::make_shared<ResultsTask>();
  task->finished = std::move(finished);
  receiver_->stopped.push_back(task);
  auto threads = std::make_shared<std::vector<std::jthread>>();
  threads->push_back(std::move(analysisThread_));
  threads->push_back(std::move(transcriptionThread_));
  outlivingwork::start("speech-finish", [threads, analyzer = std::move(analyzer_), link = receiver_->link, task] {
    {
      // Quitting does not wait for the backlog.
      const std::stop_callback quit(outlivingwork::quitToken(), [&analyzer] {
        if (analyzer) analyzer->cancelAndFinishNow();
      });
      std::vector<std::jthread>& both = *threads;
      if (both[0].joinable()) both[0].join();
      // Ends the results of an analyzer that did not end them itself.
      if (analyzer) analyzer->cancelAndFinishNow();
      if (both[1].joinable()) both[1].join();
    }
    // After every result they posted.
    link->post([task](QObject& receiver) { static_cast<Receiver&>(receiver).recognizerDone(task); });
  });
  analyzer_ = nullptr;
}

void Stream26Pipeline::restartRecording() {
  if (isRecording_ && !isStopping_) {
    isRestarting_ = true;
    isStopping_ = true;
    endInput();
    finishHeldSpeech();
    isStopping_ = false;
    // A failure while finishing may have ended the recording already.
    if (isRecording_) teardown();
  }
  startRecording();
}

void Stream26Pipeline::finishHeldSpeech() {
  if (analysisThread_.joinable()) analysisThread_.join();
  // Ends the results of an analyzer that did not end them itself.
  if (analyzer_) analyzer_->cancelAndFinishNow();
  if (transcriptionThread_.joinable()) transcriptionThread_.join();
  // Both threads post to the receiver: take in their last results (and a
  // failure) before the recording is torn down.
  QCoreApplication::sendPostedEvents(receiver_, QEvent::MetaCall);
}

void Stream26Pipeline::teardown() {
  if (engine_ && (isRecording_ || tap_)) {
    engine_->stop();
    engine_->removeTap();
  }
  if (inputBuilder_) inputBuilder_->finish();
  inputBuilder_.reset();
  if (tap_) tap_->detachInput();
  if (analyzer_) analyzer_->cancelAndFinishNow();
  if (resultsTask_) resultsTask_->cancelled = true;
  resultsTask_.reset();
  // The threads own what they use; the analyzer and its model go with them.
  std::vector<std::jthread> threads;
  if (transcriptionThread_.joinable()) threads.push_back(std::move(transcriptionThread_));
  if (analysisThread_.joinable()) threads.push_back(std::move(analysisThread_));
  retireThreads(threads, std::move(analyzer_));
  analyzer_ = nullptr;
  const bool wasRecording = isRecording_;
  isRecording_ = false;
  if (wasRecording) changed();
}

// --- results ----------------------------------------------------------------

void Stream26Pipeline::startResultsTask(std::shared_ptr<sp::SpeechModule> module, bool isSpeechTranscriber) {
  auto task = std::make_shared<ResultsTask>();
  if (isRestarting_) {
    // A restart or swap continues the same transcript, one blank after its words.
    task->words = finalizedTextHistory_;
    if (!finalizedTextHistory_.empty() && finalizedTextHistory_.back() != ' ') finalizedTextHistory_ += " ";
    isRestarting_ = false;
  } else {
    finalizedTextHistory_.clear();
  }
  task->recording = recording_;
  task->history = finalizedTextHistory_;
  task->pause = DictationPause(now());
  task->language = host_.selectedInputLanguage();
  const bool transcriber = isSpeechTranscriber && dynamic_cast<sp::SpeechTranscriber*>(module.get()) != nullptr;
  task->isDictation = !transcriber && dynamic_cast<sp::DictationTranscriber*>(module.get()) != nullptr;
  resultsTask_ = task;
  shown_ = task;
  changed();
  if (!transcriber && !task->isDictation) return;
  // The receiver runs these while it lives; its pipeline may be gone by then.
  Receiver* const receiver = receiver_;
  transcriptionThread_ = startResultsThread(
      receiver->link, module->results(),
      [receiver, task](sp::SpeechTranscriptionResult result) { receiver->take(task, std::move(result)); },
      [receiver, task](const sp::SpeechError& error) {
        if (receiver->pipeline) receiver->pipeline->resultsFailed(task, error);
      });
}

void Stream26Pipeline::consumeResult(const std::shared_ptr<ResultsTask>& task, sp::SpeechTranscriptionResult result) {
  if (task->cancelled) return;
  if (task->isDictation) {
    consumeDictationResult(*task, result);
  } else {
    consumeTranscriberResult(*task, result);
  }
}

void Stream26Pipeline::consumeTranscriberResult(ResultsTask& task, const sp::SpeechTranscriptionResult& result) {
  if (result.isFinal) {
    task.addFinal(result.text, 0);
    if (!shows(task)) return;
    finalizedTextHistory_ = task.history;
    transcribedText_ = task.history;
    changed();
    return;
  }
  task.setVolatile(result.text);
  if (!shows(task)) return;
  const double current = now();
  if (current - lastUpdateTime_ > transcriberThrottleSeconds) {
    lastUpdateTime_ = current;
    transcribedText_ = task.history + result.text;
    changed();
  }
}

void Stream26Pipeline::consumeDictationResult(ResultsTask& task, const sp::SpeechTranscriptionResult& result) {
  const std::string text = platform::text::trimmingWhitespaceAndNewlines(result.text);
  if (text.empty()) return;
  const double current = now();
  if (result.isFinal) {
    task.addFinal(text, current);
    if (shows(task)) {
      finalizedTextHistory_ = task.history;
      transcribedText_ = task.history;
      changed();
    }
    task.pause.resultHandled(now());
    return;
  }
  task.setVolatile(text);
  if (shows(task)) {
    const double reading = now();
    if (reading - lastUpdateTime_ > dictationThrottleSeconds) {
      lastUpdateTime_ = reading;
      transcribedText_ = task.history + text;
      changed();
    } else {
      print("THROTTLED");
    }
  }
  task.pause.resultHandled(current);
}

void Stream26Pipeline::resultsFailed(const std::shared_ptr<ResultsTask>& task, const sp::SpeechError& error) {
  if (task->cancelled) return;
  const std::string line = std::string("Transcription stream threw an error: ") + error.what();
  print(line);
  // Without results the recording would go on showing nothing: stop it and say why.
  if (task->recording == recording_ && isRecording_) {
    host_.showToast(line);
    stopRecording();
  }
}

// --- analysis ---------------------------------------------------------------

void Stream26Pipeline::startAnalysisTask() {
  Receiver* const receiver = receiver_;
  analysisThread_ = startAnalysisThread(
      receiver->link, analyzer_, inputBuilder_,
      [receiver, recording = recording_](const std::optional<sp::SpeechError>& speechError,
                                         const std::string& description) {
        if (receiver->pipeline) receiver->pipeline->handleAnalysisError(recording, speechError, description);
      });
}

void Stream26Pipeline::handleAnalysisError(std::uint64_t recording, const std::optional<sp::SpeechError>& speechError,
                                           const std::string& description) {
  if (printAnalysisError(speechError, description, services_.console)) {
    host_.showToast(
        QCoreApplication::translate("StreamToast", "Try to quit the app and come back again. Error: ").toStdString() +
        description);
  }
  // An error of an earlier recording must not stop the one running now.
  if (recording == recording_) stopRecording();
}

}  // namespace sayline
