#pragma once
// What a speech analyzer runs: a transcriber for one locale on one model,
// with the sequence of its results. Modules are shared (shared_ptr) between
// the one analyzer that runs them and the reader of their results; their
// settings are fixed at construction, so they are safe to read from any
// thread.

#include <memory>
#include <utility>

#include "Platform/Speech/SpeechLocale.h"
#include "Platform/Speech/SpeechModelFiles.h"
#include "Platform/Speech/SpeechResultStream.h"

namespace platform::speech {

class SpeechModule {
 public:
  virtual ~SpeechModule() = default;
  SpeechModule(const SpeechModule&) = delete;
  SpeechModule& operator=(const SpeechModule&) = delete;

  const SpeechLocale& locale() const { return locale_; }
  const SpeechModelFiles& modelFiles() const { return files_; }
  // The same sequence for the module's whole life; it ends when the
  // analyzer running the module finishes.
  std::shared_ptr<SpeechResultStream> results() const { return results_; }
  // Whether partial hypotheses are delivered as volatile results.
  bool reportsVolatileResults() const { return volatileResults_; }
  // Whether the module's model can serve its locale.
  virtual bool servesLocale() const = 0;
  // Whether results come as written sentences (capitals, and marks where
  // the speaker paused) rather than bare words.
  virtual bool writesSentences() const { return false; }

 protected:
  SpeechModule(SpeechLocale locale, SpeechModelFiles files, bool volatileResults)
      : locale_(std::move(locale)), files_(std::move(files)), volatileResults_(volatileResults) {}

 private:
  SpeechLocale locale_;
  SpeechModelFiles files_;
  bool volatileResults_;
  std::shared_ptr<SpeechResultStream> results_ = SpeechResultStream::make();
};

}  // namespace platform::speech
