#pragma once
// The on-device assistant: answers a question about the running transcript
// with a language model. It holds the prompt, the answer text that the
// browser receives and the loading flag; the local server panel binds these
// to its own state.
//
// Each changed prompt starts one request on a worker thread, with no history.
// Overlapping requests: only the newest one writes its answer and clears the
// loading flag; older answers are dropped. While the model is unavailable a
// prompt ends at once with the availability message and loading false.
// Prompts longer than maxPromptLength characters (they come from the LAN) are
// cut to that length. The transcript is never printed.
//
// Thread: GUI thread only; answers arrive through the event loop.
// REQUIRES: the model outlives the state. Destruction waits for requests that
// are already running.

#include <QObject>
#include <QString>
#include <QThreadPool>

#include "Platform/LanguageModel/LanguageModel.h"
#include "Sayline/Common/StandardOutput.h"

namespace sayline {

class Smart26State : public QObject {
  Q_OBJECT
 public:
  static constexpr qsizetype maxPromptLength = 2000;

  // `print` gets the diagnostic lines (default: standard output).
  explicit Smart26State(platform::languagemodel::LanguageModel& model, LinePrinter print = standardOutputPrinter(),
                        QObject* parent = nullptr);
  ~Smart26State() override;

  const QString& prompt() const { return prompt_; }
  const QString& output() const { return output_; }
  bool isLoading() const { return isLoading_; }

  // The view came on screen: the model's availability message becomes the output.
  void showAvailability();
  // A prompt arrived with the transcript of that moment. A prompt equal to
  // the previous one (after bounding) does nothing.
  void setPrompt(const QString& prompt, const QString& transcript);

  // The message for the model's availability.
  static QString availabilityMessage(const platform::languagemodel::LanguageModel& model);

 signals:
  // On every write, output before the loading flag when both change at the end.
  void outputChanged(const QString& output);
  void isLoadingChanged(bool isLoading);

 private:
  void setOutput(const QString& output);
  void setIsLoading(bool isLoading);
  void finish(const QString& output);

  platform::languagemodel::LanguageModel& model_;
  LinePrinter print_;
  QString prompt_;
  QString output_;
  bool isLoading_ = false;
  QThreadPool pool_;  // last member: waited for before the rest goes
};

}  // namespace sayline
