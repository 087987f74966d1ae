#pragma once
// The seams of the Stream16 screen's state: the engine stream sessions'
// shared ones (EngineStreamServices) and the folder that receives the custom
// speech language model's files. Defaults are the real system's; tests
// replace single members (members left empty take the real ones).

#include <filesystem>

#include "Sayline/EngineStreams/EngineStreamServices.h"

namespace sayline {

struct Stream16Services : EngineStreamServices {
  // Where the "LM" and "Vocab" files go: the user's data folder of the
  // application.
  std::filesystem::path userDataFolder;

  // The real system's services.
  static Stream16Services system();
  // `services` with every empty member taken from system().
  static Stream16Services completed(Stream16Services services);
};

}  // namespace sayline
