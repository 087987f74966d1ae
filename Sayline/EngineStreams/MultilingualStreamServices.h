#pragma once
// The seams of the multilingual stream screen's state: the engine stream
// sessions' shared ones (EngineStreamServices) and how it makes, finds and
// downloads an engine and where the custom speech language model's files
// go. Defaults are the real system's; tests replace single members.
//
// Every member is called on the main thread, except those
// EngineStreamServices names and `createEngine`, `downloadModel` (the engine
// loader's worker).

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Kestrun/Kestrun.h"
#include "Sayline/EngineStreams/EngineStreamServices.h"


namespace sayline {

struct MultilingualStreamServices : EngineStreamServices {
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
  // The folder the custom speech language model's "LM" and "Vocab" files go
  // to (the application's caches folder).
  std::filesystem::path cachesFolder;

  // The real system's services.
  static MultilingualStreamServices system();
  // `services` with every empty member taken from system().
  static MultilingualStreamServices completed(MultilingualStreamServices services);
};

}  // namespace sayline
