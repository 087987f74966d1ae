#pragma once
// Runs one module's decoder over the analyzer's input: the voice activity
// detector splits the audio into utterances; while one is spoken its partial
// hypothesis becomes volatile results (when the module asks for them), and
// its end gives a final result with word time ranges on the input's time
// line. For a module that writes sentences, the words get capitals and the
// marks their pauses call for, and each final waits for the pause after it.
// Internal to the speech layer; used by one thread at a time.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Speech/AnalyzerInput.h"
#include "Platform/Speech/DecoderTimeline.h"
#include "Platform/Speech/PocketSphinxDecoder.h"
#include "Platform/Speech/SpeechModule.h"

namespace platform::speech {

class UtteranceRecognizer {
 public:
  // Loads the module's model (about half a second). Throws SpeechError:
  // unsupportedLocale when the module's model cannot serve its locale, and
  // the decoder's failures.
  explicit UtteranceRecognizer(std::shared_ptr<SpeechModule> module);

  // Throws SpeechError when the decoder fails.
  void feed(const AnalyzerInput& input);
  // Ends an utterance being spoken with its final result.
  void finish();

 private:
  void closeUtterance();
  MediaTimeRange rangeOf(std::int64_t decoderStart, std::int64_t decoderEnd) const;
  std::vector<TranscribedWord> wordsOf(const std::vector<PocketSphinxDecoder::Segment>& segments) const;
  // The words as text: in sentences when the module writes them (which
  // moves sentenceOpen_ along), else separated by spaces.
  std::string written(const std::vector<TranscribedWord>& words, bool& sentenceOpen) const;
  // Delivers the held final with the mark that the pause after it calls for.
  void deliverPending(double pauseSeconds);
  void deliver(SpeechTranscriptionResult result);

  std::shared_ptr<SpeechModule> module_;
  PocketSphinxDecoder decoder_;
  DecoderTimeline timeline_;
  bool inUtterance_ = false;
  std::int64_t utteranceStart_ = 0;  // decoder sample where speech was detected
  std::string lastHypothesis_;
  bool hadFinalText_ = false;
  // Sentence writing: whether the next word continues a sentence, and the
  // final that waits for the pause after its last word.
  bool sentenceOpen_ = false;
  std::optional<SpeechTranscriptionResult> pending_;
};

}  // namespace platform::speech
