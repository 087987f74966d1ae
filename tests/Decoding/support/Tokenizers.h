#pragma once
// The real multilingual tokenizer, loaded once for the decoding tests.

#include <memory>
#include <string>

#include "Kestrun/Text/BPETokenizer.h"
#include "Kestrun/Text/WhisperTokenizerWrapper.h"
#include "common/TestPaths.h"

namespace decodingtest {

inline const kestrun::WhisperTokenizerWrapper& multilingualTokenizer() {
  static const kestrun::WhisperTokenizerWrapper tokenizer(std::make_shared<const kestrun::BPETokenizer>(
      kestrun::BPETokenizer::fromFile(std::string(SAYLINE_SHARED_DIR) + "/data/whisper-assets/tokenizer-multilingual.json")));
  return tokenizer;
}

// The timestamp token of a time in seconds (0.02 s steps).
inline int timestamp(double seconds) {
  return multilingualTokenizer().specialTokens().timeTokenBegin + static_cast<int>(seconds / 0.02 + 0.5);
}

}  // namespace decodingtest
