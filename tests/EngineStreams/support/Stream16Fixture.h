#pragma once
// The Stream16 screen's state in the engine stream fixture
// (EngineStreamFixture.h): the small multilingual model selected, a
// hand-driven banner clock, and the speech permission denied unless a test
// says otherwise.

#include "Sayline/EngineStreams/Stream16State.h"
#include "support/EngineStreamFixture.h"
#include "support/ManualScheduler.h"

namespace enginestreams {

template <>
struct ScreenSetup<sayline::Stream16State> {
  using Services = sayline::Stream16Services;
  static constexpr const char* model = "openai_whisper-small";
  static constexpr auto speechAnswer = platform::speech::SpeechAuthorizationStatus::denied;
  static constexpr const char* languageModelFolderName = "data";
  static void placeLanguageModel(Services& services, const std::string& folder) { services.userDataFolder = folder; }
};

}  // namespace enginestreams

namespace stream16 {

using enginestreams::CountingInhibitor;
using enginestreams::FakeCloud;
using enginestreams::ScriptedEngine;
using enginestreams::TestMicrophone;
using enginestreams::kMicName;

inline constexpr const char* kSmallModel = enginestreams::ScreenSetup<sayline::Stream16State>::model;

class Stream16Fixture : public enginestreams::EngineStreamFixture<sayline::Stream16State> {
 public:
  ManualScheduler clock;

  Stream16Fixture() { bannerClock = &clock; }
  // The state goes before its clock.
  ~Stream16Fixture() override { state.reset(); }
};

}  // namespace stream16
