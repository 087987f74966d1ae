#pragma once
// The dictation transcriber: any locale of a supported language (English)
// on the same US English model. See SpeechModule for sharing and threads.
// Of the options only volatileResults changes what PocketSphinx gives; the
// others are kept for the caller to read back.

#include <set>
#include <vector>

#include "Platform/Speech/SpeechModule.h"

namespace platform::speech {

class DictationTranscriber : public SpeechModule {
 public:
  enum class ContentHint : std::uint8_t { shortForm = 1, farField = 2, atypicalSpeech = 3 };
  enum class TranscriptionOption : std::uint8_t { punctuation = 1, emoji = 2, etiquetteReplacements = 3 };
  enum class ReportingOption : std::uint8_t { volatileResults = 1, alternativeTranscriptions = 2, frequentFinalization = 3 };
  enum class AttributeOption : std::uint8_t { audioTimeRange = 1, transcriptionConfidence = 2 };

  DictationTranscriber(SpeechLocale locale, std::set<ContentHint> contentHints,
                       std::set<TranscriptionOption> transcriptionOptions, std::set<ReportingOption> reportingOptions,
                       std::set<AttributeOption> attributeOptions, SpeechModelFiles files = SpeechModelFiles::standard());

  const std::set<ContentHint>& contentHints() const { return contentHints_; }
  const std::set<TranscriptionOption>& transcriptionOptions() const { return transcriptionOptions_; }
  const std::set<ReportingOption>& reportingOptions() const { return reportingOptions_; }
  const std::set<AttributeOption>& attributeOptions() const { return attributeOptions_; }
  // True for every locale whose language is English.
  bool servesLocale() const override;

  // "en_US", whether or not its model is installed.
  static std::vector<SpeechLocale> supportedLocales();
  // "en_US" when `files` are installed, else nothing.
  static std::vector<SpeechLocale> installedLocales(const SpeechModelFiles& files = SpeechModelFiles::standard());

 private:
  std::set<ContentHint> contentHints_;
  std::set<TranscriptionOption> transcriptionOptions_;
  std::set<ReportingOption> reportingOptions_;
  std::set<AttributeOption> attributeOptions_;
};

}  // namespace platform::speech
