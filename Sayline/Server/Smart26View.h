#pragma once
// The assistant panel of the local server panel: shows only a "Thinking..."
// progress indicator while an answer is pending. Coming on screen writes the
// model's availability message.
//
// bindTo(server) connects it to the panel's state: a new "prompt" from the
// server is asked with the server's transcript of that moment, and the answer
// and loading flag are written back for "promptResult".
//
// Thread: GUI thread only. REQUIRES: the model and a bound server outlive the view.

#include <QWidget>

class QLabel;

#include "Platform/LanguageModel/LanguageModel.h"
#include "Sayline/Server/Smart26State.h"

namespace sayline {

class LocalServer;

class Smart26View : public QWidget {
  Q_OBJECT
 public:
  explicit Smart26View(platform::languagemodel::LanguageModel& model, LinePrinter print = standardOutputPrinter(),
                       QWidget* parent = nullptr);

  Smart26State& state() { return state_; }
  void bindTo(LocalServer& server);

  // The progress indicator with its "Thinking..." label.
  QWidget* progress() const { return progress_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The label only: the state's texts go to the pages in English.
  void retranslate();

  Smart26State state_;
  QWidget* progress_ = nullptr;
  QLabel* thinking_ = nullptr;
};

}  // namespace sayline
