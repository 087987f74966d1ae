/*
 * Makes recognizers for supported languages and starts their tasks. Only the language is compared,
 * so "en_GB" is accepted on the "en_US" model, and the recognizer keeps the locale it was asked
 * for.
 */
#include "Platform/Speech/SpeechRecognizer.h"

#include "Platform/Speech/DictationTranscriber.h"

namespace platform::speech {

std::vector<SpeechLocale> SpeechRecognizer::supportedLocales() { return DictationTranscriber::supportedLocales(); }

std::unique_ptr<SpeechRecognizer> SpeechRecognizer::make(const SpeechLocale& locale, SpeechModelFiles files) {
  const auto language = locale.languageCode();
  for (const SpeechLocale& supported : supportedLocales()) {
    // Two empty optionals compare equal, so the first test keeps out an identifier without a
    // language.
    if (language && language == supported.languageCode()) {
      // The constructor is private, which std::make_unique could not reach.
      return std::unique_ptr<SpeechRecognizer>(new SpeechRecognizer(locale, std::move(files)));
    }
  }
  return nullptr;
}

std::unique_ptr<SpeechRecognitionTask> SpeechRecognizer::recognitionTask(
    std::shared_ptr<SpeechAudioBufferRecognitionRequest> request, SpeechRecognitionTask::ResultHandler handler,
    const SpeechRecognitionTask::AnalyzerFactory& makeAnalyzer) const {
  return std::make_unique<SpeechRecognitionTask>(locale_, files_, std::move(request), std::move(handler),
                                                 makeAnalyzer);
}

}  // namespace platform::speech
