/*
 * Runs live speech recognition from the microphone to the published text. startRecording() checks
 * the permission and chooses the speech transcriber or the dictation fallback;
 * startTranscriberSession() then connects capture engine, tap, input stream and analyzer. The tap
 * and the analysis thread share one input stream, while a results thread posts what the module
 * recognises back to the main thread, where it becomes finalizedTextHistory_ and transcribedText_.
 * recording_ numbers the sessions, so a late failure can be told from one of the current session.
 * Stopping only asks the threads to end; a later set-up retires them, and the start after that
 * joins them.
 */
#include "Sayline/SystemSpeech/LiveTranscriptionManager.h"

#include <QLocale>
#include <QMetaObject>

#include <algorithm>

#include "Platform/Audio/AudioConverter.h"
#include "Platform/Audio/AudioError.h"
#include "Platform/Audio/RecordPermission.h"
#include "Platform/Speech/DictationTranscriber.h"
#include "Platform/Speech/PauseBasedPunctuation.h"
#include "Platform/Text/TextTransforms.h"
#include "Sayline/SystemSpeech/SpeechCaptureSteps.h"
#include "Sayline/SystemSpeech/SpeechCaptureTap.h"

namespace sayline {

namespace sp = platform::speech;
namespace audio = platform::audio;

namespace {

// At a 48000 Hz input, 4096 frames last about 85 milliseconds.
constexpr std::uint32_t tapFrames = 4096;

}  // namespace

// Adds no behaviour of its own: it inherits the constructors, so the arguments given to
// make_shared<Tap> go straight to SpeechCaptureTap.
struct LiveTranscriptionManager::Tap : SpeechCaptureTap {
  using SpeechCaptureTap::SpeechCaptureTap;
};

// State of one recording's results. The property, the queued begin call and the posted results
// share it, so a late callback still finds its own `cancelled` flag after a new recording has put
// another task in the property.
struct LiveTranscriptionManager::ResultsTask {
  std::uint64_t recording = 0;
  bool cancelled = false;
  bool isDictation = false;
  DictationPause pause;
  // A joinable jthread requests a stop and joins when it is destroyed, which would block the
  // destroying thread; retireTasks() therefore moves it out first. Being the last member, it is
  // destroyed before the fields above.
  std::jthread reader;
};

// Holds its own analyzer and input stream because inputBuilder_ already names the new session's
// stream when retireTasks() closes the old one.
struct LiveTranscriptionManager::AnalysisTask {
  std::uint64_t recording = 0;
  std::shared_ptr<sp::SpeechAnalyzer> analyzer;
  std::shared_ptr<sp::AnalyzerInputStream> input;
  std::jthread thread;
};

// The inventory reads the member services_, since the parameter has been moved from by then. This
// needs services_ to be declared before inventory_.
LiveTranscriptionManager::LiveTranscriptionManager(Services services, QObject* parent)
    : QObject(parent), services_(std::move(services)), inventory_(services_.reservationsFile) {}

// Shuts down from the source towards the readers: capture first, so the tap stops calling into
// this object, then the input stream and the analyzer. The link is cut before the threads are
// given away, since their callbacks use `this`.
LiveTranscriptionManager::~LiveTranscriptionManager() {
  if (engine_) {
    engine_->stop();
    engine_->removeTap();
  }
  if (inputBuilder_) inputBuilder_->finish();
  if (analyzer_) analyzer_->cancelAndFinishNow();
  link_->cut();
  retireTasks();
  // Leaving does not wait for the recognizer: its threads end and free it
  // as outliving work, with the analyzers they use.
  using Analysis = std::pair<std::shared_ptr<AnalysisTask>, std::shared_ptr<sp::SpeechAnalyzer>>;
  retireThreads(retiredThreads_, std::make_shared<Analysis>(std::move(analysisTask_), std::move(analyzer_)));
}

// Stores a value and emits its signal only when it differs, with the slot updated first so that
// receivers read the new value. T is deduced from both arguments and must agree, which is why
// callers write std::string("...") or std::int64_t{0} instead of a bare literal.
template <typename T>
void LiveTranscriptionManager::assign(T& slot, T value, void (LiveTranscriptionManager::*changed)()) {
  if (slot == value) return;
  slot = std::move(value);
  (this->*changed)();
}

double LiveTranscriptionManager::now() const { return wallClockSeconds(services_.now); }

void LiveTranscriptionManager::print(const std::string& line) const {
  if (services_.console) services_.console(line);
}

// --- properties -------------------------------------------------------------

void LiveTranscriptionManager::setTranscriber(std::shared_ptr<sp::SpeechTranscriber> transcriber) {
  assign(transcriber_, std::move(transcriber), &LiveTranscriptionManager::transcriberChanged);
}

void LiveTranscriptionManager::setSelectedLanguage(const std::string& language) {
  assign(selectedLanguage_, language, &LiveTranscriptionManager::selectedLanguageChanged);
}

void LiveTranscriptionManager::setRestarting(bool restarting) {
  assign(isRestarting_, restarting, &LiveTranscriptionManager::isRestartingChanged);
}

void LiveTranscriptionManager::setSelectedInputID(std::optional<std::uint32_t> id) {
  assign(selectedInputID_, id, &LiveTranscriptionManager::selectedInputIDChanged);
}

// Both stay true after stopRecording(), which cancels the tasks but leaves them in their
// properties.
bool LiveTranscriptionManager::hasTranscriptionTask() const { return transcriptionTask_ != nullptr; }
bool LiveTranscriptionManager::hasAnalysisTask() const { return analysisTask_ != nullptr; }

// stopRecording() keeps the tap, so the last end time can still be read afterwards; it is zero
// when there is no tap.
sp::MediaTime LiveTranscriptionManager::lastValidEndTime() const {
  return tap_ ? tap_->lastValidEndTime() : sp::MediaTime::zero();
}

// --- lists ------------------------------------------------------------------

void LiveTranscriptionManager::loadAvailableInputs() {
  const audio::InputDeviceList list = services_.inputDevices ? services_.inputDevices() : audio::listInputDevices();
  // A failed listing leaves the previous inputs in place instead of publishing an empty list.
  if (!list.serverReachable || !list.listed) return;
  std::vector<AudioDevice> inputs;
  for (const audio::InputDevice& device : list.devices) {
    if (device.name.empty()) continue;
    inputs.push_back(AudioDevice{device.id, device.name});
  }
  assign(availableInputs_, std::move(inputs), &LiveTranscriptionManager::availableInputsChanged);
  // A selection already made is kept; the system default is taken only when there is none.
  if (selectedInputID_) return;
  const std::optional<std::uint32_t> defaultInput =
      services_.defaultInputDevice ? services_.defaultInputDevice() : audio::defaultInputDeviceId();
  if (defaultInput) setSelectedInputID(defaultInput);
}

void LiveTranscriptionManager::loadAvailableLanguages() {
  // Only dictation locales become entries. The transcriber's locales merely decide which of them
  // get a mark, so a locale known to the transcriber alone is not listed.
  const std::vector<sp::SpeechLocale> transcriberSet =
      services_.transcriberLocales ? services_.transcriberLocales() : sp::SpeechTranscriber::supportedLocales();
  const std::vector<sp::SpeechLocale> dictationList =
      services_.dictationLocales ? services_.dictationLocales() : sp::DictationTranscriber::supportedLocales();
  const std::string displayLocale =
      services_.displayLocale.empty() ? QLocale::system().name().toStdString() : services_.displayLocale;

  // A map keeps the identifiers sorted, which decides the fallback choice below.
  std::map<std::string, std::string> languages;
  for (const sp::SpeechLocale& locale : dictationList) {
    const std::string& identifier = locale.identifier();
    // Without a display name the identifier itself is shown.
    std::string name = locale.displayName(displayLocale).value_or(identifier);
    // Hebrew is named by its own locale like every language, and carries no mark.
    if (identifier.find("he_IL") == std::string::npos &&
        std::find(transcriberSet.begin(), transcriberSet.end(), locale) != transcriberSet.end()) {
      name += "*";
    }
    languages[identifier] = std::move(name);
  }
  assign(availableLanguages_, std::move(languages), &LiveTranscriptionManager::availableLanguagesChanged);
  // An unlisted selection moves to the first identifier in sort order: with "de_DE" and "fr_FR"
  // listed, that is "de_DE". An empty list leaves the selection alone.
  if (!availableLanguages_.empty() && !availableLanguages_.contains(selectedLanguage_)) {
    setSelectedLanguage(availableLanguages_.begin()->first);
  }
}

// --- start ------------------------------------------------------------------

void LiveTranscriptionManager::releaseOldestReservedLocale() {
  // The qualified name is required: unqualified, it would find this member, which takes no
  // arguments.
  sayline::releaseOldestReservedLocale(inventory_, selectedLanguage_, services_.console);
}

// Prefers the speech transcriber for the selected language and uses dictation when the language
// has no supported transcriber locale or when preparing it throws a SpeechError. Refusals appear
// as transcribedText_, as there is no return value to check.
void LiveTranscriptionManager::startRecording() {
  // One set-up at a time and none over a running recording: a second one
  // would tap the input twice.
  if (isStarting_ || isRecording_) return;
  isStarting_ = true;
  // Clears the flag on each way out, early returns and exceptions included; a flag left set would
  // block all later starts.
  struct StartingMark {
    bool& flag;
    ~StartingMark() { flag = false; }
  } mark{isStarting_};
  // Waits for threads set aside earlier, which were asked to stop when they were retired. The
  // tasks of the latest recording are not among them yet unless a failed set-up retired them.
  joinRetiredThreads();

  releaseOldestReservedLocale();
  const bool granted = services_.recordPermission ? services_.recordPermission() : audio::recordPermissionGranted();
  if (!granted) {
    assign(transcribedText_, std::string("Microphone access denied."), &LiveTranscriptionManager::transcribedTextChanged);
    return;
  }
  const sp::SpeechLocale wanted(selectedLanguage_);
  const std::optional<sp::SpeechLocale> locale = sp::SpeechTranscriber::supportedLocale(wanted);
  if (!locale) {
    startDictationFallback();
    return;
  }
  try {
    inventory_.reserve(*locale);
    auto transcriber = std::make_shared<sp::SpeechTranscriber>(*locale, sp::SpeechTranscriber::Preset::progressiveTranscription,
                                                               services_.modelFiles);
    // No request means there is nothing to install, and the set-up goes straight on.
    if (const auto request = inventory_.assetInstallationRequest({transcriber})) {
      assign(isDownloadingAssets_, true, &LiveTranscriptionManager::isDownloadingAssetsChanged);
      assign(transcribedText_, std::string("Downloading language assets..."), &LiveTranscriptionManager::transcribedTextChanged);
      request->downloadAndInstall();
      assign(isDownloadingAssets_, false, &LiveTranscriptionManager::isDownloadingAssetsChanged);
    }
    print("Successfully initialized high-end SpeechTranscriber for " + locale->identifier());
    // An audio engine that cannot be opened or started is reported inside this call and does not
    // lead to the dictation fallback, which would need the same engine.
    startTranscriberSession(std::move(transcriber), true);
    return;
  } catch (const sp::SpeechError& error) {
    // The download may have thrown between setting and clearing the flag, so it is cleared here;
    // assign() emits nothing if it was false already.
    assign(isDownloadingAssets_, false, &LiveTranscriptionManager::isDownloadingAssetsChanged);
    print(std::string("SpeechTranscriber subscription or download failed: ") + error.localizedDescription());
    print("Falling back to DictationTranscriber for system-supported language workflow.");
  }
  startDictationFallback();
}

// The last choice: when no dictation module can be made either, the set-up ends with a message and
// isRecording_ stays false.
void LiveTranscriptionManager::startDictationFallback() {
  auto dictation = makeDictationFallback(selectedLanguage_, services_.modelFiles, services_.console);
  if (!dictation) {
    assign(transcribedText_, std::string("Language not supported on this device."), &LiveTranscriptionManager::transcribedTextChanged);
    return;
  }
  startTranscriberSession(std::move(dictation), false);
}

// Builds one recording in dependent steps: engine, input device, source format, converter, tap,
// results task, engine start, analyzer. isRecording_ turns true only at the very end, so
// stopRecording() ignores a set-up that returned early.
void LiveTranscriptionManager::startTranscriberSession(std::shared_ptr<sp::SpeechModule> module, bool isSpeechTranscriber) {
  assign(transcribedText_, std::string("Listening..."), &LiveTranscriptionManager::transcribedTextChanged);
  auto inputs = sp::AnalyzerInputStream::make();
  // Can run at any stage, so it allows for a missing engine. retireTasks() also cancels the new
  // results task, if there is one, before its queued beginning runs.
  const auto engineFailed = [&](const std::string& description) {
    // Without capture nothing would ever be heard: the set-up ends here,
    // not recording, with nothing left running.
    print("Error starting audio engine: " + description);
    if (engine_) {
      engine_->stop();
      engine_->removeTap();
    }
    inputs->finish();
    tap_.reset();
    retireTasks();
    assign(transcribedText_, std::string(), &LiveTranscriptionManager::transcribedTextChanged);
  };
  try {
    // The engine is created once and reused by later recordings.
    if (!engine_) engine_ = std::make_unique<audio::CaptureEngine>();
  } catch (const audio::AudioError& error) {
    engineFailed(error.what());
    return;
  }
  assign(inputBuilder_, inputs, &LiveTranscriptionManager::inputBuilderChanged);
  // The device is chosen before the format is read, because the converter and the tap are built
  // for the format of the input in use.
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
  auto converter = audio::AudioConverter::make(sourceFormat, targetFormat);
  if (!converter) {
    print("Could not create AVAudioConverter for 16kHz conversion.");
    return;
  }
  print("A0");
  assign(processedConvertedFrames_, std::int64_t{0}, &LiveTranscriptionManager::processedConvertedFramesChanged);
  // The manager outlives its tap (its destructor stops the engine first);
  // a queued call to a destroyed object is dropped by Qt.
  auto tap = std::make_shared<Tap>(inputs, std::move(converter), services_.console, [this] {
    QMetaObject::invokeMethod(this, &LiveTranscriptionManager::lastValidEndTimeChanged, Qt::QueuedConnection);
  });
  // Compared before tap_ is replaced, since lastValidEndTime() reads through that pointer.
  const bool endTimeMoved = lastValidEndTime() != sp::MediaTime::zero();
  tap_ = tap;
  if (endTimeMoved) emit lastValidEndTimeChanged();
  // From here on, a failure still queued from an earlier recording carries a smaller number and no
  // longer matches.
  ++recording_;
  // The callback holds its own reference, so the tap object lives as long as the callback does,
  // even after tap_ is reset.
  const bool installed = engine_->installTap(tapFrames, sourceFormat, tapFrames,
                                             [tap](const audio::PCMBuffer& buffer) { tap->tapBuffer(buffer); });
  if (!installed) {
    print("Could not create AVAudioConverter for 16kHz conversion.");
    tap_.reset();
    return;
  }
  // A lost input is reported on the engine's thread; the recording it ends is this one.
  engine_->setFailureHandler([this, recording = recording_](const audio::AudioError& error) {
    QMetaObject::invokeMethod(
        this, [this, recording, message = std::string(error.what())] { captureFailed(recording, message); },
        Qt::QueuedConnection);
  });

  // Must come before the new tasks take the properties: dropping the last reference to a task
  // whose thread is still joinable would block here.
  retireTasks();
  auto results = std::make_shared<ResultsTask>();
  results->recording = recording_;
  transcriptionTask_ = results;
  emit transcriptionTaskChanged();
  // The task begins once this set-up is done, as a task on the main thread would.
  QMetaObject::invokeMethod(
      this, [this, results, module, isSpeechTranscriber] {
        // Set when the engine failed to start or the recording was stopped before this queued call
        // ran.
        if (results->cancelled) return;
        // The flag and the module's real type must agree. A speech transcriber passed with a false
        // flag matches neither case, and its results are not read.
        const bool transcriber = isSpeechTranscriber && dynamic_cast<sp::SpeechTranscriber*>(module.get()) != nullptr;
        results->isDictation = !transcriber && dynamic_cast<sp::DictationTranscriber*>(module.get()) != nullptr;
        if (!transcriber && !results->isDictation) return;
        consumeResults(results, module);
      },
      Qt::QueuedConnection);

  print("A4");
  try {
    engine_->start();
    print("Audio Engine started successfully!");
  } catch (const audio::AudioError& error) {
    engineFailed(error.what());
    return;
  }
  // Replaces "Listening..." so that the text is empty until the first result arrives.
  assign(transcribedText_, std::string(), &LiveTranscriptionManager::transcribedTextChanged);
  analyzer_ = services_.makeAnalyzer ? services_.makeAnalyzer(module)
                                     : std::make_shared<sp::SpeechAnalyzer>(std::vector{module});
  emit analyzerChanged();
  auto analysis = std::make_shared<AnalysisTask>();
  analysis->recording = recording_;
  analysis->analyzer = analyzer_;
  analysis->input = inputs;
  analysisTask_ = analysis;
  emit analysisTaskChanged();
  runAnalysis(analysis);
  // Last on purpose: from here stopRecording() relies on the engine being there.
  assign(isRecording_, true, &LiveTranscriptionManager::isRecordingChanged);
}

// --- capture ----------------------------------------------------------------

void LiveTranscriptionManager::processTapBuffer(const audio::PCMBuffer& buffer) {
  // The local copy keeps the tap alive until feed() returns. Without a tap the buffer is ignored.
  if (const std::shared_ptr<Tap> tap = tap_) tap->feed(buffer);
}

void LiveTranscriptionManager::processTapBuffer(const audio::PCMBuffer& buffer, double sampleTime) {
  if (const std::shared_ptr<Tap> tap = tap_) tap->feed(buffer, sampleTime);
}

// --- stop -------------------------------------------------------------------

void LiveTranscriptionManager::stopRecording() {
  // Makes a second stop do nothing, and guards the engine_ dereference below, as isRecording_ is
  // set only after an engine has started.
  if (!isRecording_) return;
  // Capture ends before the input stream is finished, so that the tap is not left feeding a closed
  // stream.
  engine_->stop();
  engine_->removeTap();
  print(inputBuilder_ ? "" : "No inputBuilder");
  print(analyzer_ ? "" : "No analyzer");
  print(transcriptionTask_ ? "" : "No transcriptionTask");
  print(analysisTask_ ? "" : "No analysisTask");
  if (inputBuilder_) inputBuilder_->finish();
  // The analyzer of this recording, not whichever a quick restart put in its place.
  QMetaObject::invokeMethod(this, [this, analyzer = analyzer_] { cancelAnalyzer(analyzer); }, Qt::QueuedConnection);
  // The flag drops results that are already queued for the main thread, which a stop request to
  // the reader could not recall. Neither thread is joined here, so stopping does not wait for the
  // recognizer.
  if (transcriptionTask_) {
    transcriptionTask_->cancelled = true;
    transcriptionTask_->reader.request_stop();
  }
  if (analysisTask_) analysisTask_->thread.request_stop();
  assign(isRecording_, false, &LiveTranscriptionManager::isRecordingChanged);
}

void LiveTranscriptionManager::captureFailed(std::uint64_t recording, const std::string& message) {
  // A failure queued by recording 3 that arrives while recording 4 runs is dropped, as is one that
  // arrives after the recording was stopped.
  if (recording != recording_ || !isRecording_) return;
  print(message);
  stopRecording();
}

void LiveTranscriptionManager::cancelAnalyzer(const std::shared_ptr<sp::SpeechAnalyzer>& analyzer) {
  if (analyzer) analyzer->cancelAndFinishNow();
}

// Moves the threads of the last recording's tasks aside, to be joined at the
// next start; the tasks stay in their properties until replaced.
void LiveTranscriptionManager::retireTasks() {
  // Only the thread leaves the task. A reader that never began or was moved out before is not
  // joinable, so calling this twice adds nothing twice.
  if (transcriptionTask_) {
    transcriptionTask_->cancelled = true;
    transcriptionTask_->reader.request_stop();
    if (transcriptionTask_->reader.joinable()) retiredThreads_.push_back(std::move(transcriptionTask_->reader));
  }
  // The stream is finished and the analyzer cancelled before the thread is set aside, so that the
  // later join has an end to wait for.
  if (analysisTask_ && analysisTask_->thread.joinable()) {
    analysisTask_->input->finish();
    analysisTask_->analyzer->cancelAndFinishNow();
    retiredThreads_.push_back(std::move(analysisTask_->thread));
  }
}

void LiveTranscriptionManager::joinRetiredThreads() { joinThreads(retiredThreads_); }

// --- results ----------------------------------------------------------------

void LiveTranscriptionManager::consumeResults(const std::shared_ptr<ResultsTask>& task, std::shared_ptr<sp::SpeechModule> module) {
  print("A2");
  // A restart continues the earlier text: "One." becomes "One. " and new segments follow it. An
  // ordinary start clears the history.
  if (isRestarting_) {
    assign(finalizedTextHistory_, finalizedTextHistory_ + " ", &LiveTranscriptionManager::finalizedTextHistoryChanged);
  } else {
    assign(finalizedTextHistory_, std::string(), &LiveTranscriptionManager::finalizedTextHistoryChanged);
  }
  // Pauses are measured from this moment, so the first segment has a reference time too.
  task->pause = DictationPause(now());
  print("A3");
  if (task->isDictation) print("Processing via DictationTranscriber");
  task->reader = startResultsThread(
      link_, module->results(),
      [link = link_, this, task](sp::SpeechTranscriptionResult result) {
        // Taken in on the main thread, while this model is there.
        link->post([this, task, result = std::move(result)](QObject&) {
          // Checked again on the main thread, because the recording may have been stopped after
          // this result was posted.
          if (task->cancelled) return;
          if (task->isDictation) {
            consumeDictationResult(*task, result);
          } else {
            consumeTranscriberResult(result);
          }
        });
      },
      [this, task](const sp::SpeechError& error) {
        if (!task->cancelled) print(std::string("Transcription stream threw an error: ") + error.what());
      });
}

// A partial result is shown behind the history but not stored, so the next one replaces it. With
// the history "Good ", the partials "mor" and "morning" show "Good mor" and "Good morning"; only a
// final "morning" makes "Good morning" the history.
void LiveTranscriptionManager::consumeTranscriberResult(const sp::SpeechTranscriptionResult& result) {
  if (result.isFinal) {
    assign(finalizedTextHistory_, finalizedTextHistory_ + result.text, &LiveTranscriptionManager::finalizedTextHistoryChanged);
    assign(transcribedText_, finalizedTextHistory_, &LiveTranscriptionManager::transcribedTextChanged);
    return;
  }
  assign(transcribedText_, finalizedTextHistory_ + result.text, &LiveTranscriptionManager::transcribedTextChanged);
}

void LiveTranscriptionManager::consumeDictationResult(ResultsTask& task, const sp::SpeechTranscriptionResult& result) {
  const std::string text = platform::text::trimmingWhitespaceAndNewlines(result.text);
  // A blank result changes neither the text nor the pause timing.
  if (text.empty()) return;
  const double current = now();
  if (result.isFinal) {
    // The pause before this segment is asked for ahead of resultHandled(), which is then told that
    // this result has been dealt with.
    const std::string segment = sp::punctuateSegment(text, selectedLanguage_, task.pause.before(current));
    assign(finalizedTextHistory_, finalizedTextHistory_ + segment, &LiveTranscriptionManager::finalizedTextHistoryChanged);
    assign(transcribedText_, finalizedTextHistory_, &LiveTranscriptionManager::transcribedTextChanged);
    task.pause.resultHandled(now());
    return;
  }
  // Partial text is shown without added punctuation, which is applied only to final segments.
  assign(transcribedText_, finalizedTextHistory_ + text, &LiveTranscriptionManager::transcribedTextChanged);
  task.pause.resultHandled(current);
}

// --- analysis ---------------------------------------------------------------

void LiveTranscriptionManager::runAnalysis(const std::shared_ptr<AnalysisTask>& task) {
  // The callback carries the recording number by value, so the error is judged by the session that
  // raised it even if recording_ has moved on.
  task->thread = startAnalysisThread(
      link_, task->analyzer, task->input,
      [this, recording = task->recording](const std::optional<sp::SpeechError>& speechError,
                                          const std::string& description) {
        handleAnalysisError(recording, speechError, description);
      });
}

// The error is printed whichever recording it came from. For the current one stopRecording()
// follows, and does nothing if that recording has already ended.
void LiveTranscriptionManager::handleAnalysisError(std::uint64_t recording, const std::optional<sp::SpeechError>& speechError,
                                                   const std::string& description) {
  printAnalysisError(speechError, description, services_.console);
  // An error of an earlier recording must not stop the one running now.
  if (recording == recording_) stopRecording();
}

}  // namespace sayline
