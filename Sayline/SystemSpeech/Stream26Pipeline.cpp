#include "Sayline/SystemSpeech/Stream26Pipeline.h"

#include <QMetaObject>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include <pthread.h>

#include "Platform/Audio/AudioError.h"
#include "Platform/Audio/RecordPermission.h"
#include "Platform/Speech/DictationTranscriber.h"
#include "Platform/Speech/PauseBasedPunctuation.h"
#include "Platform/Speech/SpeechLocale.h"
#include "Platform/Speech/SpeechTranscriber.h"
#include "Platform/Text/TextTransforms.h"

namespace sayline {

namespace sp = platform::speech;
namespace audio = platform::audio;

namespace {

constexpr std::uint32_t tapFrames = 4096;
constexpr double transcriberThrottleSeconds = 0.2;
constexpr double dictationThrottleSeconds = 0.1;
const char* const noAudioInput = "No Audio Input";
const char* const selectedDeviceError =
    "There was an error with the selected audio device. Go to the previous page and choose a different input, or "
    "restart and try again.";

// A double as the console has always shown it: "48000.0", "0.256".
std::string decimal(double value) {
  char text[64];
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
  }
  const auto written = std::to_chars(text, text + sizeof text, value);
  return std::string(text, written.ptr);
}

std::int16_t toSample(float value) {
  const float clamped = std::clamp(value, -1.0f, 1.0f);
  return static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
}

}  // namespace

struct Stream26Pipeline::Tap {
  std::mutex mutex;
  std::shared_ptr<sp::AnalyzerInputStream> builder;
  sp::MediaTime lastValidEndTime = sp::MediaTime::zero();
  std::int64_t processedConvertedFrames = 0;
  std::unique_ptr<audio::AudioConverter> converter;
  std::int64_t capturedFrames = 0;  // device frames so far: the next buffer's sample time
};

struct Stream26Pipeline::ResultsTask {
  std::uint64_t recording = 0;
  bool cancelled = false;
  bool isDictation = false;
  std::string history;
  std::string language;
  double lastResultTime = 0;
};

Stream26Pipeline::Stream26Pipeline(Stream26PipelineHost& host, Services services, QObject* parent)
    : QObject(parent), host_(host), services_(std::move(services)), inventory_(services_.reservationsFile) {
  lastUpdateTime_ = now();
}

Stream26Pipeline::~Stream26Pipeline() {
  teardown(false);
  joinRetiredThreads();
}

double Stream26Pipeline::now() const {
  if (services_.now) return services_.now();
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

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
  if (!tap_) return sp::MediaTime::zero();
  std::lock_guard lock(tap_->mutex);
  return tap_->lastValidEndTime;
}

// --- input device -----------------------------------------------------------

void Stream26Pipeline::setUpAudioInput() {
  const bool granted = services_.recordPermission ? services_.recordPermission() : audio::recordPermissionGranted();
  if (!granted) {
    host_.showToast(
        "Microphone access was not granted. Go to your Device settings and grant access, or reinstall the app and "
        "make sure.");
    print("Microphone access was not granted.");
    return;
  }
  const std::string saved = host_.selectedAudioInput();
  print(saved);
  const audio::InputDeviceList list = services_.inputDevices ? services_.inputDevices() : audio::listInputDevices();
  if (list.devices.empty()) {
    host_.showToast("No audio input devices found.");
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
  std::vector<sp::SpeechLocale> reserved;
  try {
    reserved = inventory_.reservedLocales();
  } catch (const sp::SpeechError& error) {
    print(error.what());
  }
  const sp::SpeechLocale wanted(host_.selectedInputLanguage());
  const bool isAlreadyReserved = std::find(reserved.begin(), reserved.end(), wanted) != reserved.end();
  print("isAlreadyReserved");
  print(isAlreadyReserved ? "true" : "false");
  if (isAlreadyReserved || reserved.size() < sp::AssetInventory::maximumReservedLocales) return;
  try {
    inventory_.release(reserved.front());
  } catch (const sp::SpeechError& error) {
    print(error.what());
  }
  print("Successfully removed locale asset: " + reserved.front().identifier());
}

void Stream26Pipeline::startRecording() {
  // Starts are serialised: one set-up at a time, none over a running recording.
  if (isStarting_ || isRecording_) return;
  isStarting_ = true;
  struct StartingMark {
    bool& flag;
    ~StartingMark() { flag = false; }
  } mark{isStarting_};
  joinRetiredThreads();

  releaseOldestReservedLocale();
  const bool granted = services_.recordPermission ? services_.recordPermission() : audio::recordPermissionGranted();
  if (!granted) {
    setTranscribedText("Microphone access denied.");
    return;
  }
  const sp::SpeechLocale wanted(host_.selectedInputLanguage());
  const std::optional<sp::SpeechLocale> locale = sp::SpeechTranscriber::supportedLocale(wanted);
  if (!locale) {
    startDictationFallback();
    return;
  }
  bool reservedHere = false;
  try {
    reservedHere = inventory_.reserve(*locale);
    auto transcriber = std::make_shared<sp::SpeechTranscriber>(
        *locale, sp::SpeechTranscriber::Preset::progressiveTranscription, services_.modelFiles);
    if (const auto request = inventory_.assetInstallationRequest({transcriber})) {
      isDownloadingAssets_ = true;
      setTranscribedText("Downloading language assets...");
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
    // The transcriber will not use the locale: give back what was reserved for it.
    if (reservedHere) {
      try {
        inventory_.release(*locale);
      } catch (const sp::SpeechError& releaseError) {
        print(releaseError.what());
      }
    }
  }
  startDictationFallback();
}

void Stream26Pipeline::startDictationFallback() {
  const sp::SpeechLocale wanted(host_.selectedInputLanguage());
  const auto language = wanted.languageCode();
  const auto supported = sp::DictationTranscriber::supportedLocales();
  const bool found = std::any_of(supported.begin(), supported.end(),
                                 [&](const sp::SpeechLocale& locale) { return locale.languageCode() == language; });
  if (!found) {
    setTranscribedText("Language not supported on this device.");
    return;
  }
  using Dictation = sp::DictationTranscriber;
  auto dictation = std::make_shared<Dictation>(
      wanted, std::set{Dictation::ContentHint::atypicalSpeech, Dictation::ContentHint::farField},
      std::set{Dictation::TranscriptionOption::punctuation, Dictation::TranscriptionOption::etiquetteReplacements},
      std::set{Dictation::ReportingOption::alternativeTranscriptions, Dictation::ReportingOption::frequentFinalization,
               Dictation::ReportingOption::volatileResults},
      std::set{Dictation::AttributeOption::transcriptionConfidence, Dictation::AttributeOption::audioTimeRange},
      services_.modelFiles);
  print("Successfully initialized DictationTranscriber fallback for " + wanted.identifier());
  startTranscriberSession(std::move(dictation), false);
}

void Stream26Pipeline::startTranscriberSession(std::shared_ptr<sp::SpeechModule> module, bool isSpeechTranscriber) {
  setTranscribedText("Listening...");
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
    teardown(false);
    endListening();
    host_.showToast("Error starting audio engine: " + description);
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
    print("-A1");
    const int status = engine_->setInputDevice(*selectedInputID_);
    if (status != 0) print("Warning: Could not set input device (Error " + std::to_string(status) + ")");
    engine_->stop();
    engine_->removeTap();
  }
  audio::AudioFormat sourceFormat;
  try {
    sourceFormat = engine_->inputFormat();
  } catch (const audio::AudioError& error) {
    engineFailed(error.what());
    return;
  }
  print("Recording format sample rate: " + decimal(sourceFormat.sampleRate) + "Hz");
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
  auto tap = std::make_shared<Tap>();
  tap->builder = inputs;
  tap->converter = std::move(converter);
  tap_ = tap;
  ++recording_;
  const bool installed = engine_->installTap(tapFrames, sourceFormat, tapFrames, [this, tap](const audio::PCMBuffer& buffer) {
    std::lock_guard lock(tap->mutex);
    const double sampleTime = static_cast<double>(tap->capturedFrames);
    tap->capturedFrames += buffer.frameLength();
    processTapBuffer(buffer, sampleTime, tap->converter->inputFormat().sampleRate, *tap->converter, *tap);
  });
  if (!installed) {
    print("Could not create AVAudioConverter for 16kHz conversion.");
    tap_.reset();
    endListening();
    return;
  }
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
  const std::shared_ptr<Tap> tap = tap_;
  if (!tap) return;
  double sampleTime = 0;
  {
    std::lock_guard lock(tap->mutex);
    sampleTime = static_cast<double>(tap->capturedFrames);
  }
  feedCapturedBuffer(buffer, sampleTime);
}

void Stream26Pipeline::feedCapturedBuffer(const audio::PCMBuffer& buffer, double deviceSampleTime) {
  const std::shared_ptr<Tap> tap = tap_;
  if (!tap) return;
  std::lock_guard lock(tap->mutex);
  if (!tap->converter || buffer.format() != tap->converter->inputFormat()) return;
  tap->capturedFrames = static_cast<std::int64_t>(deviceSampleTime) + buffer.frameLength();
  processTapBuffer(buffer, deviceSampleTime, tap->converter->inputFormat().sampleRate, *tap->converter, *tap);
}

// REQUIRES: tap.mutex held.
void Stream26Pipeline::processTapBuffer(const audio::PCMBuffer& buffer, double sampleTime, double sampleRate,
                                        audio::AudioConverter& converter, Tap& tap) {
  const double sourceRate = converter.inputFormat().sampleRate;
  const auto capacity = static_cast<std::uint32_t>(static_cast<double>(buffer.frameLength()) * 16000.0 / sourceRate);
  auto output = audio::PCMBuffer::make(converter.outputFormat(), capacity);
  if (!output) return;
  try {
    converter.convert(buffer, *output);
  } catch (const audio::AudioError&) {
    return;
  }
  if (output->frameLength() == 0) return;
  sp::MediaTime start = sp::MediaTime::fromSeconds(sampleTime / sampleRate, sp::MediaTime::sampleTimescale);
  if (start < tap.lastValidEndTime) {
    print("⚠️ CoreAudio Glitch Intercepted!");
    print("   -> Previous buffer ended at: " + decimal(tap.lastValidEndTime.seconds()) + "s");
    print("   -> Hardware reported new start at: " + decimal(start.seconds()) + "s");
    print("   -> Overlap amount: " + decimal((tap.lastValidEndTime - start).seconds()) + "s");
    start = tap.lastValidEndTime;
  }
  if (tap.builder) {
    sp::AnalyzerInput input;
    input.buffer.resize(output->frameLength());
    const float* samples = output->channelData(0);
    std::transform(samples, samples + output->frameLength(), input.buffer.begin(), toSample);
    input.bufferStartTime = start;
    tap.builder->yield(std::move(input));
  }
  tap.lastValidEndTime = start + sp::MediaTime(output->frameLength(), sp::MediaTime::sampleTimescale);
}

// --- stop -------------------------------------------------------------------

void Stream26Pipeline::stopRecording() {
  if (!isRecording_) return;
  teardown(true);
}

void Stream26Pipeline::restartRecording() {
  if (isRecording_) {
    isRestarting_ = true;
    stopRecording();
  }
  startRecording();
}

void Stream26Pipeline::teardown(bool printing) {
  if (engine_ && (isRecording_ || tap_)) {
    engine_->stop();
    engine_->removeTap();
  }
  if (printing) {
    print(inputBuilder_ ? "" : "No inputBuilder");
    print(analyzer_ ? "" : "No analyzer");
    print(transcriptionThread_.joinable() ? "" : "No transcriptionTask");
    print(analysisThread_.joinable() ? "" : "No analysisTask");
  }
  if (inputBuilder_) inputBuilder_->finish();
  inputBuilder_.reset();
  if (tap_) {
    std::lock_guard lock(tap_->mutex);
    tap_->builder.reset();
  }
  if (analyzer_) analyzer_->cancelAndFinishNow();
  if (resultsTask_) resultsTask_->cancelled = true;
  resultsTask_.reset();
  if (transcriptionThread_.joinable()) {
    transcriptionThread_.request_stop();
    retiredThreads_.push_back(std::move(transcriptionThread_));
  }
  if (analysisThread_.joinable()) retiredThreads_.push_back(std::move(analysisThread_));
  analyzer_.reset();
  const bool wasRecording = isRecording_;
  isRecording_ = false;
  if (wasRecording) changed();
}

void Stream26Pipeline::joinRetiredThreads() {
  for (std::jthread& thread : retiredThreads_) {
    thread.request_stop();
    if (thread.joinable()) thread.join();
  }
  retiredThreads_.clear();
}

// --- results ----------------------------------------------------------------

void Stream26Pipeline::startResultsTask(std::shared_ptr<sp::SpeechModule> module, bool isSpeechTranscriber) {
  if (isRestarting_) {
    // A restart or swap continues the same transcript.
    finalizedTextHistory_ += " ";
    isRestarting_ = false;
  } else {
    finalizedTextHistory_.clear();
  }
  auto task = std::make_shared<ResultsTask>();
  task->recording = recording_;
  task->history = finalizedTextHistory_;
  task->lastResultTime = now();
  task->language = host_.selectedInputLanguage();
  const bool transcriber = isSpeechTranscriber && dynamic_cast<sp::SpeechTranscriber*>(module.get()) != nullptr;
  task->isDictation = !transcriber && dynamic_cast<sp::DictationTranscriber*>(module.get()) != nullptr;
  resultsTask_ = task;
  changed();
  if (!transcriber && !task->isDictation) return;
  transcriptionThread_ = std::jthread([this, task, results = module->results()](std::stop_token stop) {
    pthread_setname_np(pthread_self(), "speech-results");
    try {
      while (auto result = results->next(stop)) {
        QMetaObject::invokeMethod(
            this, [this, task, result = std::move(*result)]() mutable { consumeResult(task, std::move(result)); },
            Qt::QueuedConnection);
      }
    } catch (const sp::SpeechError& error) {
      QMetaObject::invokeMethod(this, [this, task, error] { resultsFailed(task, error); }, Qt::QueuedConnection);
    }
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
    task.history += result.text;
    finalizedTextHistory_ = task.history;
    transcribedText_ = task.history;
    changed();
    return;
  }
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
    task.history += sp::punctuateSegment(text, task.language, current - task.lastResultTime);
    finalizedTextHistory_ = task.history;
    transcribedText_ = task.history;
    changed();
    task.lastResultTime = now();
    return;
  }
  const double reading = now();
  if (reading - lastUpdateTime_ > dictationThrottleSeconds) {
    lastUpdateTime_ = reading;
    transcribedText_ = task.history + text;
    changed();
  } else {
    print("THROTTLED");
  }
  task.lastResultTime = current;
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
  analysisThread_ = std::jthread([this, analyzer = analyzer_, inputs = inputBuilder_, recording = recording_] {
    pthread_setname_np(pthread_self(), "speech-analysis");
    try {
      const std::optional<sp::MediaTime> last = analyzer->analyzeSequence(*inputs);
      if (last) {
        analyzer->finalizeAndFinish(*last);
      } else {
        analyzer->cancelAndFinishNow();
      }
    } catch (const sp::SpeechError& error) {
      QMetaObject::invokeMethod(
          this, [this, recording, error] { handleAnalysisError(recording, error, error.what()); }, Qt::QueuedConnection);
    } catch (const std::exception& error) {
      QMetaObject::invokeMethod(
          this, [this, recording, description = std::string(error.what())] {
            handleAnalysisError(recording, std::nullopt, description);
          },
          Qt::QueuedConnection);
    }
  });
}

void Stream26Pipeline::handleAnalysisError(std::uint64_t recording, const std::optional<sp::SpeechError>& speechError,
                                           const std::string& description) {
  if (!speechError) {
    print("Analysis failed: " + description);
  } else {
    switch (speechError->errorCode()) {
      case 2: print("audioReadFailed"); break;
      case 1: print("internalServiceError"); break;
      case 8: print("malformedSupplementalModel"); break;
      case 13: print("missingParameter"); break;
      case 7: print("undefinedTemplateClassName"); break;
      default:
        print(std::to_string(speechError->errorCode()));
        print("{}");  // no user info is carried
        print(std::to_string(speechError->errorCode()));
        print("{}");
        print(description);
        host_.showToast("Try to quit the app and come back again. Error: " + description);
        break;
    }
  }
  // An error of an earlier recording must not stop the one running now.
  if (recording == recording_) stopRecording();
}

}  // namespace sayline
