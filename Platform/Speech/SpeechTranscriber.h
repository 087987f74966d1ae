#pragma once
// The general transcriber: US English on the PocketSphinx model. Every other
// locale is not supported. See SpeechModule for sharing and threads.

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
