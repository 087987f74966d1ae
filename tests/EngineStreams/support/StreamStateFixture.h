#pragma once
// The multilingual stream screen's state in the engine stream fixture
// (EngineStreamFixture.h): the multilingual model selected, Qt timers for the
// banner, and the speech permission answering as the platform does.

#include "Sayline/EngineStreams/MultilingualStreamState.h"
#include "support/EngineStreamFixture.h"

namespace enginestreams {

template <>
struct ScreenSetup<sayline::MultilingualStreamState> {
  using Services = sayline::MultilingualStreamServices;
  static constexpr const char* model = sayline::MultilingualStreamState::multilingualModel;
  static constexpr auto speechAnswer = platform::speech::SpeechAuthorizationStatus::authorized;
  static constexpr const char* screen = "MultilingualStreamView";  // named in the printed figures
  static constexpr const char* languageModelFolderName = "caches";
  static void placeLanguageModel(Services& services, const std::string& folder) { services.cachesFolder = folder; }
};

using StreamStateFixture = EngineStreamFixture<sayline::MultilingualStreamState>;

}  // namespace enginestreams
