#pragma once
// The older recognizer: one per locale, recognizing a request's audio in a
// task. English locales only, on the US English model. Its settings are
// fixed at construction; thread-safe to share.

#include <memory>
#include <vector>

#include "Platform/Speech/SpeechLocale.h"
#include "Platform/Speech/SpeechModelFiles.h"
#include "Platform/Speech/SpeechRecognitionTask.h"

namespace platform::speech {

class SpeechRecognizer {
 public:
  // None for a locale whose language has no model here (every language but English).
  static std::unique_ptr<SpeechRecognizer> make(const SpeechLocale& locale,
                                                SpeechModelFiles files = SpeechModelFiles::standard());
  // The locales of the models it recognizes with: "en_US".
  static std::vector<SpeechLocale> supportedLocales();

  const SpeechLocale& locale() const { return locale_; }
  // True while the model files are installed.
  bool isAvailable() const { return files_.isInstalled(); }
  // Recognition always runs on this machine.
  bool supportsOnDeviceRecognition() const { return true; }

  // Starts recognizing `request`'s audio (it takes the request's settings
  // now). See SpeechRecognitionTask for when `handler` is called.
  std::unique_ptr<SpeechRecognitionTask> recognitionTask(std::shared_ptr<SpeechAudioBufferRecognitionRequest> request,
                                                         SpeechRecognitionTask::ResultHandler handler,
                                                         const SpeechRecognitionTask::AnalyzerFactory& makeAnalyzer = {}) const;

 private:
  SpeechRecognizer(SpeechLocale locale, SpeechModelFiles files) : locale_(std::move(locale)), files_(std::move(files)) {}

  SpeechLocale locale_;
  SpeechModelFiles files_;
};

}  // namespace platform::speech
