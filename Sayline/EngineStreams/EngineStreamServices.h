#pragma once
// The seams both engine stream screens' sessions share: where they print,
// how they ask for the microphone and for speech recognition, how they list
// input devices, the system's preferred languages, the kernel's
// memory-pressure file, the custom speech language model (its training
// text and its preparation), and the realtime loop's sleep. Defaults are the
// real system's; tests replace single members (members left empty take the
// real ones). Each screen's services add their own members.
//
// Every member is called on the main thread, except `loopSleep` (the loop's
// worker) and `prepareLanguageModel` (a worker of its own).

#include <QStringList>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Kestrun/Audio/AudioDevice.h"
#include "Platform/Speech/SpeechAuthorization.h"
#include "Platform/Speech/SpeechModelFiles.h"
#include "Sayline/Common/StandardOutput.h"
#include "Sayline/EngineStreams/EagerTranscriptionLoop.h"

namespace sayline {

struct EngineStreamServices {
  using AuthorizationHandler = std::function<void(platform::speech::SpeechAuthorizationStatus)>;
  // Training text, client name, where the "LM" and "Vocab" files go; throws on failure.
  using LanguageModelPreparation = std::function<void(const std::filesystem::path& data, const std::string& client,
                                                      const platform::speech::LanguageModelConfiguration&)>;

  LinePrinter print;
  std::function<bool()> requestRecordPermission;
  // Asks for speech recognition; the handler may be called on any thread.
  std::function<void(AuthorizationHandler)> requestSpeechAuthorization;
  std::function<std::vector<kestrun::AudioDevice>()> listInputDevices;
  // Language tags, most preferred first ("en-US").
  std::function<QStringList()> preferredLanguages;
  std::filesystem::path memoryPressureFile;
  // The custom speech language model's training text ("customMLData.bin"
  // among the application's data files).
  std::filesystem::path customLanguageModelData;
  LanguageModelPreparation prepareLanguageModel;
  EagerTranscriptionLoop::Sleep loopSleep;  // empty: real sleeps

  // The real system's shared services.
  static EngineStreamServices system();
  // Every empty shared member of `services` taken from `real`.
  static void complete(EngineStreamServices& services, const EngineStreamServices& real);
};

}  // namespace sayline
