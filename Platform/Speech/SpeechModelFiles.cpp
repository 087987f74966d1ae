/*
 * Derives the model paths from one folder and checks that the files are there. Building the paths
 * touches no disk; isInstalled looks afresh on each call, so its answer can change while the
 * program runs.
 */
#include "Platform/Speech/SpeechModelFiles.h"

#include <system_error>

namespace platform::speech {

SpeechModelFiles SpeechModelFiles::standard() { return inFolder("/usr/share/pocketsphinx/model/en-us"); }

SpeechModelFiles SpeechModelFiles::inFolder(const std::filesystem::path& folder) {
  SpeechModelFiles files;
  files.acousticModel = folder / "en-us";
  files.languageModel = folder / "en-us.lm.bin";
  files.dictionary = folder / "cmudict-en-us.dict";
  return files;
}

bool SpeechModelFiles::isInstalled() const {
  std::error_code error;
  return std::filesystem::is_regular_file(acousticModel / "mdef", error) &&
         std::filesystem::is_regular_file(languageModel, error) && std::filesystem::is_regular_file(dictionary, error);
}

}  // namespace platform::speech
