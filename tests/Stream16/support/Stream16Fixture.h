#pragma once
// The Stream16 screen's state on a scripted engine, with the engine stream
// tests' fake cloud stream service on loopback, test microphone and counting
// idle-sleep backend, a temporary settings file, a hand-driven banner clock
// and a hand-driven one-second beat. The loop's sleeps are cut to a
// millisecond so passes follow the audio at once.

#include <gtest/gtest.h>

#include <QTest>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Sayline/EngineStreams/Stream16State.h"
#include "support/ManualScheduler.h"
#include "support/StreamStateFixture.h"

namespace stream16 {

using enginestreams::CountingInhibitor;
using enginestreams::FakeCloud;
using enginestreams::ScriptedEngine;
using enginestreams::TestMicrophone;
using enginestreams::kMicName;

inline constexpr const char* kSmallModel = "openai_whisper-small";

class Stream16Fixture : public ::testing::Test {
 public:
  TempSettings settings;
  sayline::LanguageSetting language;
  CountingInhibitor inhibitor;
  platform::power::IdleSleepAssertion assertion{inhibitor.backend()};
  sayline::RefreshTicker ticker;
  ManualScheduler clock;
  FakeCloud cloud;
  LineCapture output;
  std::shared_ptr<ScriptedEngine> engine = std::make_shared<ScriptedEngine>();
  std::shared_ptr<TestMicrophone> microphone = std::make_shared<TestMicrophone>();
  std::vector<kestrun::AudioDevice> devices{{7, "Other Input"}, {11, kMicName}};
  bool permission = true;
  std::vector<platform::speech::SpeechAuthorizationStatus> authorizationAnswers{
      platform::speech::SpeechAuthorizationStatus::denied};
  std::filesystem::path memoryPressureFile = "/nonexistent/pressure";
  std::filesystem::path languageModelData = "/nonexistent/customMLData.bin";
  std::unique_ptr<sayline::Stream16State> state;

  Stream16Fixture() {
    engine->microphone = microphone;
    engine->setAudioProcessor(microphone);
    settings.defaults.setValue(QString::fromLatin1(sayline::CloudServiceAddress::settingsKey),
                               QString::fromStdString(cloud.baseUrl()));
    settings.defaults.setValue("selectedAudioInput", kMicName);
    settings.defaults.setValue("selectedModel", kSmallModel);
  }
  ~Stream16Fixture() override { state.reset(); }

  std::string userDataFolder() const { return settings.dir.filePath(QStringLiteral("data")).toStdString(); }

  sayline::Stream16Services services() {
    sayline::Stream16Services services;
    services.print = output.printer();
    services.requestRecordPermission = [this] { return permission; };
    services.requestSpeechAuthorization = [this](sayline::Stream16Services::AuthorizationHandler handler) {
      for (auto answer : authorizationAnswers) handler(answer);
    };
    services.listInputDevices = [this] { return devices; };
    services.preferredLanguages = [] { return QStringList{QStringLiteral("en-US")}; };
    services.memoryPressureFile = memoryPressureFile;
    services.customLanguageModelData = languageModelData;
    services.userDataFolder = userDataFolder();
    services.loopSleep = [](std::chrono::nanoseconds, const std::stop_token& stop) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return !stop.stop_requested();
    };
    return services;
  }

  void makeState(std::shared_ptr<kestrun::Kestrun> withEngine, QString outputLanguage = QStringLiteral("fr")) {
    state = std::make_unique<sayline::Stream16State>(
        sayline::Stream16State::Dependencies{settings.defaults, language, assertion, &ticker, services(), &clock},
        QStringLiteral("Main Hall"), QStringLiteral("Keynote"), outputLanguage, std::move(withEngine));
  }
  void makeState() { makeState(engine); }

  template <class Predicate>
  bool waitFor(Predicate predicate, int milliseconds = 10000) {
    return QTest::qWaitFor(predicate, milliseconds);
  }

  // Starts a stream from the screen's button and waits until it records.
  void startStream() {
    state->toggleRecording(true, false);
    ASSERT_TRUE(waitFor([&] { return state->isRecording(); })) << "the stream starts";
  }

  // One pass's worth of new audio, then waits until the texts show `hypothesis`.
  void hear(const std::string& hypothesis) {
    engine->feed(17600);
    ASSERT_TRUE(waitFor([&] { return state->hypothesisText().toStdString() == hypothesis; }))
        << "hypothesis \"" << state->hypothesisText().toStdString() << "\", expected \"" << hypothesis << "\"";
  }

  void tick(int times = 1) {
    for (int i = 0; i < times; ++i) ticker.fire();
  }

  // Waits until the cloud has taken `count` uploads and the state saw them end.
  bool waitForUploads(std::size_t count) {
    return waitFor([&] { return cloud.requests().size() >= count && !state->isBusy(); });
  }
};

}  // namespace stream16
