#pragma once
// What the system-recognizer capture pipeline needs of the screen that runs
// it: the two settings it reads, the banner, and a word when its state
// changed. Called on the main thread only.

#include <string>

namespace sayline {

class Stream26PipelineHost {
 public:
  virtual ~Stream26PipelineHost() = default;
  // Setting "selectedAudioInput": the chosen input device's name, "No Audio Input" for none.
  virtual std::string selectedAudioInput() const = 0;
  // Setting "SelectedInputLanguage": the speaker's locale identifier ("en_US").
  virtual std::string selectedInputLanguage() const = 0;
  // Shows a transient banner.
  virtual void showToast(const std::string& message) = 0;
  // One or more of the pipeline's state fields changed.
  virtual void pipelineStateChanged() {}
};

}  // namespace sayline
