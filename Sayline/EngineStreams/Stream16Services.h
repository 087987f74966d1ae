#pragma once
// The seams of the Stream16 screen's state: where it prints, how it asks for
// the microphone and for speech recognition, how it lists input devices, the
// system's preferred languages, the kernel's memory-pressure file, the custom
// speech language model's training text and the user data folder its files
// go to, and the realtime loop's sleep. Defaults are the real system's;
// tests replace single members (members left empty take the real ones).
//
// Every member is called on the main thread, except `loopSleep` (the loop's
// worker).

#include <QStringList>
#include <filesystem>
#include <functional>
#include <vector>

#include "Kestrun/Audio/AudioDevice.h"
#include "Platform/Speech/SpeechAuthorization.h"
#include "Sayline/Common/StandardOutput.h"
#include "Sayline/EngineStreams/EagerTranscriptionLoop.h"

namespace sayline {

struct Stream16Services {
  using AuthorizationHandler = std::function<void(platform::speech::SpeechAuthorizationStatus)>;

  LinePrinter print;
  std::function<bool()> requestRecordPermission;
  // Asks for speech recognition; the handler may be called on any thread.
  std::function<void(AuthorizationHandler)> requestSpeechAuthorization;
  std::function<std::vector<kestrun::AudioDevice>()> listInputDevices;
  // Language tags, most preferred first ("en-US").
  std::function<QStringList()> preferredLanguages;
  std::filesystem::path memoryPressureFile;
  // The custom speech language model's training text ("customMLData.bin"
  // among the application's data files) and the folder that receives its
  // "LM" and "Vocab" files (the user's data folder of the application).
  std::filesystem::path customLanguageModelData;
  std::filesystem::path userDataFolder;
  EagerTranscriptionLoop::Sleep loopSleep;  // empty: real sleeps

  // The real system's services.
  static Stream16Services system();
  // `services` with every empty member taken from system().
  static Stream16Services completed(Stream16Services services);
};

}  // namespace sayline
