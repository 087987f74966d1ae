#pragma once
// One PocketSphinx decoder with the US English model, owned for its whole
// life (configuration, decoder and segment iterators are released by RAII).
// It searches in one pass, so an utterance's final words are its partial
// hypothesis carried to the utterance's end.
// Internal to the speech layer. Not thread-safe: one thread at a time.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Platform/Speech/SpeechModelFiles.h"

struct cmd_ln_s;
struct ps_decoder_s;

namespace platform::speech {

class PocketSphinxDecoder {
 public:
  // One recognized word of the last utterance; frames count from the start
  // of the stream (samplesPerFrame() samples each), `endFrame` inclusive.
  struct Segment {
    std::string word;
    int startFrame = 0;
    int endFrame = 0;
  };

  // Loads the model, then the custom vocabulary and language model of
  // `files.custom` where those files exist. Throws SpeechError:
  // assetsNotInstalled when the model files are missing or unusable,
  // malformedSupplementalModel when a present custom file cannot be loaded.
  explicit PocketSphinxDecoder(const SpeechModelFiles& files);
  ~PocketSphinxDecoder();
  PocketSphinxDecoder(const PocketSphinxDecoder&) = delete;
  PocketSphinxDecoder& operator=(const PocketSphinxDecoder&) = delete;

  int sampleRate() const { return sampleRate_; }
  int samplesPerFrame() const { return samplesPerFrame_; }

  // Frame 0 is the next sample processed; an utterance is open afterwards.
  void startStream();
  void startUtterance();
  // 16 kHz mono samples. Throws SpeechError audioReadFailed when the decoder
  // rejects them.
  void process(std::span<const std::int16_t> samples);
  // The voice activity detector's state after the last samples.
  bool inSpeech() const;
  // The best hypothesis so far (partial while an utterance is open); words
  // separated by single spaces, fillers left out. Empty when there is none.
  std::string hypothesis() const;
  void endUtterance();
  // The words of the last ended utterance, fillers left out and alternate
  // pronunciation marks ("(2)") removed.
  std::vector<Segment> segments() const;

 private:
  struct ConfigDeleter {
    void operator()(cmd_ln_s* config) const;
  };
  struct DecoderDeleter {
    void operator()(ps_decoder_s* decoder) const;
  };
  void loadVocabulary(const LanguageModelConfiguration& custom);

  std::unique_ptr<cmd_ln_s, ConfigDeleter> config_;
  std::unique_ptr<ps_decoder_s, DecoderDeleter> decoder_;
  int sampleRate_ = 16000;
  int samplesPerFrame_ = 160;
  bool utteranceOpen_ = false;
};

}  // namespace platform::speech
