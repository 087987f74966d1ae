/*
 * Keeps the caller's options and decides by language alone whether a locale can be served; the
 * locale lists come straight from SpeechTranscriber, so both transcribers offer the same ones.
 */
#include "Platform/Speech/DictationTranscriber.h"

#include "Platform/Speech/SpeechTranscriber.h"

namespace platform::speech {

// The base class is initialized before the members, so the volatileResults test reads
// reportingOptions before it is moved into reportingOptions_.
DictationTranscriber::DictationTranscriber(SpeechLocale locale, std::set<ContentHint> contentHints,
                                           std::set<TranscriptionOption> transcriptionOptions,
                                           std::set<ReportingOption> reportingOptions,
                                           std::set<AttributeOption> attributeOptions, SpeechModelFiles files)
    : SpeechModule(std::move(locale), std::move(files), reportingOptions.contains(ReportingOption::volatileResults)),
      contentHints_(std::move(contentHints)),
      transcriptionOptions_(std::move(transcriptionOptions)),
      reportingOptions_(std::move(reportingOptions)),
      attributeOptions_(std::move(attributeOptions)) {}

bool DictationTranscriber::servesLocale() const {
  const auto language = locale().languageCode();
  for (const SpeechLocale& supported : supportedLocales()) {
    // Only languages are compared, so a region missing from the list still counts. A locale
    // without a language is refused.
    if (language && language == supported.languageCode()) return true;
  }
  return false;
}

std::vector<SpeechLocale> DictationTranscriber::supportedLocales() { return SpeechTranscriber::supportedLocales(); }

std::vector<SpeechLocale> DictationTranscriber::installedLocales(const SpeechModelFiles& files) {
  return SpeechTranscriber::installedLocales(files);
}

}  // namespace platform::speech
