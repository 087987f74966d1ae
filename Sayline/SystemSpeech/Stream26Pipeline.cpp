#include "Sayline/SystemSpeech/Stream26Pipeline.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>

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
// Printed as it is, and in the interface language in the banner.
const char* const resultsFailedText = QT_TRANSLATE_NOOP("StreamToast", "Transcription stream threw an error: ");

}  // namespace

struct Stream26Pipeline::Tap : SpeechCaptureTap {
  using SpeechCaptureTap::SpeechCaptureTap;
};

// Used on the capture thread only; its calls hold it, not the pipeline, so
// the pipeline may go while the sound server has not answered.
struct Stream26Pipeline::Capture {
  LinePrinter console;
  std::unique_ptr<audio::CaptureEngine> engine;

  void print(const std::string& line) const {
    if (console) console(line);
  }
  // Opens capture for `recording` into `inputs`.
  CaptureStart start(std::uint64_t recording, std::optional<std::uint32_t> inputID,
                     std::shared_ptr<sp::AnalyzerInputStream> inputs, const SpeechWorkerLink& link);
  void stop() {
    if (!engine) return;
    engine->stop();
    engine->removeTap();
  }
};

Stream26Pipeline::Stream26Pipeline(Stream26PipelineHost& host, Services services, QObject* parent)
    : QObject(parent),
      host_(host),
      services_(std::move(services)),
      inventory_(services_.reservationsFile),
      capture_(std::make_shared<Capture>(Capture{services_.console, nullptr})) {
  lastUpdateTime_ = now();
}

Stream26Pipeline::~Stream26Pipeline() {
  // Nothing the recordings' threads post arrives any more.
  link_->cut();
  // A running run's words are nobody's; a stopped run's go on for its
  // backlog, if anybody holds it.
  const bool owed = lifecycle_.is(StreamPhase::stopping);
  teardown();
  if (!owed)
    for (const auto& recording : run_) recording->cancel();
  run_.clear();
  // The engine goes on the capture thread, which then ends.
  captureThread_.post([capture = capture_] { capture->engine.reset(); });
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

std::uint64_t Stream26Pipeline::announceStart() {
  const std::uint64_t ticket = lifecycle_.starting();
  if (ticket == StreamLifecycle::noTicket) return ticket;
  // A new run: a stopped run's recordings still finishing go on for their
  // backlog (the screen shows this run); the others are let go.
  run_.clear();
  finalizedTextHistory_.clear();
  return ticket;
}

void Stream26Pipeline::startRecording() {
  // None over a running recording; a restart continues its run.
  if (!lifecycle_.is(StreamPhase::starting) && !lifecycle_.is(StreamPhase::restarting) &&
      announceStart() == StreamLifecycle::noTicket)
    return;
  // A set-up that did not get to ask for capture ends the start.
  if (!setUpRecording()) lifecycle_.stopped(false);
}

bool Stream26Pipeline::setUpRecording() {
  releaseOldestReservedLocale();
  const bool granted = services_.recordPermission ? services_.recordPermission() : audio::recordPermissionGranted();
  if (!granted) {
    setTranscribedText(QT_TRANSLATE_NOOP("Stream26Pipeline", "Microphone access denied."));
    return false;
  }
  const sp::SpeechLocale wanted(host_.selectedInputLanguage());
  const std::optional<sp::SpeechLocale> locale = sp::SpeechTranscriber::supportedLocale(wanted);
  if (!locale) return startDictationFallback();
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
    return true;
  } catch (const sp::SpeechError& error) {
    isDownloadingAssets_ = false;
    changed();
    print(std::string("SpeechTranscriber subscription or download failed: ") + error.what());
    print("Falling back to DictationTranscriber for system-supported language workflow.");
  }
  return startDictationFallback();
}

bool Stream26Pipeline::startDictationFallback() {
  auto dictation = makeDictationFallback(host_.selectedInputLanguage(), services_.modelFiles, services_.console);
  if (!dictation) {
    setTranscribedText(QT_TRANSLATE_NOOP("Stream26Pipeline", "Language not supported on this device."));
    return false;
  }
  startTranscriberSession(std::move(dictation), false);
  return true;
}

void Stream26Pipeline::startTranscriberSession(std::shared_ptr<sp::SpeechModule> module, bool isSpeechTranscriber) {
  setTranscribedText(QT_TRANSLATE_NOOP("Stream26Pipeline", "Listening..."));
  auto inputs = sp::AnalyzerInputStream::make();
  inputBuilder_ = inputs;
  const std::uint64_t recording = ++recording_;
  captureThread_.post([capture = capture_, link = link_, recording, inputID = selectedInputID_, inputs, module,
                       isSpeechTranscriber] {
    CaptureStart start = capture->start(recording, inputID, inputs, link);
    link->post([recording, module, isSpeechTranscriber, start = std::move(start)](QObject& pipeline) {
      static_cast<Stream26Pipeline&>(pipeline).captureStarted(recording, module, isSpeechTranscriber, start);
    });
  });
}

Stream26Pipeline::CaptureStart Stream26Pipeline::Capture::start(std::uint64_t recording,
                                                                std::optional<std::uint32_t> inputID,
                                                                std::shared_ptr<sp::AnalyzerInputStream> inputs,
                                                                const SpeechWorkerLink& link) {
  const auto engineFailed = [&](const std::string& description) {
    print("Error starting audio engine: " + description);
    stop();
    return CaptureStart{nullptr, description};
  };
  try {
    if (!engine) engine = std::make_unique<audio::CaptureEngine>();
  } catch (const audio::AudioError& error) {
    return engineFailed(error.what());
  }
  // A start overtaken before it recorded left its capture open: this one replaces it.
  stop();
  if (inputID) selectCaptureInput(*engine, *inputID, console);
  audio::AudioFormat sourceFormat;
  try {
    sourceFormat = engine->inputFormat();
  } catch (const audio::AudioError& error) {
    return engineFailed(error.what());
  }
  print("Recording format sample rate: " + consoleDecimal(sourceFormat.sampleRate) + "Hz");
  const audio::AudioFormat targetFormat{16000.0, 1};
  if (!targetFormat.isValid()) {
    print("Error creating target speech format.");
    return {};
  }
  auto converter = audio::AudioConverter::make(sourceFormat, targetFormat);
  if (!converter) {
    print("Could not create AVAudioConverter for 16kHz conversion.");
    return {};
  }
  print("A0");
  auto tap = std::make_shared<Tap>(std::move(inputs), std::move(converter), console);
  const bool installed = engine->installTap(tapFrames, sourceFormat, tapFrames,
                                            [tap](const audio::PCMBuffer& buffer) { tap->tapBuffer(buffer); });
  if (!installed) {
    print("Could not create AVAudioConverter for 16kHz conversion.");
    return {};
  }
  // The engine reports a lost input on its own thread; the recording it ends is this one.
  engine->setFailureHandler([link, recording](const audio::AudioError& error) {
    link->post([recording, message = std::string(error.what())](QObject& pipeline) {
      static_cast<Stream26Pipeline&>(pipeline).captureFailed(recording, message);
    });
  });
  print("A4");
  try {
    engine->start();
    print("Audio Engine started successfully!");
  } catch (const audio::AudioError& error) {
    return engineFailed(error.what());
  }
  return {std::move(tap), {}};
}

void Stream26Pipeline::captureStarted(std::uint64_t recording, std::shared_ptr<sp::SpeechModule> module,
                                      bool isSpeechTranscriber, const CaptureStart& start) {
  const bool current = recording == recording_ &&
                       (lifecycle_.is(StreamPhase::starting) || lifecycle_.is(StreamPhase::restarting));
  if (!current) {
    // Overtaken by a later start, whose capture replaces this one.
    if (start.tap) start.tap->detachInput();
    return;
  }
  if (!start.tap) {
    // A set-up that cannot capture leaves neither "Listening..." nor a producer end behind.
    inputBuilder_.reset();
    lifecycle_.stopped(false);
    setTranscribedText("");
    if (!start.engineError.empty())
      host_.showToast(QCoreApplication::translate("StreamToast", "Error starting audio engine: ").toStdString() +
                      start.engineError);
    return;
  }
  tap_ = start.tap;
  startResultsTask(module, isSpeechTranscriber);
  startAnalysisTask(module);
  lifecycle_.recording();
  // The run so far (after a restart), else nothing yet.
  showRun();
}

// --- capture ----------------------------------------------------------------

void Stream26Pipeline::feedCapturedBuffer(const audio::PCMBuffer& buffer) {
  if (const std::shared_ptr<Tap> tap = tap_) tap->feed(buffer);
}

void Stream26Pipeline::feedCapturedBuffer(const audio::PCMBuffer& buffer, double deviceSampleTime) {
  if (const std::shared_ptr<Tap> tap = tap_) tap->feed(buffer, deviceSampleTime);
}

void Stream26Pipeline::captureFailed(std::uint64_t recording, const std::string& message) {
  if (recording != recording_ || !isRecording()) return;
  print(message);
  host_.showToast(message);
  stopRecording();
}

// --- stop -------------------------------------------------------------------

void Stream26Pipeline::stopCapture() {
  captureThread_.post([capture = capture_] { capture->stop(); });
}

void Stream26Pipeline::endInput() {
  stopCapture();
  const SpeechRecording* live = run_.empty() ? nullptr : run_.back().get();
  print(inputBuilder_ ? "" : "No inputBuilder");
  print(live && live->hasAnalyzer() ? "" : "No analyzer");
  print(live && live->hasResultsThread() ? "" : "No transcriptionTask");
  print(live && live->hasAnalysisThread() ? "" : "No analysisTask");
  // The analyzer reads what is queued, then finalizes: the words it still
  // holds (a sentence waits for the pause after it) come out as finals.
  if (inputBuilder_) inputBuilder_->finish();
  inputBuilder_.reset();
  if (tap_) tap_->detachInput();
}

std::shared_ptr<RecognizerBacklog> Stream26Pipeline::stopRecording() {
  if (!isRecording()) return nullptr;
  endInput();
  // Its words are out until every recording of the run has given its last.
  lifecycle_.stopped(!runEnded());
  changed();
  return std::make_shared<RecognizerBacklog>(run_);
}

void Stream26Pipeline::restartRecording() {
  if (lifecycle_.restarting()) {
    // Its recognizer finishes what it heard beside the next recording, whose
    // words follow its own.
    endInput();
  }
  startRecording();
}

void Stream26Pipeline::teardown() {
  // Also what a start on its way is opening.
  stopCapture();
  if (inputBuilder_) inputBuilder_->finish();
  inputBuilder_.reset();
  if (tap_) tap_->detachInput();
  // The recording being set up or running ends now; its threads end (and
  // free the recognizer) as outliving work once it is let go.
  if (!run_.empty() && lifecycle_.isOn()) run_.back()->cancel();
  if (isRecording()) {
    lifecycle_.stopped(false);
    changed();
  }
}

// --- results ----------------------------------------------------------------

void Stream26Pipeline::startResultsTask(std::shared_ptr<sp::SpeechModule> module, bool isSpeechTranscriber) {
  // A restart or swap continues the run: this recording's words follow the last one's.
  const bool transcriber = isSpeechTranscriber && dynamic_cast<sp::SpeechTranscriber*>(module.get()) != nullptr;
  const bool dictation = !transcriber && dynamic_cast<sp::DictationTranscriber*>(module.get()) != nullptr;
  auto recording = std::make_shared<SpeechRecording>(recording_, dictation, host_.selectedInputLanguage(), services_.now);
  run_.push_back(recording);
  changed();
  if (!transcriber && !dictation) return;
  // Taken in on the results thread: the words are had whether or not this
  // pipeline (or its main thread) is there to show them.
  const std::uint64_t number = recording_;
  recording->setResultsThread(startResultsThread(
      link_, module->results(),
      [link = link_, recording](sp::SpeechTranscriptionResult result) {
        const std::optional<std::string> text = recording->take(result);
        if (!text) return;
        link->post([recording, isFinal = result.isFinal, text = *text](QObject& pipeline) {
          static_cast<Stream26Pipeline&>(pipeline).resultTaken(recording, isFinal, text);
        });
      },
      // Comes through the link, while this pipeline is there.
      [this, number](const sp::SpeechError& error) { resultsFailed(number, error); },
      [link = link_, recording] {
        recording->markEnded();
        link->post([recording](QObject& pipeline) { static_cast<Stream26Pipeline&>(pipeline).recognizerEnded(recording); });
      }));
}

bool Stream26Pipeline::inRun(const SpeechRecording& recording) const {
  return std::any_of(run_.begin(), run_.end(), [&](const auto& each) { return each.get() == &recording; });
}

bool Stream26Pipeline::runEnded() const {
  return std::all_of(run_.begin(), run_.end(), [](const auto& each) { return each->hasEnded(); });
}

void Stream26Pipeline::showRun() {
  std::string history;
  std::string words;
  for (const auto& recording : run_) {
    history = SpeechRecording::joined(history, recording->history());
    words = SpeechRecording::joined(words, recording->words());
  }
  finalizedTextHistory_ = std::move(history);
  transcribedText_ = std::move(words);
  changed();
}

void Stream26Pipeline::resultTaken(const std::shared_ptr<SpeechRecording>& recording, bool isFinal,
                                   const std::string& text) {
  if (recording->isCancelled() || !inRun(*recording)) return;
  (void)text;
  // Volatile text of the recording being made is shown at most every
  // 0.2 s (dictation: 0.1 s); finals, and what an earlier recording of the
  // run still finishes, at once.
  const bool live = isRecording() && recording == run_.back();
  if (isFinal || !live) {
    showRun();
    return;
  }
  const double reading = now();
  if (reading - lastUpdateTime_ > (recording->isDictation() ? dictationThrottleSeconds : transcriberThrottleSeconds)) {
    lastUpdateTime_ = reading;
    showRun();
  } else if (recording->isDictation()) {
    print("THROTTLED");
  }
}

void Stream26Pipeline::recognizerEnded(const std::shared_ptr<SpeechRecording>& recording) {
  // Its threads are ending: let go (or joined by its backlog, which may be at it).
  recording->releaseIfEnded();
  if (!inRun(*recording)) return;
  showRun();
  if (lifecycle_.is(StreamPhase::stopping) && runEnded()) lifecycle_.wordsIn();
}

void Stream26Pipeline::resultsFailed(std::uint64_t recording, const sp::SpeechError& error) {
  const auto found = std::find_if(run_.begin(), run_.end(), [&](const auto& each) { return each->number() == recording; });
  if (found != run_.end() && (*found)->isCancelled()) return;
  print(std::string(resultsFailedText) + error.what());
  // Without results the recording would go on showing nothing: stop it and say why.
  if (recording == recording_ && isRecording()) {
    host_.showToast(QCoreApplication::translate("StreamToast", resultsFailedText).toStdString() + error.what());
    stopRecording();
  }
}

// --- analysis ---------------------------------------------------------------

void Stream26Pipeline::startAnalysisTask(std::shared_ptr<sp::SpeechModule> module) {
  auto analyzer = services_.makeAnalyzer ? services_.makeAnalyzer(module)
                                         : std::make_shared<sp::SpeechAnalyzer>(std::vector{module});
  // Its failure comes through the link, while this pipeline is there.
  run_.back()->setAnalysis(analyzer, startAnalysisThread(link_, analyzer, inputBuilder_,
                                                         [this, number = recording_](
                                                             const std::optional<sp::SpeechError>& speechError,
                                                             const std::string& description) {
                                                           handleAnalysisError(number, speechError, description);
                                                         }));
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
