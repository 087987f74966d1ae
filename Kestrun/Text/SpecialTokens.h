#pragma once
// Ids of the tokens that decoding, filtering and segmenting steer by.

namespace kestrun {

class BPETokenizer;

struct SpecialTokens {
  int endToken;
  int englishToken;
  int noSpeechToken;
  int noTimestampsToken;
  // Every id at or above it is a special token (end of text, language, task,
  // timestamps); every id below it is text. Always equal to endToken.
  int specialTokenBegin;
  int startOfPreviousToken;
  int startOfTranscriptToken;
  // The timestamp token of 0.00 s; the ids after it step by 0.02 s.
  int timeTokenBegin;
  int transcribeToken;
  int translateToken;
  int whitespaceToken;

  // Looks each token text up in the vocabulary, with a fixed id where it is
  // missing (see SpecialTokens.cpp for the texts and ids).
  static SpecialTokens lookUp(const BPETokenizer& tokenizer);

  friend bool operator==(const SpecialTokens&, const SpecialTokens&) = default;
};

}  // namespace kestrun
