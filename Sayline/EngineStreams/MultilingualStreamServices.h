#pragma once
// The seams of the multilingual stream screen's state: where it prints, how
// it asks for the microphone and lists input devices, how it makes, finds
// and downloads an engine, the system's preferred languages, the kernel's
// memory-pressure file, and the realtime loop's sleep. Defaults are the real
// system's; tests replace single members.
//
// Every member is called on the main thread, except `loopSleep` (the loop's
// worker) and `createEngine`, `downloadModel` (the engine loader's worker).

#include <QStringList>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Kestrun/Audio/AudioDevice.h"
#include "Kestrun/Core/KestrunConfig.h"
#include "Sayline/Common/StandardOutput.h"
#include "Sayline/EngineStreams/EagerTranscriptionLoop.h"

namespace kestrun {
class Kestrun;
}

namespace sayline {

struct MultilingualStreamServices {
  LinePrinter print;
  std::function<bool()> requestRecordPermission;
  std::function<std::vector<kestrun::AudioDevice>()> listInputDevices;
  std::function<std::shared_ptr<kestrun::Kestrun>(const kestrun::KestrunConfig&)> createEngine;
  // The local folder of a model downloaded from a repository (variant,
  // repository, download base, service address); throws what the download
  // throws.
  std::function<std::filesystem::path(const std::string& variant, const std::string& repo,
                                      const std::filesystem::path& downloadBase, const std::string& endpoint)>
      downloadModel;
  // The model repository service's address (models and tokenizers).
  std::string modelEndpoint;
  // The user's documents folder; models live under its "huggingface" folder.
  std::filesystem::path documentsFolder;
  // Language tags, most preferred first ("en-US").
  std::function<QStringList()> preferredLanguages;
  std::filesystem::path memoryPressureFile;
  // The training text of the custom speech language model ("customMLData.bin"
  // among the application's data files) and the folder its "LM" and "Vocab"
  // files go to (the application's caches folder).
  std::filesystem::path customLanguageModelData;
  std::filesystem::path cachesFolder;
  EagerTranscriptionLoop::Sleep loopSleep;  // empty: real sleeps

  // The real system's services.
  static MultilingualStreamServices system();
};

}  // namespace sayline
