#pragma once
// One answer of the older recognizer's task: the best transcription of all
// the request's audio so far, and whether it is the last one.

#include <string>

namespace platform::speech {

struct SpeechRecognitionResult {
  std::string formattedString;  // finished utterances and the one being spoken, joined by spaces
  bool isFinal = false;
};

}  // namespace platform::speech
