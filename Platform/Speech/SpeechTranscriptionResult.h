#pragma once
// One result of a transcriber. A volatile result is the current guess for
// the utterance being spoken and is replaced by later ones; a final result
// closes the utterance and carries its words with their time ranges. Times
// are on the input's time line (timescale 16,000).

#include <string>
#include <vector>

#include "Platform/Speech/MediaTimeRange.h"
#include "Platform/Speech/TranscribedWord.h"

namespace platform::speech {

struct SpeechTranscriptionResult {
  // Words separated by single spaces; after the first non-empty final of a
  // session every result starts with a space, so texts can be concatenated.
  std::string text;
  bool isFinal = false;
  // The audio the result covers: the utterance so far (volatile) or from its
  // first word's start to its last word's end (final with words).
  MediaTimeRange range;
  // Filled for final results only.
  std::vector<TranscribedWord> words;
};

}  // namespace platform::speech
