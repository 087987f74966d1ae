/*
 * Ties the module base to a single locale, en_US, with the preset deciding whether volatile
 * results are reported. servesLocale relies on the matching in supportedLocale.
 */
#include "Platform/Speech/SpeechTranscriber.h"

namespace platform::speech {

namespace {

const SpeechLocale& usEnglish() {
  static const SpeechLocale locale("en_US");
  return locale;
}

}  // namespace

SpeechTranscriber::SpeechTranscriber(SpeechLocale locale, Preset preset, SpeechModelFiles files)
    : SpeechModule(std::move(locale), std::move(files), preset == Preset::progressiveTranscription), preset_(preset) {}

bool SpeechTranscriber::servesLocale() const { return supportedLocale(locale()).has_value(); }

std::vector<SpeechLocale> SpeechTranscriber::supportedLocales() { return {usEnglish()}; }

std::vector<SpeechLocale> SpeechTranscriber::installedLocales(const SpeechModelFiles& files) {
  if (!files.isInstalled()) return {};
  return {usEnglish()};
}

std::optional<SpeechLocale> SpeechTranscriber::supportedLocale(const SpeechLocale& equivalentTo) {
  // Both parts must match: "EN-US" passes because separator and language case are evened out,
  // while "en_GB" and plain "en" do not. The region's case counts, so "en_us" fails.
  if (equivalentTo.languageCode() == usEnglish().languageCode() && equivalentTo.regionCode() == usEnglish().regionCode()) {
    return usEnglish();
  }
  return std::nullopt;
}

}  // namespace platform::speech
