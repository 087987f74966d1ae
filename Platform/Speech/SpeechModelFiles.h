#pragma once
// Where the recognizer finds its US English model (Debian's
// pocketsphinx-en-us by default) and an optional custom language model with
// its vocabulary. A plain value; reading the file system is thread-safe.

#include <filesystem>
#include <optional>

namespace platform::speech {

// A custom language model and its vocabulary, used when the files exist:
// `languageModel` in a form PocketSphinx reads (ARPA text or binary),
// `vocabulary` a pronunciation dictionary ("WORD PH ON EMES" lines) whose
// words are added to the model's own.
struct LanguageModelConfiguration {
  std::filesystem::path languageModel;
  std::filesystem::path vocabulary;
};

struct SpeechModelFiles {
  std::filesystem::path acousticModel;  // a folder (mdef, means, variances...)
  std::filesystem::path languageModel;  // the general n-gram model
  std::filesystem::path dictionary;     // the pronunciation dictionary
  std::optional<LanguageModelConfiguration> custom;

  // The Debian model folder /usr/share/pocketsphinx/model/en-us.
  static SpeechModelFiles standard();
  // The same files under another model folder laid out like Debian's.
  static SpeechModelFiles inFolder(const std::filesystem::path& folder);

  // True when the acoustic model folder, the language model and the
  // dictionary all exist. The custom files do not count.
  bool isInstalled() const;
};

}  // namespace platform::speech
