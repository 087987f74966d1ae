#pragma once
// The general transcriber: US English on the PocketSphinx model. Every other
// locale is not supported. Its results are written sentences: each starts
// with a capital, and the pauses between words, measured from the words' own
// times, give a comma (from 0.25 s) or a full stop (from 0.95 s). A final
// result comes once the pause after its last word is known (the next speech
// starts, 0.95 s of silence pass, or the audio ends), so its trailing mark
// is part of it. See SpeechModule for sharing and threads.

#include <optional>
#include <vector>

#include "Platform/Speech/SpeechModule.h"

namespace platform::speech {

class SpeechTranscriber : public SpeechModule {
 public:
  enum class Preset : std::uint8_t {
    progressiveTranscription = 1,  // volatile results while speaking, then finals
    transcription = 2,             // finals only
  };

  SpeechTranscriber(SpeechLocale locale, Preset preset, SpeechModelFiles files = SpeechModelFiles::standard());

  Preset preset() const { return preset_; }
  bool servesLocale() const override;
  bool writesSentences() const override { return true; }

  // "en_US", whether or not its model is installed.
  static std::vector<SpeechLocale> supportedLocales();
  // "en_US" when `files` are installed, else nothing.
  static std::vector<SpeechLocale> installedLocales(const SpeechModelFiles& files = SpeechModelFiles::standard());
  // The supported locale with the same language and region as `locale`
  // ("en-US" gives "en_US"); none for every other locale.
  static std::optional<SpeechLocale> supportedLocale(const SpeechLocale& equivalentTo);

 private:
  Preset preset_;
};

}  // namespace platform::speech
