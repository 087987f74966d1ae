#pragma once
// The options from which the engine facade is created. Shared by reference;
// the facade reads it once, when it is created, so later changes do not reach
// that facade. Nothing is derived or validated here: the facade replaces
// absent values when it reads the configuration. Not synchronised: do not
// change a configuration while a facade is being created from it.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Kestrun/Core/Logging.h"
#include "Kestrun/Core/Models.h"

namespace kestrun {

class AudioProcessing;
class FeatureExtracting;
class AudioEncoding;
class TextDecoding;
class LogitsFiltering;
class SegmentSeeking;
class VoiceActivityDetector;

class KestrunConfig {
 public:
  // Every field, in field order; use with designated initializers:
  // KestrunConfig({.model = "openai_whisper-tiny", .download = false}).
  struct Arguments {
    std::optional<std::string> model;
    std::optional<std::filesystem::path> downloadBase;
    std::optional<std::string> modelRepo;
    std::optional<std::string> modelFolder;
    std::optional<std::filesystem::path> tokenizerFolder;
    std::optional<ModelComputeOptions> computeOptions;
    std::shared_ptr<AudioProcessing> audioProcessor;
    std::shared_ptr<FeatureExtracting> featureExtractor;
    std::shared_ptr<AudioEncoding> audioEncoder;
    std::shared_ptr<TextDecoding> textDecoder;
    std::optional<std::vector<std::shared_ptr<LogitsFiltering>>> logitsFilters;
    std::shared_ptr<SegmentSeeking> segmentSeeker;
    std::shared_ptr<VoiceActivityDetector> voiceActivityDetector;
    bool verbose = true;
    Logging::LogLevel logLevel = Logging::LogLevel::info;
    std::optional<bool> prewarm;
    std::optional<bool> load;
    bool download = true;
    bool useBackgroundDownloadSession = false;
    std::optional<std::string> modelEndpoint;
  };

  KestrunConfig() : KestrunConfig(Arguments{}) {}
  explicit KestrunConfig(Arguments a)
      : model(std::move(a.model)),
        downloadBase(std::move(a.downloadBase)),
        modelRepo(std::move(a.modelRepo)),
        modelFolder(std::move(a.modelFolder)),
        tokenizerFolder(std::move(a.tokenizerFolder)),
        computeOptions(a.computeOptions),
        audioProcessor(std::move(a.audioProcessor)),
        featureExtractor(std::move(a.featureExtractor)),
        audioEncoder(std::move(a.audioEncoder)),
        textDecoder(std::move(a.textDecoder)),
        logitsFilters(std::move(a.logitsFilters)),
        segmentSeeker(std::move(a.segmentSeeker)),
        voiceActivityDetector(std::move(a.voiceActivityDetector)),
        verbose(a.verbose),
        logLevel(a.logLevel),
        prewarm(a.prewarm),
        load(a.load),
        download(a.download),
        useBackgroundDownloadSession(a.useBackgroundDownloadSession),
        modelEndpoint(std::move(a.modelEndpoint)) {}

  // Model id (a folder name of the model repository) to download. Absent: the
  // device's default model of the repository's support configuration.
  std::optional<std::string> model;
  // Folder under which downloaded models are stored. Absent: the repository client chooses.
  std::optional<std::filesystem::path> downloadBase;
  // Model repository id. Absent: "feldane/kestrun-coreml".
  std::optional<std::string> modelRepo;
  // Local folder of the compiled models; when given it is used unchanged and nothing is downloaded.
  std::optional<std::string> modelFolder;
  // Folder of the tokenizer files. Absent: the facade's default.
  std::optional<std::filesystem::path> tokenizerFolder;
  // Compute units of the four models. Absent: ModelComputeOptions().
  std::optional<ModelComputeOptions> computeOptions;
  // Replacement components; an absent (null) one is replaced by a new default instance.
  std::shared_ptr<AudioProcessing> audioProcessor;
  std::shared_ptr<FeatureExtracting> featureExtractor;
  std::shared_ptr<AudioEncoding> audioEncoder;
  std::shared_ptr<TextDecoding> textDecoder;
  // Extra logits filters. Absent: an empty list.
  std::optional<std::vector<std::shared_ptr<LogitsFiltering>>> logitsFilters;
  std::shared_ptr<SegmentSeeking> segmentSeeker;
  // Detector for voice-activity chunking; absent: each chunking run makes an energy detector.
  std::shared_ptr<VoiceActivityDetector> voiceActivityDetector;
  // When false the engine logger is set to none, whatever logLevel says.
  bool verbose;
  Logging::LogLevel logLevel;
  // True: prewarm the models at creation. Absent: no prewarm.
  std::optional<bool> prewarm;
  // True: load at creation; false: do not. Absent: load only when modelFolder is given.
  std::optional<bool> load;
  // Without modelFolder, lets the facade download model (or the device default) from modelRepo.
  bool download;
  bool useBackgroundDownloadSession;
  // Address of the model repository service (models, their configuration and
  // the tokenizers). Absent: the public service.
  std::optional<std::string> modelEndpoint;
};

}  // namespace kestrun
