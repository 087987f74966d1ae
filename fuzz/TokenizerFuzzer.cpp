// tokenizer.json: built, then used the way transcription uses it: a text
// encoded, the ids decoded and split into words, ids looked up one by one.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Kestrun/Core/WhisperError.h"
#include "Kestrun/Text/BPETokenizer.h"
#include "Kestrun/Text/WhisperTokenizerWrapper.h"

using namespace kestrun;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::shared_ptr<const BPETokenizer> bpe;
  try {
    bpe = std::make_shared<const BPETokenizer>(BPETokenizer::fromJSON(text));
  } catch (const WhisperError&) {
    return 0;
  }
  const WhisperTokenizerWrapper tokenizer(bpe);
  // The input's own bytes are a text too: they reach every merge it defines.
  for (const std::string_view sample : {std::string_view(" And so, my fellow Americans: 1999 — 東京 ça\xff\xfe!"),
                                        text.substr(0, std::min<std::size_t>(text.size(), 512))}) {
    const auto ids = tokenizer.encode(sample);
    (void)tokenizer.decode(ids);
    (void)tokenizer.decodeSkippingSpecialTokens(ids);
    (void)tokenizer.splitIntoWords(ids);
  }
  std::vector<int> every;
  for (int id = -1; id <= std::min(bpe->vocabularySize(), 600); ++id) {
    if (const auto token = tokenizer.convertIdToToken(id)) (void)tokenizer.convertTokenToId(*token);
    every.push_back(id);
  }
  (void)tokenizer.decode(every);
  (void)tokenizer.splitIntoWords(every);
  (void)tokenizer.specialTokens();
  (void)tokenizer.allLanguageTokens();
  return 0;
}
