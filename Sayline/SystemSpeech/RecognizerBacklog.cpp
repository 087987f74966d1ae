/*
 * Folds the recordings' texts together in run order, and finishes by waiting on one recording
 * after another.
 */
#include "Sayline/SystemSpeech/RecognizerBacklog.h"

namespace sayline {

std::string RecognizerBacklog::words() const {
  std::string text;
  for (const auto& recording : run_) text = SpeechRecording::joined(text, recording->words());
  return text;
}

std::string RecognizerBacklog::finish(const std::stop_token& stop,
                                      const std::function<void(const std::string&)>& known) {
  if (known) {
    // Held by the recordings' listeners, which may run until they are let go.
    auto tell = std::make_shared<std::function<void()>>([this, known] { known(words()); });
    // All are set before the first wait, so a later recording can report while an earlier one
    // finishes.
    for (const auto& recording : run_) recording->setListener([tell] { (*tell)(); });
  }
  for (const auto& recording : run_) recording->finish(stop);
  // The listeners reach this backlog through a plain `this`.
  for (const auto& recording : run_) recording->setListener({});
  return words();
}

}  // namespace sayline
