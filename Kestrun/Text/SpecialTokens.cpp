#include "Kestrun/Text/SpecialTokens.h"

#include <initializer_list>
#include <string_view>

#include "Kestrun/Text/BPETokenizer.h"

namespace kestrun {

SpecialTokens SpecialTokens::lookUp(const BPETokenizer& tokenizer) {
  // The first text the vocabulary knows gives the id, else the fixed one.
  const auto id = [&](std::initializer_list<std::string_view> texts, int fallback) {
    for (const auto text : texts) {
      if (const auto found = tokenizer.convertTokenToId(text)) return *found;
    }
    return fallback;
  };
  return SpecialTokens{
      .endToken = id({"<|endoftext|>"}, 50257),
      .englishToken = id({"<|en|>"}, 50259),
      // Hugging Face vocabularies name the no-speech token "<|nocaptions|>";
      // without that second name the English-only vocabulary would fall back
      // to 50362, which there is <|notimestamps|>.
      .noSpeechToken = id({"<|nospeech|>", "<|nocaptions|>"}, 50362),
      .noTimestampsToken = id({"<|notimestamps|>"}, 50363),
      .specialTokenBegin = id({"<|endoftext|>"}, 50257),
      .startOfPreviousToken = id({"<|startofprev|>"}, 50361),
      .startOfTranscriptToken = id({"<|startoftranscript|>"}, 50258),
      .timeTokenBegin = id({"<|0.00|>"}, 50364),
      .transcribeToken = id({"<|transcribe|>"}, 50359),
      .translateToken = id({"<|translate|>"}, 50358),
      .whitespaceToken = id({" "}, 220),
  };
}

}  // namespace kestrun
