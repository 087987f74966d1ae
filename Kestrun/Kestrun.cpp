/*
 * Ties the parts of a speech recognizer together: it finds or downloads a model folder, loads the
 * models and tokenizer from it, and runs transcription and language detection on samples or files.
 * File calls decode audio and pass samples to transcribe, which either runs one task or cuts long
 * audio into chunks that worker threads take in turn. Models load on first use, so transcription
 * works without an earlier explicit load as long as a model folder is set. Settings, timings,
 * state and progress are shared between threads under one mutex that is held for short accesses,
 * while a second mutex covers a whole on-demand load.
 */
#include "Kestrun/Kestrun.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <thread>

#include "Kestrun/Audio/AudioChunking.h"
#include "Kestrun/Audio/VoiceActivityDetector.h"
#include "Kestrun/Decoding/LogitsFiltering.h"
#include "Kestrun/Decoding/SegmentSeeking.h"
#include "Kestrun/Decoding/TextDecoding.h"
#include "Kestrun/Models/AudioEncoding.h"
#include "Kestrun/Models/FeatureExtracting.h"
#include "Kestrun/Models/ModelRepository.h"
#include "Kestrun/Transcription/TranscribeTaskProgress.h"
#include "Kestrun/Models/AudioEncoder.h"
#include "Kestrun/Audio/AudioProcessor.h"
#include "Kestrun/Core/CancellationError.h"
#include "Kestrun/Core/Constants.h"
#include "Kestrun/Decoding/CompressionRatio.h"
#include "Kestrun/Models/FeatureExtractor.h"
#include "Kestrun/Decoding/GreedyTokenSampler.h"
#include "Kestrun/Models/FolderMoves.h"
#include "Kestrun/Models/ModelUtilities.h"
#include "Kestrun/Core/ProcessInfo.h"
#include "Kestrun/Decoding/SegmentSeeker.h"
#include "Kestrun/Models/TextDecoder.h"
#include "Kestrun/Core/TaskCancellation.h"
#include "Kestrun/Models/TextDecoderContextPrefill.h"
#include "Kestrun/Transcription/TranscribeTask.h"
#include "Kestrun/Audio/VADAudioChunker.h"
#include "Kestrun/Audio/EnergyVAD.h"
#include "Platform/System/System.h"
#include "Kestrun/Core/WhisperError.h"
#include "Kestrun/Text/WhisperTokenizerWrapper.h"

namespace kestrun {
namespace fs = std::filesystem;
namespace {

using Clock = std::chrono::steady_clock;

// Measured on the steady clock, so a change of the system time during a load cannot give a
// negative or jumping duration.
double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

std::string twoDecimals(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

// The logits width that marks an English-only decoder. loadModels treats a decoder of another
// width as multilingual, which in turn decides whether detectLanguage is allowed.
constexpr int englishOnlyVocabularySize = 51864;

}  // namespace

// Only puts the parts in place; setUp resolves the folder and loads. Parts absent from the config
// get the standard implementation, except the voice activity detector, which stays null until
// transcribeInChunks needs one and makes its own.
Kestrun::Kestrun(const KestrunConfig& config)
    : modelCompute_(config.computeOptions.value_or(ModelComputeOptions())),
      audioProcessor_(config.audioProcessor ? config.audioProcessor : std::make_shared<AudioProcessor>()),
      featureExtractor_(config.featureExtractor ? config.featureExtractor : std::make_shared<FeatureExtractor>()),
      audioEncoder_(config.audioEncoder ? config.audioEncoder : std::make_shared<AudioEncoder>()),
      textDecoder_(config.textDecoder ? config.textDecoder : std::make_shared<TextDecoder>()),
      logitsFilters_(config.logitsFilters.value_or(std::vector<std::shared_ptr<LogitsFiltering>>{})),
      segmentSeeker_(config.segmentSeeker ? config.segmentSeeker : std::make_shared<SegmentSeeker>()),
      voiceActivityDetector_(config.voiceActivityDetector),
      progress_(std::make_shared<TranscribeTaskProgress>()),
      tokenizerFolder_(config.tokenizerFolder),
      useBackgroundDownloadSession_(config.useBackgroundDownloadSession),
      modelEndpoint_(config.modelEndpoint.value_or(std::string(ModelRepository::defaultEndpoint))) {
  // The level belongs to the shared logger, not to this object, so constructing another instance
  // changes it for both.
  Logging::shared().setLogLevel(config.verbose ? config.logLevel : Logging::LogLevel::none);
}

Kestrun::~Kestrun() {
  // An exception that left a destructor would end the program through std::terminate, so a failing
  // stopRecording is swallowed.
  try {
    if (audioProcessor_) audioProcessor_->stopRecording();
  } catch (...) {
    // Teardown goes on; the processor's own destructor ends capture too.
  }
}

// The order matters: the folder has to be known before the two model passes, and prewarming comes
// before the real load so that its time can be added to the load's total. An explicit load setting
// wins; without one, loading happens only when the config names a model folder.
void Kestrun::setUp(const KestrunConfig& config) {
  resolveModelFolder(config.model, config.downloadBase, config.modelRepo, config.modelFolder, config.download);
  if (config.prewarm.value_or(false)) {
    Logging::info("Prewarming models...");
    prewarmModels();
  }
  // A folder that was only downloaded here does not ask for a load.
  if (config.load.value_or(config.modelFolder.has_value())) {
    Logging::info("Loading models...");
    loadModels(false);
  }
}

// --- State ---

#define KESTRUN_PROPERTY(Type, getter, setter, field)  \
  Type Kestrun::getter() const {                       \
    std::lock_guard lock(mutex_);                      \
    return field;                                      \
  }                                                    \
  void Kestrun::setter(Type value) {                   \
    std::lock_guard lock(mutex_);                      \
    field = std::move(value);                          \
  }

// Getters return a copy made under the lock, so a caller holding a shared_ptr keeps its part alive
// even if a setter replaces it meanwhile. The lock covers one access only: reading a value,
// changing it and setting it back are separate steps that another thread can come between.
KESTRUN_PROPERTY(ModelVariant, modelVariant, setModelVariant, modelVariant_)
KESTRUN_PROPERTY(ModelComputeOptions, modelCompute, setModelCompute, modelCompute_)
KESTRUN_PROPERTY(std::shared_ptr<const WhisperTokenizer>, tokenizer, setTokenizer, tokenizer_)
KESTRUN_PROPERTY(std::shared_ptr<AudioProcessing>, audioProcessor, setAudioProcessor, audioProcessor_)
KESTRUN_PROPERTY(std::shared_ptr<FeatureExtracting>, featureExtractor, setFeatureExtractor, featureExtractor_)
KESTRUN_PROPERTY(std::shared_ptr<AudioEncoding>, audioEncoder, setAudioEncoder, audioEncoder_)
KESTRUN_PROPERTY(std::shared_ptr<TextDecoding>, textDecoder, setTextDecoder, textDecoder_)
KESTRUN_PROPERTY(std::vector<std::shared_ptr<LogitsFiltering>>, logitsFilters, setLogitsFilters, logitsFilters_)
KESTRUN_PROPERTY(std::shared_ptr<SegmentSeeking>, segmentSeeker, setSegmentSeeker, segmentSeeker_)
KESTRUN_PROPERTY(std::shared_ptr<VoiceActivityDetector>, voiceActivityDetector, setVoiceActivityDetector, voiceActivityDetector_)
KESTRUN_PROPERTY(std::shared_ptr<TranscribeTaskProgress>, progress, setProgress, progress_)
KESTRUN_PROPERTY(std::optional<fs::path>, modelFolder, setModelFolder, modelFolder_)
KESTRUN_PROPERTY(std::optional<fs::path>, tokenizerFolder, setTokenizerFolder, tokenizerFolder_)
KESTRUN_PROPERTY(bool, useBackgroundDownloadSession, setUseBackgroundDownloadSession, useBackgroundDownloadSession_)
KESTRUN_PROPERTY(SegmentDiscoveryCallback, segmentDiscoveryCallback, setSegmentDiscoveryCallback, segmentDiscoveryCallback_)
KESTRUN_PROPERTY(ModelStateCallback, modelStateCallback, setModelStateCallback, modelStateCallback_)
KESTRUN_PROPERTY(TranscriptionStateCallback, transcriptionStateCallback, setTranscriptionStateCallback,
                 transcriptionStateCallback_)
KESTRUN_PROPERTY(std::string, modelEndpoint, setModelEndpoint, modelEndpoint_)

#undef KESTRUN_PROPERTY

TranscriptionTimings Kestrun::currentTimings() const {
  std::lock_guard lock(mutex_);
  return currentTimings_;
}

void Kestrun::setCurrentTimings(const TranscriptionTimings& timings) {
  std::lock_guard lock(mutex_);
  currentTimings_ = timings;
}

ModelState Kestrun::modelState() const {
  std::lock_guard lock(mutex_);
  return modelState_;
}

// The old state and the callback are read under the same lock as the write, so the reported pair
// belongs to this very change. The callback also runs when both states are equal.
void Kestrun::setModelState(ModelState state) {
  ModelState old;
  ModelStateCallback callback;
  {
    std::lock_guard lock(mutex_);
    old = modelState_;
    modelState_ = state;
    callback = modelStateCallback_;
  }
  // Called outside the lock so the callback may read the facade.
  if (callback) callback(old, state);
}

// --- Models ---

void Kestrun::resolveModelFolder(const std::optional<std::string>& model, const std::optional<fs::path>& downloadBase,
                                 const std::optional<std::string>& modelRepo, const std::optional<std::string>& folder,
                                 bool download) {
  // A given folder wins over the download and is taken as it is; whether it holds models is found
  // out by loadModels.
  if (folder) {
    setModelFolder(fs::path(*folder));
    return;
  }
  // The folder then stays as it was. If it was never set, the next loadModels fails with
  // modelsUnavailable.
  if (!download) return;
  const std::string repo = modelRepo.value_or(std::string(ModelRepository::defaultRepo));
  const std::string endpoint = modelEndpoint();
  try {
    // The support config is fetched even when a model is named, so a failed fetch ends the call in
    // both cases. With no name given, the default listed for this hardware is downloaded.
    const auto support = fetchSupportConfig(repo, downloadBase, endpoint).modelSupport(ProcessInfo::hwModel());
    const std::string modelId = model.value_or(support.defaultModel);
    setModelFolder(Kestrun::download(modelId, downloadBase, useBackgroundDownloadSession(), repo, {}, endpoint));
  } catch (const CancellationError&) {
    // Cancellation passes through unchanged, so the caller can tell it from a model that could not
    // be found.
    throw;
  } catch (const WhisperError& error) {
    throw WhisperError::modelNotFound(error.message());
  } catch (const std::exception& error) {
    throw WhisperError::modelNotFound(error.what());
  }
}

// Runs the same path as a load but stops before the tokenizer. The state ends as prewarmed rather
// than loaded, so loadModelsIfNeeded still does a full load afterwards.
void Kestrun::prewarmModels() { loadModels(true); }

// Checks that the required files exist, then loads the feature extractor, the optional prefill
// data, the decoder and the encoder, and, unless prewarming, works out the variant and loads its
// tokenizer. On failure the models are dropped, the state becomes unloaded and the error is
// rethrown. It does not take loadMutex_ itself; loadModelsIfNeeded does that around the call.
void Kestrun::loadModels(bool prewarmMode) {
  setModelState(prewarmMode ? ModelState::prewarming : ModelState::loading);
  const auto start = Clock::now();
  try {
    const auto folder = modelFolder();
    if (!folder) throw WhisperError::modelsUnavailable("Model folder is not set.");
    Logging::debug("Loading models from " + folder->string() + " with prewarmMode: " + (prewarmMode ? "true" : "false"));
    // An update killed while the folder was set aside left it there.
    std::string notPutBack;
    // A failed restore is only noted here. The check of the required files below then throws, with
    // this reason added to its message.
    if (std::error_code missing; !fs::exists(*folder, missing)) {
      try {
        restoreSetAside(*folder);
      } catch (const fs::filesystem_error& error) {
        notPutBack = "Cannot put back the model folder " + folder->string() + ": " + error.what();
        Logging::error(notPutBack);
      }
    }

    const auto melURL = detectModelURL(*folder, "MelSpectrogram");
    const auto encoderURL = detectModelURL(*folder, "AudioEncoder");
    const auto decoderURL = detectModelURL(*folder, "TextDecoder");
    const auto prefillURL = detectModelURL(*folder, "TextDecoderContextPrefill");
    // The prefill model is left out of this list because decoding works without it. Checking
    // before any load means that a missing decoder is reported before time is spent on the
    // extractor.
    for (const auto& url : {melURL, encoderURL, decoderURL}) {
      std::error_code error;
      // With an error_code, a path that cannot be examined counts as missing instead of throwing a
      // filesystem_error.
      if (fs::exists(url, error)) continue;
      // Why the file is missing, when the folder could not be put back.
      const auto notFound = WhisperError::modelFileNotFound(url.string());
      if (notPutBack.empty()) throw notFound;
      throw WhisperError::modelsUnavailable(notFound.message() + ". " + notPutBack);
    }

    // The parts are fetched once and used for the rest of the load, so a setter called meanwhile
    // cannot mix two decoders or encoders within it.
    const auto compute = modelCompute();
    const auto extractor = featureExtractor();
    const auto decoder = textDecoder();
    const auto encoder = audioEncoder();

    // A custom extractor that is not a WhisperMLModel has no file to load and is used as it is.
    // loadTimed below treats the decoder and encoder the same way.
    if (auto* holder = dynamic_cast<WhisperMLModel*>(extractor.get())) {
      Logging::debug("Loading feature extractor");
      holder->loadModel(melURL, compute.melCompute, prewarmMode);
      Logging::debug("Loaded feature extractor");
    }

    std::error_code prefillError;
    if (fs::exists(prefillURL, prefillError)) {
      Logging::debug("Loading text decoder prefill data");
      decoder->setPrefillData(std::make_shared<TextDecoderContextPrefill>());
      try {
        // Read back from the decoder rather than kept from the line above, so a decoder that
        // reports no prefill data skips the load.
        if (const auto prefill = decoder->prefillData()) prefill->loadModel(prefillURL, compute.prefillCompute, prewarmMode);
        Logging::debug("Loaded text decoder prefill data");
      } catch (const CancellationError&) {
        // A cancelled prefill load has to end the whole load, while other failures here only cost
        // the prefill model.
        throw;
      } catch (const std::exception& error) {
        // The prefill model only saves work: decoding without it gives the
        // same text, so a package this runtime cannot load is left out.
        decoder->setPrefillData(nullptr);
        reportUnusablePrefill(prefillURL, error.what());
      }
    }

    // Starts from the stored timings, so that the figures of an earlier prewarm survive and can
    // enter the total below.
    auto timings = currentTimings();
    // Loads one model holder and records its time as a load or, when
    // prewarming, as a specialization.
    const auto loadTimed = [&](auto* component, const fs::path& url, ComputeUnits units, const std::string& name,
                               double& loadTime, double& specializationTime) {
      auto* holder = dynamic_cast<WhisperMLModel*>(component);
      if (!holder) return;
      Logging::debug("Loading " + name);
      const auto componentStart = Clock::now();
      holder->loadModel(url, units, prewarmMode);
      const double elapsed = secondsSince(componentStart);
      (prewarmMode ? specializationTime : loadTime) = elapsed;
      Logging::debug("Loaded " + name + " in " + twoDecimals(elapsed) + "s");
    };
    loadTimed(decoder.get(), decoderURL, compute.textDecoderCompute, "text decoder", timings.decoderLoadTime,
              timings.decoderSpecializationTime);
    loadTimed(encoder.get(), encoderURL, compute.audioEncoderCompute, "audio encoder", timings.encoderLoadTime,
              timings.encoderSpecializationTime);

    if (prewarmMode) {
      // Stored apart from modelLoading, because the load that follows starts its own clock and
      // adds this figure to it.
      timings.prewarmLoadTime = secondsSince(start);
      setCurrentTimings(timings);
      setModelState(ModelState::prewarmed);
      return;
    }

    // Read only now because both sizes are asked of loaded models. Together they decide the
    // variant, and the variant decides the tokenizer, so without either one there is no tokenizer
    // to choose.
    const auto logitsSize = decoder->logitsSize();
    const auto embedSize = encoder->embedSize();
    if (!logitsSize || !embedSize) throw WhisperError::tokenizerUnavailable();
    // A logits size of 51864 gives false; 51865, for example, gives true.
    decoder->setIsModelMultilingual(*logitsSize != englishOnlyVocabularySize);
    const ModelVariant variant = detectVariant(*logitsSize, *embedSize);
    setModelVariant(variant);

    // A cancellation noticed here goes through the catch block below like other failures, so the
    // models loaded so far are dropped again.
    TaskCancellation::checkCancellation();
    Logging::debug("Loading tokenizer for " + std::string(description(variant)));
    const auto tokenizerStart = Clock::now();
    auto loaded = std::make_shared<const WhisperTokenizerWrapper>(
        loadTokenizer(variant, tokenizerFolder(), useBackgroundDownloadSession(), modelEndpoint(), folder));
    timings.tokenizerLoadTime = secondsSince(tokenizerStart);
    // The facade and the decoder get the same object, so both work with the same token ids.
    setTokenizer(loaded);
    decoder->setTokenizer(loaded);
    Logging::debug("Loaded tokenizer in " + twoDecimals(timings.tokenizerLoadTime) + "s");

    // start was taken in this call, so the time of an earlier prewarm has to be added. After a
    // prewarm of 10 s, a load of 3 s is recorded as 13 s.
    timings.modelLoading = secondsSince(start) + timings.prewarmLoadTime;
    // Stored before the state changes, so that a state callback told of loaded already reads the
    // finished timings.
    setCurrentTimings(timings);
    setModelState(ModelState::loaded);
    Logging::info("Loaded models for whisper size: " + std::string(description(variant)) + " in " +
                  twoDecimals(timings.modelLoading) + "s");
  } catch (...) {
    // A half-done load leaves nothing usable: drop what loaded and say so,
    // rather than showing loading or prewarming for ever.
    dropModels();
    setModelState(ModelState::unloaded);
    throw;
  }
}

// Logs one line per location. Prewarming and then loading the same folder would meet the same
// unusable model twice; the second time the remembered path matches and nothing is logged. Only
// the latest location is kept, so going back to an earlier folder logs again.
void Kestrun::reportUnusablePrefill(const fs::path& location, const std::string& reason) {
  {
    std::lock_guard lock(mutex_);
    if (unusablePrefillReported_ == location) return;
    unusablePrefillReported_ = location;
  }
  Logging::info("Loading models without the text decoder prefill model at " + location.string() + ": " + reason);
}

// Unloads the three parts that hold a model; parts that are not a WhisperMLModel are skipped. The
// state is left alone, so callers set it themselves.
void Kestrun::dropModels() {
  for (const auto& holder : {dynamic_cast<WhisperMLModel*>(featureExtractor().get()),
                             dynamic_cast<WhisperMLModel*>(audioEncoder().get()),
                             dynamic_cast<WhisperMLModel*>(textDecoder().get())}) {
    if (holder) holder->unloadModel();
  }
}

// Several workers may get here at once. The lock is held for the whole load, so the first one
// loads while the others wait, then find the state loaded and return. Checking the state before
// taking the lock would let two loads start.
void Kestrun::loadModelsIfNeeded() {
  std::lock_guard lock(loadMutex_);
  if (modelState() != ModelState::loaded) loadModels(false);
}

// The folder and the tokenizer stay set, so a later transcription finds the state unloaded and
// loads the models again by itself.
void Kestrun::unloadModels() {
  setModelState(ModelState::unloading);
  dropModels();
  setModelState(ModelState::unloaded);
  Logging::info("Unloaded all models");
}

// Models stay loaded. The reset also clears the prewarm time, so a later load no longer adds it to
// its total.
void Kestrun::clearState() {
  if (const auto processor = audioProcessor()) processor->stopRecording();
  setCurrentTimings(TranscriptionTimings());
}

void Kestrun::setLoggingCallback(Logging::Callback callback) { Logging::shared().setLoggingCallback(std::move(callback)); }

// --- Language detection ---

LanguageDetection Kestrun::detectLanguageOfFile(const std::string& path) {
  // Checked first so that a wrong path gets its own error instead of one from the audio decoder.
  std::error_code error;
  if (!fs::exists(path, error)) throw WhisperError::resourcePathMissing(path);
  // Reads only the first 30 seconds, since detection looks at a single window from the start of
  // the audio.
  const auto buffer = AudioProcessing::loadAudio(path, 0.0, 30.0);
  return detectLanguage(AudioProcessor::convertBufferToArray(buffer, 1024));
}

// Runs one window through the extractor and encoder and asks the decoder for the language token.
// It needs a multilingual model and throws decodingFailed for an English-only one. The model check
// comes after loading, because loadModels is what sets the multilingual flag.
LanguageDetection Kestrun::detectLanguage(const std::vector<float>& audioArray) {
  loadModelsIfNeeded();
  const auto decoder = textDecoder();
  if (!decoder->isModelMultilingual()) throw WhisperError::decodingFailed("Language detection not supported for this model");
  const auto currentTokenizer = tokenizer();
  if (!currentTokenizer) throw WhisperError::tokenizerUnavailable();

  DecodingOptions options;
  options.verbose = Logging::shared().logLevel() != Logging::LogLevel::none;
  GreedyTokenSampler sampler(0.0f, currentTokenizer->specialTokens().endToken, options);

  // The prompt is the start-of-transcript token alone: in Whisper's token order the language token
  // comes straight after it, so the first prediction is the language. The two masks below are set
  // at position 0, the place of this one token.
  auto inputs = decoder->prepareDecoderInputs({currentTokenizer->specialTokens().startOfTranscriptToken});
  inputs.kvCacheUpdateMask.setFloat(0, 1.0f);
  inputs.decoderKeyPaddingMask.setFloat(0, 0.0f);

  // Longer audio is cut to the first window and shorter audio is padded, as the models take a
  // fixed length.
  const auto window = AudioProcessing::padOrTrimAudio(audioArray, 0, windowSamples, false);
  if (!window) throw WhisperError::transcriptionFailed("Audio samples are nil");
  const auto mel = featureExtractor()->logMelSpectrogram(*window);
  if (!mel) throw WhisperError::transcriptionFailed("Mel output is nil");
  const auto encoded = audioEncoder()->encodeFeatures(*mel);
  if (!encoded) throw WhisperError::transcriptionFailed("Encoder output is nil");

  try {
    const auto result = decoder->detectLanguage(*encoded, inputs, sampler, options, 0.0f);
    return {result.language, result.languageProbs};
  } catch (const CancellationError&) {
    // Cancellation is passed on unchanged; other decoder errors are replaced by one general
    // message. The extractor and encoder failures above are raised outside this block and keep
    // their own text.
    throw;
  } catch (...) {
    throw WhisperError::decodingFailed("Language detection failed");
  }
}

// --- Transcription of sample arrays ---

std::shared_ptr<TranscribeTaskProgress> Kestrun::beginTaskProgress(const std::shared_ptr<TranscribeTaskProgress>& child) {
  // Hangs one task under the shared progress as a single unit and returns that parent. The caller
  // has to keep it for endTaskProgress, because progress_ may point to a new object by the time
  // the task ends.
  std::lock_guard lock(mutex_);
  // A lone array has no total yet and gets 1. For chunked audio transcribeInChunks has already
  // raised the total to the number of chunks.
  if (progress_->totalUnitCount() < 1) progress_->setTotalUnitCount(1);
  progress_->addChild(child, 1);
  return progress_;
}

void Kestrun::endTaskProgress(const std::shared_ptr<TranscribeTaskProgress>& parent,
                              const std::shared_ptr<TranscribeTaskProgress>& child) {
  std::lock_guard lock(mutex_);
  // The child's unit moves into the parent's completed count; the emptied
  // child then adds nothing more, so the unit is counted once.
  child->setTotalUnitCount(0);
  child->setCompletedUnitCount(0);
  parent->setCompletedUnitCount(parent->completedUnitCount() + 1);
  // With a total of 3, the third task to end completes the parent, and the next run starts on a
  // fresh one. The comparison keeps a late task of an old run from throwing away the progress of a
  // newer one.
  if (progress_ == parent && parent->isFinished()) progress_ = std::make_shared<TranscribeTaskProgress>();
}

// Transcribes one array as a whole and returns a list with exactly one result. Its unit of
// progress is ended on success, cancellation and failure alike; a path that skipped this would
// leave the parent short of its total for good.
std::vector<TranscriptionResult> Kestrun::runTranscribeTask(const std::vector<float>& audioArray,
                                                            const std::optional<DecodingOptions>& options,
                                                            TranscriptionCallback callback) {
  loadModelsIfNeeded();
  const auto currentTokenizer = tokenizer();
  if (!currentTokenizer) throw WhisperError::tokenizerUnavailable();
  // Checked before the task is added to the progress, so there is no unit to end here. The
  // progress is replaced because a cancelled run will not complete it.
  if (TaskCancellation::isCancelled()) {
    setProgress(std::make_shared<TranscribeTaskProgress>());
    throw CancellationError();
  }

  try {
    const auto child = std::make_shared<TranscribeTaskProgress>();
    const auto parent = beginTaskProgress(child);
    // The task holds its own references, so unloading or replacing parts
    // meanwhile cannot free what it uses.
    TranscribeTask task(currentTimings(), child, audioEncoder(), featureExtractor(), segmentSeeker(), textDecoder(),
                        currentTokenizer);
    // Copied when the task starts, so a callback set later takes effect from the next task.
    task.segmentDiscoveryCallback = segmentDiscoveryCallback();
    TranscriptionResult result;
    try {
      result = task.run(audioArray, options, std::move(callback));
    } catch (const CancellationError&) {
      endTaskProgress(parent, child);
      // The abandoned run may still have units open, so later runs get a fresh progress object.
      setProgress(std::make_shared<TranscribeTaskProgress>());
      throw;
    } catch (...) {
      endTaskProgress(parent, child);
      throw;
    }
    if (options && options->verbose) result.logTimings();
    endTaskProgress(parent, child);
    return {std::move(result)};
  } catch (const std::bad_alloc&) {
    // Outside the inner block, so it also covers memory running out while the task is being set up
    // or its result is moved into the list.
    throw WhisperError::transcriptionFailed("Not enough memory to transcribe the audio");
  }
}

std::vector<TranscriptionResult> Kestrun::transcribe(const std::vector<float>& audioArray,
                                                     const std::optional<DecodingOptions>& options,
                                                     TranscriptionCallback callback) {
  std::vector<TranscriptionResult> results;
  // Chunking needs both audio longer than one window and the vad strategy. An array of exactly
  // windowSamples is run whole; one sample more, with vad chosen, is cut into chunks. Without
  // options the audio is run whole, whatever its length.
  if (audioArray.size() > static_cast<std::size_t>(windowSamples) && options &&
      options->chunkingStrategy == ChunkingStrategy::vad) {
    results = transcribeInChunks(audioArray, *options, std::move(callback));
  } else {
    results = runTranscribeTask(audioArray, options, std::move(callback));
  }

  if (options && options->verbose) {
    Logging::info("Total Transcription Results: " + std::to_string(results.size()));
    for (std::size_t i = 0; i < results.size(); ++i) {
      Logging::debug("[Result " + std::to_string(i) + "]");
      results[i].logSegments();
    }
  }
  return results;
}

std::vector<TranscriptionResult> Kestrun::transcribeInChunks(const std::vector<float>& audioArray,
                                                             const DecodingOptions& options, TranscriptionCallback callback) {
  // Cuts the audio where the detector suggests, transcribes the pieces in parallel and moves the
  // results back to their place in the full audio. The chunks, the arrays and the outcomes share
  // one index throughout, so none of these lists may be filtered or reordered on its own.
  try {
    std::shared_ptr<const VoiceActivityDetector> detector = voiceActivityDetector();
    // Made for this call and not stored, so voiceActivityDetector() goes on returning null.
    if (!detector) detector = std::make_shared<EnergyVAD>(sampleRate, 1600, 0, 0.02f);
    VADAudioChunker chunker(sampleRate, detector);
    auto chunks = chunker.chunkAll(audioArray, windowSamples, options);
    {
      std::lock_guard lock(mutex_);
      // Each chunk will add one unit, so the total has to be raised before the tasks begin;
      // otherwise the first finished chunk would complete the parent. Taking the larger value
      // never shrinks a total that other running arrays rely on.
      progress_->setTotalUnitCount(std::max<std::int64_t>(progress_->totalUnitCount(), static_cast<std::int64_t>(chunks.size())));
    }
    DecodingOptions chunkOptions = options;
    // Clip times count from the start of the full audio and would point to the wrong place inside
    // a chunk. The chunker above has already been given them with the caller's options.
    chunkOptions.clipTimestamps.clear();
    // Chunks are never cut again, whatever their length: each level of
    // cutting would start threads and copies of its own.
    chunkOptions.chunkingStrategy = ChunkingStrategy::none;
    std::vector<std::vector<float>> arrays;
    arrays.reserve(chunks.size());
    // Only the samples are moved out, which avoids a second copy of the audio. The chunks
    // themselves are still needed below to shift the results.
    for (auto& chunk : chunks) arrays.push_back(std::move(chunk.audioSamples));
    // Not through transcribeBatch: when no worker can start, that is the
    // caller's error, not a failure of every chunk.
    const auto outcomes = transcribeConcurrently(
        arrays, std::vector<std::optional<DecodingOptions>>(arrays.size(), chunkOptions), std::move(callback));
    std::vector<ChunkTranscription> chunkResults;
    chunkResults.reserve(outcomes.size());
    for (const auto& outcome : outcomes) {
      if (const auto* list = std::get_if<std::vector<TranscriptionResult>>(&outcome)) {
        // Turns an outcome into a list plus an error pointer: a success carries a null error, a
        // failure an empty list, so one failed chunk does not discard the others here.
        chunkResults.push_back({*list, nullptr});
      } else {
        chunkResults.push_back({{}, std::get<std::exception_ptr>(outcome)});
      }
    }
    return AudioChunking::updateSeekOffsetsForResults(chunkResults, chunks);
  } catch (const std::bad_alloc&) {
    throw WhisperError::transcriptionFailed("Not enough memory to transcribe the audio in chunks");
  }
}

// A failed transcription still throws. An empty optional only means that the run ended without
// results.
std::optional<TranscriptionResult> Kestrun::transcribeFirst(const std::vector<float>& audioArray,
                                                           const std::optional<DecodingOptions>& options,
                                                           TranscriptionCallback callback) {
  auto results = transcribe(audioArray, options, std::move(callback));
  if (results.empty()) return std::nullopt;
  return std::move(results.front());
}

// Reports failures as outcomes where transcribeConcurrently would throw. Normally there is one
// outcome per array in input order, but a mismatch of the two lists gives a single error, whatever
// their lengths.
std::vector<TranscriptionOutcome> Kestrun::transcribeBatch(const std::vector<std::vector<float>>& audioArrays,
                                                           const std::vector<std::optional<DecodingOptions>>& optionsList,
                                                           TranscriptionCallback callback) {
  if (audioArrays.size() != optionsList.size()) {
    return {std::make_exception_ptr(
        WhisperError::transcriptionFailed("The number of audio arrays and decoding options must be balanced."))};
  }
  try {
    return transcribeConcurrently(audioArrays, optionsList, std::move(callback));
  } catch (...) {
    // No worker started, or no room for the outcomes: every array shares
    // the failure.
    const auto failure = std::current_exception();
    try {
      // Three arrays, for example, get three copies of the same exception pointer, so callers can
      // still match outcomes to arrays by index.
      return std::vector<TranscriptionOutcome>(audioArrays.size(), failure);
    } catch (const std::bad_alloc&) {
      // With no room for the full list, a single failure stands for the whole batch, so callers
      // must not index the result by array without checking its size.
      return {failure};
    }
  }
}

// Runs the arrays on a pool of threads and returns one outcome per array in input order, whatever
// order they finish in. optionsList must be as long as audioArrays, since one index reads both. A
// failing array fills only its own slot; what is thrown from here is a lack of memory in the setup
// or of a single worker to start.
std::vector<TranscriptionOutcome> Kestrun::transcribeConcurrently(const std::vector<std::vector<float>>& audioArrays,
                                                                  const std::vector<std::optional<DecodingOptions>>& optionsList,
                                                                  TranscriptionCallback callback) {
  const std::size_t count = audioArrays.size();
  int workerLimit = 0;
  // The largest request in the list sets the limit, and zero or less means no limit. Ten arrays
  // asking for 4 and 2 workers on 8 processors get min(4, 10, 8) = 4; with no limit they get
  // min(10, 10, 8) = 8.
  for (const auto& options : optionsList) workerLimit = std::max(workerLimit, options ? options->concurrentWorkerCount : 0);
  std::size_t workers = workerLimit > 0 ? static_cast<std::size_t>(workerLimit) : count;
  workers = std::min({workers, count, static_cast<std::size_t>(std::max(1, platform::system::availableProcessorCount()))});

  std::vector<TranscriptionOutcome> outcomes;
  std::shared_ptr<const TranscriptionCallback> sharedCallback;
  // Made before the work starts: when memory has run out there may be no
  // room left to describe that.
  std::exception_ptr outOfMemory;
  try {
    // Sized before any worker starts and not resized afterwards, so each worker can write its own
    // element without a lock.
    outcomes.resize(count);
    // Decoders report progress from their own workers, possibly after this
    // call has returned, so each array's callback shares ownership of the
    // caller's one instead of referring to this frame.
    if (callback) sharedCallback = std::make_shared<const TranscriptionCallback>(std::move(callback));
    outOfMemory = std::make_exception_ptr(WhisperError::transcriptionFailed("Not enough memory to transcribe the audio"));
  } catch (const std::bad_alloc&) {
    throw WhisperError::transcriptionFailed("Not enough memory to transcribe the audio");
  }
  // Zero arrays would mean zero workers, which the check for an empty thread list below would
  // report as a failure to start.
  if (count == 0) return outcomes;

  // Workers take the next array until none is left; the caller's
  // cancellation is passed to them through their own stop token.
  std::stop_source stop;
  // The workers still run when cancellation came first: each array has to receive an outcome, and
  // with the stop already requested that is a cancellation error.
  if (TaskCancellation::isCancelled()) stop.request_stop();
  std::atomic<std::size_t> next{0};
  std::mutex doneMutex;
  std::condition_variable doneChanged;
  // Workers that are started and not yet finished, guarded by doneMutex.
  std::size_t running = 0;
  const auto work = [&] {
    TaskCancellation::Scope scope(stop.get_token());
    // The atomic increment hands each index to exactly one worker. A slow array holds up just the
    // worker that took it, while the others go on with the rest.
    for (std::size_t p = next++; p < count; p = next++) {
      try {
        TranscriptionCallback taskCallback;
        if (sharedCallback) {
          // Captures the index and the shared callback by value, since this may be called after
          // the frame is gone.
          taskCallback = [sharedCallback, p](const TranscriptionProgress& progress) {
            TranscriptionProgress copy = progress;
            // Tells the caller which array the progress belongs to. When an array is itself cut
            // into chunks, the inner wrapper first writes the chunk's index, and the outer one
            // then replaces it with the array's, so the caller sees the latter.
            copy.windowId = static_cast<int>(p);
            return (*sharedCallback)(copy);
          };
        }
        outcomes[p] = transcribe(audioArrays[p], optionsList[p], std::move(taskCallback));
      } catch (const std::bad_alloc&) {
        outcomes[p] = outOfMemory;
      } catch (...) {
        // Kept as this array's outcome, so the worker lives on and takes the next one.
        outcomes[p] = std::current_exception();
      }
    }
    std::lock_guard lock(doneMutex);
    --running;
    doneChanged.notify_all();
  };
  // Declared after everything the workers use, so that leaving early for
  // any reason joins them before their state goes.
  std::vector<std::jthread> threads;
  std::string startFailure;
  try {
    // Reserved first, so that adding a thread cannot fail for want of room in the vector, only
    // because the thread does not start.
    threads.reserve(workers);
    for (std::size_t i = 0; i < workers; ++i) {
      {
        std::lock_guard lock(doneMutex);
        // Counted before the thread exists. Counting afterwards would let a quick worker subtract
        // first and wrap the unsigned count below zero.
        ++running;
      }
      try {
        threads.emplace_back(work);
      } catch (...) {
        std::lock_guard lock(doneMutex);
        // No thread will subtract this one, and the wait below would never end if it stayed
        // counted.
        --running;
        throw;
      }
    }
  } catch (const std::exception& error) {
    // Threads already running are kept and the loop stops here; the text is used only when not one
    // could be started.
    startFailure = error.what();
  }
  if (threads.empty()) throw WhisperError::transcriptionFailed("Cannot start a transcription worker: " + startFailure);
  // Fewer workers than asked for take every array between them.
  {
    std::unique_lock lock(doneMutex);
    // Wakes every 20 ms because a cancellation of the caller does not signal this condition. After
    // passing the stop on, it goes on waiting: the workers use variables of this frame and have to
    // finish first.
    while (!doneChanged.wait_for(lock, std::chrono::milliseconds(20), [&] { return running == 0; })) {
      if (TaskCancellation::isCancelled()) stop.request_stop();
    }
  }
  threads.clear();  // joins
  return outcomes;
}

// Gives all arrays the same options, so the two lists always have equal length and the mismatch
// error of transcribeBatch cannot occur.
std::vector<TranscriptionOutcome> Kestrun::transcribeArrays(const std::vector<std::vector<float>>& audioArrays,
                                                            const std::optional<DecodingOptions>& options,
                                                            TranscriptionCallback callback) {
  return transcribeBatch(audioArrays, std::vector<std::optional<DecodingOptions>>(audioArrays.size(), options),
                         std::move(callback));
}

std::vector<std::optional<std::vector<TranscriptionResult>>> Kestrun::transcribeArraysOrNil(
    const std::vector<std::vector<float>>& audioArrays, const std::optional<DecodingOptions>& options,
    TranscriptionCallback callback) {
  return resultValuesOrNil(transcribeArrays(audioArrays, options, std::move(callback)));
}

// --- Transcription of audio files ---

void Kestrun::reportTranscriptionState(TranscriptionState state) const {
  // The getter returns a copy and releases mutex_, so the callback may itself read or set
  // properties of the facade.
  if (const auto callback = transcriptionStateCallback()) callback(state);
}

// Decodes the file and then transcribes the samples, reporting each stage. Once transcribing has
// been reported, finished follows on success and failure alike, so an observer is not left
// waiting.
std::vector<TranscriptionResult> Kestrun::transcribeFile(const std::string& path, const std::optional<DecodingOptions>& options,
                                                         TranscriptionCallback callback) {
  reportTranscriptionState(TranscriptionState::convertingAudio);
  const auto start = Clock::now();
  std::vector<float> samples;
  std::exception_ptr loadError;
  try {
    samples = AudioProcessor::loadAudioAsFloatArray(path);
  } catch (...) {
    // Held back until the elapsed time and memory use are recorded, then rethrown before the
    // transcribing stage is reported.
    loadError = std::current_exception();
  }
  const double elapsed = secondsSince(start);
  // Changes one field of a copy, so that the load times already stored are kept.
  auto timings = currentTimings();
  timings.audioLoading = elapsed;
  setCurrentTimings(timings);
  Logging::debug("Audio loading and convert time: " + displayText(elapsed));
  Logging::logCurrentMemoryUsage("Audio Loading and Convert");
  if (loadError) std::rethrow_exception(loadError);

  reportTranscriptionState(TranscriptionState::transcribing);
  try {
    auto results = transcribe(samples, options, std::move(callback));
    reportTranscriptionState(TranscriptionState::finished);
    return results;
  } catch (...) {
    reportTranscriptionState(TranscriptionState::finished);
    throw;
  }
}

std::optional<TranscriptionResult> Kestrun::transcribeFileFirst(const std::string& path,
                                                               const std::optional<DecodingOptions>& options,
                                                               TranscriptionCallback callback) {
  auto results = transcribeFile(path, options, std::move(callback));
  if (results.empty()) return std::nullopt;
  return std::move(results.front());
}

// Files that cannot be decoded do not stop the others: only the decoded ones are transcribed, and
// their errors are put back at their own places afterwards.
std::vector<TranscriptionOutcome> Kestrun::transcribeFiles(const std::vector<std::string>& paths,
                                                           const std::optional<DecodingOptions>& options,
                                                           TranscriptionCallback callback) {
  reportTranscriptionState(TranscriptionState::convertingAudio);
  const auto start = Clock::now();
  auto loaded = AudioProcessing::loadAudio(paths);
  std::vector<std::vector<float>> arrays;
  for (auto& outcome : loaded) {
    if (outcome.succeeded()) arrays.push_back(std::move(outcome.samples));
  }
  const double elapsed = secondsSince(start);
  auto timings = currentTimings();
  // The time for all files together, including those that failed to load.
  timings.audioLoading = elapsed;
  setCurrentTimings(timings);
  Logging::debug("Total Audio Loading and Converting Time: " + displayText(elapsed));

  reportTranscriptionState(TranscriptionState::transcribing);
  auto transcribed = transcribeArrays(arrays, options, std::move(callback));
  std::vector<TranscriptionOutcome> outcomes;
  outcomes.reserve(paths.size());
  std::size_t nextTranscribed = 0;
  // Walks the load outcomes in path order and takes the next transcription for each file that
  // loaded. For paths A, B and C with B unreadable, two arrays were transcribed, and the result is
  // transcribed[0], the error of B, transcribed[1].
  for (const auto& outcome : loaded) {
    if (!outcome.succeeded()) {
      outcomes.emplace_back(outcome.error);
    } else if (nextTranscribed < transcribed.size()) {
      // The index is checked first because transcribeBatch can return fewer outcomes than arrays
      // when memory runs out.
      outcomes.push_back(std::move(transcribed[nextTranscribed++]));
    }
  }
  reportTranscriptionState(TranscriptionState::finished);
  return outcomes;
}

std::vector<std::optional<std::vector<TranscriptionResult>>> Kestrun::transcribeFilesOrNil(
    const std::vector<std::string>& paths, const std::optional<DecodingOptions>& options, TranscriptionCallback callback) {
  return resultValuesOrNil(transcribeFiles(paths, options, std::move(callback)));
}

// --- Repository ---

ModelSupport Kestrun::recommendedModelSupport() {
  Logging::debug("Running on " + ProcessInfo::hwModel());
  // Looks the hardware up in the fallback table of the program, without fetching anything;
  // recommendedRemoteModelSupport asks the repository instead.
  return Constants::fallbackModelSupportConfig().modelSupport(ProcessInfo::hwModel());
}

ModelSupport Kestrun::recommendedRemoteModelSupport(std::string_view repo, const std::optional<fs::path>& downloadBase,
                                                    std::string_view endpoint) {
  return fetchSupportConfig(repo, downloadBase, endpoint).modelSupport(ProcessInfo::hwModel());
}

ModelSupportConfig Kestrun::fetchSupportConfig(std::string_view repo, const std::optional<fs::path>& downloadBase,
                                               std::string_view endpoint) {
  return ModelRepository::fetchSupportConfig(repo, downloadBase, endpoint);
}

std::vector<std::string> Kestrun::fetchRemoteModelSupport(std::string_view repo, const std::vector<std::string>& globs,
                                                          const std::optional<fs::path>& downloadBase,
                                                          std::string_view endpoint) {
  return ModelRepository::fetchRemoteModelSupport(repo, globs, downloadBase, endpoint);
}

std::vector<std::string> Kestrun::sortModelNames(const std::vector<std::string>& names) {
  return ModelRepository::sortModelNames(names);
}

fs::path Kestrun::download(std::string_view variant, const std::optional<fs::path>& downloadBase, bool useBackgroundSession,
                           std::string_view repo, const DownloadProgressCallback& progressCallback, std::string_view endpoint) {
  return ModelRepository::download(variant, downloadBase, useBackgroundSession, repo, progressCallback, endpoint);
}

fs::path Kestrun::localModelFolder(std::string_view repo, std::string_view modelId,
                                   const std::optional<fs::path>& downloadBase) {
  return ModelRepository::localModelFolder(repo, modelId, downloadBase);
}

bool Kestrun::requestRecordPermission() { return AudioProcessor::requestRecordPermission(); }

std::vector<AudioDevice> Kestrun::audioInputDevices() { return AudioProcessor::getAudioDevices(); }

// The qualified name is needed: a plain compressionRatio would find this member first and call
// itself without end.
float Kestrun::compressionRatio(const std::vector<int>& tokens) { return ::kestrun::compressionRatio(tokens); }

bool Kestrun::isVoiceDetected(const std::vector<float>& relativeEnergy, float nextBufferInSeconds,
                              float silenceThreshold) {
  return AudioProcessor::isVoiceDetected(relativeEnergy, nextBufferInSeconds, silenceThreshold);
}

// Also false when no decoder is set, so it can be asked at any time.
bool Kestrun::textDecoderSupportsWordTimestamps() const {
  const auto decoder = textDecoder();
  return decoder && decoder->supportsWordTimestamps();
}

}  // namespace kestrun
