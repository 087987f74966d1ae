#pragma once
// The engine's front door. A facade holds the working parts (audio
// processor, feature extractor, audio encoder, text decoder, logits filters,
// segment seeker, voice-activity detector), the tokenizer once loaded, the
// model state, the timing record and the progress of what it transcribes.
//
// Typical use:
//   auto engine = Kestrun::create(KestrunConfig({.verbose = false, .logLevel = Logging::LogLevel::none,
//                                                .prewarm = false, .load = false, .download = false}));
//   engine->setModelFolder(Kestrun::download("openai_whisper-tiny", std::nullopt, false, "feldane/kestrun-coreml"));
//   engine->prewarmModels();
//   engine->loadModels();
//   auto results = engine->transcribe(samples, options);
//
// Every operation blocks its calling thread. Instance operations and
// property accessors are virtual so a subclass can replace them; the
// facade's own calls between operations go through them.
//
// Threads: a facade may be used from any thread; its fields are guarded, and
// transcriptions that need the models load them once between them. Do not
// call loadModels or prewarmModels yourself while a transcription runs. A
// transcription holds its own references to the parts, the tokenizer and the
// progress, so unloading or replacing them while it runs never frees what it
// uses (its next prediction then fails instead). The model-state callback
// runs on the thread that changes the state, after the change.
//
// Failure: operations throw WhisperError (messages below), the runtime's and
// the repository client's errors, and CancellationError; none aborts.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Only the engine's public headers (KESTRUN_PUBLIC_HEADERS): the working
// parts' own interfaces stay inside the engine and are only named here.
#include "Kestrun/Audio/AudioDevice.h"
#include "Kestrun/Audio/AudioProcessing.h"
#include "Kestrun/Core/DecodingOptions.h"
#include "Kestrun/Core/KestrunConfig.h"
#include "Kestrun/Core/Logging.h"
#include "Kestrun/Core/Models.h"
#include "Kestrun/Models/ModelDownload.h"
#include "Kestrun/Models/ModelSupport.h"
#include "Kestrun/Results/ResultUtils.h"
#include "Kestrun/Text/WhisperTokenizer.h"
#include "Kestrun/Transcription/TranscriptionProgress.h"
#include "Kestrun/Transcription/TranscriptionResult.h"
#include "Kestrun/Transcription/TranscriptionSegment.h"
#include "Kestrun/Transcription/TranscriptionTimings.h"

namespace kestrun {

class AudioEncoding;
class FeatureExtracting;
class LogitsFiltering;
class SegmentSeeking;
class TextDecoding;
class TranscribeTaskProgress;
class VoiceActivityDetector;

using SegmentDiscoveryCallback = std::function<void(const std::vector<TranscriptionSegment>&)>;
// Old state (none only for a first report) and new state.
using ModelStateCallback = std::function<void(std::optional<ModelState>, ModelState)>;
using TranscriptionStateCallback = std::function<void(TranscriptionState)>;
// Detected language code and the probability of each language code.
using LanguageDetection = std::pair<std::string, std::map<std::string, float>>;

class Kestrun {
 public:
  static constexpr int sampleRate = 16000;
  static constexpr int hopLength = 160;
  static constexpr int windowLength = 30;  // seconds
  static constexpr int windowSamples = 480000;
  static constexpr float timeTokenResolution = 0.02f;

  // Builds the parts from the configuration (absent parts replaced by the
  // engine's own) and sets the engine logger's level (logLevel when verbose,
  // else none; process-wide). Touches neither network nor disk.
  explicit Kestrun(const KestrunConfig& config);
  // Stops audio capture before the parts go.
  virtual ~Kestrun();
  Kestrun(const Kestrun&) = delete;
  Kestrun& operator=(const Kestrun&) = delete;

  // A facade of type F built from `config` and set up with setUp(config).
  // Throws what setUp throws; the caller then gets no facade.
  template <class F = Kestrun, class... Args>
  static std::unique_ptr<F> create(const KestrunConfig& config, Args&&... args) {
    auto facade = std::make_unique<F>(config, std::forward<Args>(args)...);
    facade->setUp(config);
    return facade;
  }

  // Settles the model folder (resolveModelFolder), then prewarms when
  // `prewarm` is true and loads when `load` is true, or absent with a given
  // modelFolder. Errors of those steps pass through.
  virtual void setUp(const KestrunConfig& config);

  // --- State (see the class comment for threads) ---
  virtual ModelVariant modelVariant() const;
  virtual void setModelVariant(ModelVariant variant);
  virtual ModelState modelState() const;
  // Stores the state, then calls the model-state callback with the old and
  // the new state, also when they are equal.
  virtual void setModelState(ModelState state);
  virtual ModelComputeOptions modelCompute() const;
  virtual void setModelCompute(ModelComputeOptions compute);
  virtual std::shared_ptr<const WhisperTokenizer> tokenizer() const;
  virtual void setTokenizer(std::shared_ptr<const WhisperTokenizer> tokenizer);
  virtual std::shared_ptr<AudioProcessing> audioProcessor() const;
  virtual void setAudioProcessor(std::shared_ptr<AudioProcessing> processor);
  virtual std::shared_ptr<FeatureExtracting> featureExtractor() const;
  virtual void setFeatureExtractor(std::shared_ptr<FeatureExtracting> extractor);
  virtual std::shared_ptr<AudioEncoding> audioEncoder() const;
  virtual void setAudioEncoder(std::shared_ptr<AudioEncoding> encoder);
  virtual std::shared_ptr<TextDecoding> textDecoder() const;
  virtual void setTextDecoder(std::shared_ptr<TextDecoding> decoder);
  virtual std::vector<std::shared_ptr<LogitsFiltering>> logitsFilters() const;
  virtual void setLogitsFilters(std::vector<std::shared_ptr<LogitsFiltering>> filters);
  virtual std::shared_ptr<SegmentSeeking> segmentSeeker() const;
  virtual void setSegmentSeeker(std::shared_ptr<SegmentSeeking> seeker);
  virtual std::shared_ptr<VoiceActivityDetector> voiceActivityDetector() const;
  virtual void setVoiceActivityDetector(std::shared_ptr<VoiceActivityDetector> detector);
  virtual TranscriptionTimings currentTimings() const;
  virtual void setCurrentTimings(const TranscriptionTimings& timings);
  // The progress of everything this facade transcribes; replaced by a new
  // one when it finishes or a transcription is cancelled.
  virtual std::shared_ptr<TranscribeTaskProgress> progress() const;
  virtual void setProgress(std::shared_ptr<TranscribeTaskProgress> progress);
  virtual std::optional<std::filesystem::path> modelFolder() const;
  virtual void setModelFolder(std::optional<std::filesystem::path> folder);
  virtual std::optional<std::filesystem::path> tokenizerFolder() const;
  virtual void setTokenizerFolder(std::optional<std::filesystem::path> folder);
  virtual bool useBackgroundDownloadSession() const;
  virtual void setUseBackgroundDownloadSession(bool use);
  virtual SegmentDiscoveryCallback segmentDiscoveryCallback() const;
  virtual void setSegmentDiscoveryCallback(SegmentDiscoveryCallback callback);
  virtual ModelStateCallback modelStateCallback() const;
  virtual void setModelStateCallback(ModelStateCallback callback);
  virtual TranscriptionStateCallback transcriptionStateCallback() const;
  virtual void setTranscriptionStateCallback(TranscriptionStateCallback callback);
  // Address of the model repository service (models, configuration, tokenizers).
  virtual std::string modelEndpoint() const;
  virtual void setModelEndpoint(std::string endpoint);

  // --- Models ---

  // With `modelFolder`: that folder, nothing downloaded. Else with
  // `download`: the model (or this device's default in the repository's
  // configuration) downloaded from `modelRepo` (default
  // "feldane/kestrun-coreml"); a failure throws WhisperError
  // (modelsUnavailable, "Model not found. Please check the model or repo
  // name and try again.\nError: " + cause) and leaves the folder unset.
  // Else nothing.
  virtual void resolveModelFolder(const std::optional<std::string>& model,
                                  const std::optional<std::filesystem::path>& downloadBase,
                                  const std::optional<std::string>& modelRepo, const std::optional<std::string>& modelFolder,
                                  bool download);
  // loadModels in prewarm mode: every model is loaded once and dropped.
  virtual void prewarmModels();
  // Loads "MelSpectrogram", "TextDecoderContextPrefill" (when present),
  // "TextDecoder" and "AudioEncoder" from the model folder, in that order,
  // detects the model size and loads its tokenizer. A prefill model that
  // cannot be loaded here is left out (decoding runs without cache prefill),
  // said once per model location at info level. States: loading then loaded
  // (prewarming then prewarmed in prewarm mode). Throws WhisperError
  // (modelsUnavailable: "Model folder is not set.", "Model file not found at
  // " + path, followed by ". " and why when a folder a killed update set
  // aside could not be put back; tokenizerUnavailable when the decoder or
  // encoder gives no size),
  // a model's load error and the tokenizer's (loadTokenizer) unchanged,
  // CancellationError when the calling thread's task is cancelled (checked
  // around each model step); on failure every model is dropped and the state
  // becomes unloaded.
  virtual void loadModels(bool prewarmMode = false);
  // Drops the models (states unloading, then unloaded). Keeps the tokenizer.
  virtual void unloadModels();
  // Stops audio capture and starts a fresh timing record.
  virtual void clearState();
  // Sends every engine log line to `callback` (none: the system log).
  // Process-wide.
  virtual void setLoggingCallback(Logging::Callback callback);

  // --- Language detection (first 30 s; loads the models when not loaded) ---
  // Throws WhisperError: loadAudioFailed ("Resource path does not exist " +
  // path), decodingFailed ("Language detection not supported for this
  // model", "Language detection failed"), tokenizerUnavailable,
  // transcriptionFailed ("Audio samples are nil", "Mel output is nil",
  // "Encoder output is nil").
  virtual LanguageDetection detectLanguageOfFile(const std::string& path);
  virtual LanguageDetection detectLanguage(const std::vector<float>& audioArray);

  // --- Transcription of sample arrays (16 kHz mono) ---
  // Models are loaded first when the state is not loaded. The progress
  // callback runs on decoder workers, in chunked and batch mode for several
  // arrays at once; a false answer stops the current window early.

  // One array. With options whose chunkingStrategy is vad and more than one
  // window of samples, the audio is cut at pauses and the chunks are
  // transcribed at most concurrentWorkerCount at once (and no more than the
  // processors available); the results of the chunks that succeeded come
  // back in chunk order, on the whole array's time line (an empty list when
  // every chunk fails; each failure is logged at debug level). Chunks never
  // hold more than one window and are not cut again. Throws WhisperError
  // (audioProcessingFailed from the chunker; transcriptionFailed when no
  // worker can be started or the chunks do not fit in memory). Otherwise
  // one result.
  virtual std::vector<TranscriptionResult> transcribe(const std::vector<float>& audioArray,
                                                      const std::optional<DecodingOptions>& options = std::nullopt,
                                                      TranscriptionCallback callback = {});
  // The first result of transcribe, or none.
  virtual std::optional<TranscriptionResult> transcribeFirst(const std::vector<float>& audioArray,
                                                             const std::optional<DecodingOptions>& options = std::nullopt,
                                                             TranscriptionCallback callback = {});
  // One transcription task on the whole array: a list of one result. Throws
  // WhisperError (tokenizerUnavailable; transcriptionFailed when memory runs
  // out), load errors, the task's errors and CancellationError.
  virtual std::vector<TranscriptionResult> runTranscribeTask(const std::vector<float>& audioArray,
                                                             const std::optional<DecodingOptions>& options = std::nullopt,
                                                             TranscriptionCallback callback = {});
  // Several arrays, array i with options i, at most the largest
  // concurrentWorkerCount at once (all at once when that is not positive or
  // the list is empty; never more than the processors available). One
  // outcome per array, in input order; never throws. Lists of unequal length
  // give one outcome, WhisperError (transcriptionFailed, "The number of
  // audio arrays and decoding options must be balanced."). Progress reports
  // of array i carry windowId i. Cancellation of the calling thread's task
  // reaches every array. When not one worker can be started, or memory runs
  // out, every array's outcome is WhisperError (transcriptionFailed).
  virtual std::vector<TranscriptionOutcome> transcribeBatch(const std::vector<std::vector<float>>& audioArrays,
                                                            const std::vector<std::optional<DecodingOptions>>& optionsList,
                                                            TranscriptionCallback callback = {});
  // transcribeBatch with the same options for every array.
  virtual std::vector<TranscriptionOutcome> transcribeArrays(const std::vector<std::vector<float>>& audioArrays,
                                                             const std::optional<DecodingOptions>& options = std::nullopt,
                                                             TranscriptionCallback callback = {});
  virtual std::vector<std::optional<std::vector<TranscriptionResult>>> transcribeArraysOrNil(
      const std::vector<std::vector<float>>& audioArrays, const std::optional<DecodingOptions>& options = std::nullopt,
      TranscriptionCallback callback = {});

  // --- Transcription of audio files (any format FFmpeg reads) ---
  // The transcription-state callback sees convertingAudio, transcribing and
  // finished (only convertingAudio when the file cannot be loaded);
  // currentTimings().audioLoading gets the loading time.

  // Throws the loading error (WhisperError loadAudioFailed "Resource path
  // does not exist " + path for a missing file) or the transcription's.
  virtual std::vector<TranscriptionResult> transcribeFile(const std::string& path,
                                                          const std::optional<DecodingOptions>& options = std::nullopt,
                                                          TranscriptionCallback callback = {});
  virtual std::optional<TranscriptionResult> transcribeFileFirst(const std::string& path,
                                                                 const std::optional<DecodingOptions>& options = std::nullopt,
                                                                 TranscriptionCallback callback = {});
  // Files loaded concurrently, then transcribed as a batch; one outcome per
  // path in input order (a loading error where the file failed). Never throws.
  virtual std::vector<TranscriptionOutcome> transcribeFiles(const std::vector<std::string>& paths,
                                                            const std::optional<DecodingOptions>& options = std::nullopt,
                                                            TranscriptionCallback callback = {});
  virtual std::vector<std::optional<std::vector<TranscriptionResult>>> transcribeFilesOrNil(
      const std::vector<std::string>& paths, const std::optional<DecodingOptions>& options = std::nullopt,
      TranscriptionCallback callback = {});

  // --- Repository (static; no facade state) ---
  static ModelSupport recommendedModelSupport();
  static ModelSupport recommendedRemoteModelSupport(std::string_view repo,
                                                    const std::optional<std::filesystem::path>& downloadBase = std::nullopt,
                                                    std::string_view endpoint = defaultModelEndpoint);
  static ModelSupportConfig fetchSupportConfig(std::string_view repo,
                                               const std::optional<std::filesystem::path>& downloadBase = std::nullopt,
                                               std::string_view endpoint = defaultModelEndpoint);
  static std::vector<std::string> fetchRemoteModelSupport(std::string_view repo, const std::vector<std::string>& globs,
                                                          const std::optional<std::filesystem::path>& downloadBase = std::nullopt,
                                                          std::string_view endpoint = defaultModelEndpoint);
  static std::vector<std::string> sortModelNames(const std::vector<std::string>& names);
  // The model folder of `variant` from `repo`; where the repository holds no
  // folder of this system's format, the model's public checkpoint converted
  // in place (ModelRepository::download).
  static std::filesystem::path download(std::string_view variant, const std::optional<std::filesystem::path>& downloadBase,
                                        bool useBackgroundSession, std::string_view repo,
                                        const DownloadProgressCallback& progressCallback = {},
                                        std::string_view endpoint = defaultModelEndpoint);
  // Where a model of `repo` downloaded under `downloadBase` lives (one
  // folder name: no "/", ".", ".." or empty id); nothing is fetched. Throws
  // WhisperError (modelsUnavailable) for other ids.
  static std::filesystem::path localModelFolder(std::string_view repo, std::string_view modelId,
                                                const std::optional<std::filesystem::path>& downloadBase);

  // --- Audio input (static) ---
  // Whether the app may record; logs nothing: a refusal is the caller's to
  // report.
  static bool requestRecordPermission();
  // Input devices in the sound server's order; empty (with an error log)
  // when the sound server cannot be asked.
  static std::vector<AudioDevice> audioInputDevices();

  // --- For callers that run their own decoding loop (static) ---
  // How well decoder tokens compress: looping output compresses far better
  // than ordinary text (positive infinity when compression fails).
  static float compressionRatio(const std::vector<int>& tokens);
  // Voice in the newest `nextBufferInSeconds` of an audio processor's
  // relative energies (0.1 s each), leaving out the newest 1 s of a window
  // longer than 2 s.
  static bool isVoiceDetected(const std::vector<float>& relativeEnergy, float nextBufferInSeconds,
                              float silenceThreshold);
  // Whether textDecoder() gives word timings; false without a decoder. For
  // callers that know the decoder only by the name this header gives it.
  bool textDecoderSupportsWordTimestamps() const;

 protected:
  // Loads the models when the state is not loaded; one loader at a time, so
  // concurrent transcriptions load once.
  void loadModelsIfNeeded();

 private:
  void dropModels();
  // Logs that the prefill model at `location` is left out, once per location.
  void reportUnusablePrefill(const std::filesystem::path& location, const std::string& reason);
  // Chunked mode of transcribe. Throws WhisperError for the chunker's error,
  // when no worker can be started and when memory runs out.
  std::vector<TranscriptionResult> transcribeInChunks(const std::vector<float>& audioArray, const DecodingOptions& options,
                                                      TranscriptionCallback callback);
  // Runs transcribe on each array, at most the largest concurrentWorkerCount
  // at once. Throws WhisperError (transcriptionFailed) when not one worker
  // thread can be started or the bookkeeping does not fit in memory; fewer
  // workers than asked for take all arrays between them.
  std::vector<TranscriptionOutcome> transcribeConcurrently(const std::vector<std::vector<float>>& audioArrays,
                                                           const std::vector<std::optional<DecodingOptions>>& optionsList,
                                                           TranscriptionCallback callback);
  void reportTranscriptionState(TranscriptionState state) const;
  // Adds a task's progress as one unit of the facade's progress; returns
  // that progress.
  std::shared_ptr<TranscribeTaskProgress> beginTaskProgress(const std::shared_ptr<TranscribeTaskProgress>& child);
  // Counts the task's unit as done (succeeded or not) and starts a new
  // facade progress once everything the parent stood for is done.
  void endTaskProgress(const std::shared_ptr<TranscribeTaskProgress>& parent,
                       const std::shared_ptr<TranscribeTaskProgress>& child);

  mutable std::mutex mutex_;  // guards every field below
  ModelVariant modelVariant_ = ModelVariant::tiny;
  ModelState modelState_ = ModelState::unloaded;
  ModelComputeOptions modelCompute_;
  std::shared_ptr<const WhisperTokenizer> tokenizer_;
  std::shared_ptr<AudioProcessing> audioProcessor_;
  std::shared_ptr<FeatureExtracting> featureExtractor_;
  std::shared_ptr<AudioEncoding> audioEncoder_;
  std::shared_ptr<TextDecoding> textDecoder_;
  std::vector<std::shared_ptr<LogitsFiltering>> logitsFilters_;
  std::shared_ptr<SegmentSeeking> segmentSeeker_;
  std::shared_ptr<VoiceActivityDetector> voiceActivityDetector_;
  TranscriptionTimings currentTimings_;
  std::shared_ptr<TranscribeTaskProgress> progress_;
  std::optional<std::filesystem::path> modelFolder_;
  std::optional<std::filesystem::path> tokenizerFolder_;
  bool useBackgroundDownloadSession_ = false;
  SegmentDiscoveryCallback segmentDiscoveryCallback_;
  ModelStateCallback modelStateCallback_;
  TranscriptionStateCallback transcriptionStateCallback_;
  std::string modelEndpoint_;
  std::filesystem::path unusablePrefillReported_;

  std::mutex loadMutex_;  // serialises on-demand loading
};

}  // namespace kestrun
