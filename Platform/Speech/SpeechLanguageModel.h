#pragma once
// Builds a custom language model and its vocabulary from training text, in
// the files a LanguageModelConfiguration names, for the recognizers to load.
//
// The training data is UTF-8 text, one sentence a line; words are separated
// by blanks, compared lower-cased, and stripped of surrounding punctuation
// (an inner apostrophe stays: "don't"). Every word must have a
// pronunciation in the model's dictionary; the vocabulary file receives
// those pronunciations, the language model file a bigram model (ARPA text)
// of the sentences. Thread-safe; the two files are replaced atomically.

#include <filesystem>
#include <string>

#include "Platform/Speech/SpeechModelFiles.h"

namespace platform::speech {

class SpeechLanguageModel {
 public:
  // `clientIdentifier` names the caller; it does not change the result.
  // Throws SpeechError: malformedSupplementalModel when the data file cannot
  // be read, holds no words, or holds a word without a pronunciation (named
  // in the message); assetsNotInstalled when the dictionary is missing;
  // assetStorageFailed when the files cannot be written.
  static void prepareCustomLanguageModel(const std::filesystem::path& dataFile, const std::string& clientIdentifier,
                                         const LanguageModelConfiguration& configuration,
                                         const SpeechModelFiles& model = SpeechModelFiles::standard());
};

}  // namespace platform::speech
