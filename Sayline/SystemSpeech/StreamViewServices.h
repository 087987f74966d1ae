#pragma once
// The seams of the basic stream screen's state (StreamViewState): where it
// prints, the microphone permission, the speech model, the custom language model's files and the clipboard.
// Defaults are the real system's; tests replace single members (an empty
// member takes the system's).
//
// Every member is called on the main thread.

#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <optional>

#include "Platform/Speech/SpeechModelFiles.h"
#include "Platform/Speech/SpeechRecognitionTask.h"
#include "Sayline/Common/StandardOutput.h"

namespace sayline {

struct StreamViewServices {
  LinePrinter print;
  std::function<bool()> requestRecordPermission;
  // The recognizer's model; none: the installed US English one.
  std::optional<platform::speech::SpeechModelFiles> speechModel;
  // The recognizer's analyzer, made from its module; empty: PocketSphinx's.
  platform::speech::SpeechRecognitionTask::AnalyzerFactory makeAnalyzer;
  // The training text of the custom language model ("customMLData.bin"
  // among the application's data files) and the folder its "LM" and "Vocab"
  // files go to (the application's data folder).
  std::filesystem::path customLanguageModelData;
  std::filesystem::path applicationSupportFolder;
  // Puts plain text on the clipboard.
  std::function<void(const QString&)> setClipboardText;

  static StreamViewServices system();
  // Members left empty in `services` take the system's.
  static StreamViewServices completed(StreamViewServices services);
};

}  // namespace sayline
