#pragma once
// An engine stream screen's state on a scripted engine, with a fake cloud
// stream service on loopback that records every upload, a temporary
// settings file, a counting idle-sleep backend, a microphone that the test
// fills itself (capture starts and stops are counted), scripted permission
// answers and a hand-driven one-second beat. The loop's sleeps are cut to a
// millisecond so passes follow the audio at once.
//
// One fixture for both screens: EngineStreamFixture<State> with the screen's
// ScreenSetup<State> (its model, its services' own members, the platform's
// speech answer it gets by default), defined next to each screen's alias.

#include <gtest/gtest.h>

#include <QTest>
#include <QThreadPool>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "Kestrun/Audio/AudioProcessor.h"
#include "common/Gate.h"
#include "Platform/Power/IdleSleepAssertion.h"
#include "Sayline/Cloud/CloudServiceAddress.h"
#include "Sayline/Cloud/StreamOutbox.h"
#include "Sayline/Cloud/LiteAddRequestModel.h"
#include "Sayline/Common/OutlivingWork.h"
#include "Sayline/Common/RefreshTicker.h"
#include "Sayline/Language/LanguageSetting.h"
#include "Sayline/Common/Scheduler.h"
#include "common/LoopbackHttpServer.h"
#include "common/qt/LineCapture.h"
#include "common/qt/RecordingStreamCloud.h"
#include "common/qt/TempSettings.h"
#include "support/ScriptedEngine.h"

namespace enginestreams {

// The engine's own audio processor, with capture replaced by the test's feed.
class TestMicrophone : public kestrun::AudioProcessor {
 public:
  std::atomic<int> starts{0};
  std::atomic<int> stops{0};
  std::optional<kestrun::DeviceID> device;
  bool failStart = false;

  void startRecordingLive(std::optional<kestrun::DeviceID> inputDeviceID, kestrun::AudioBufferCallback) override {
    if (failStart) throw std::runtime_error("The device is busy.");
    device = inputDeviceID;
    purgeAudioSamples(0);  // a capture start empties the buffer
    ++starts;
  }
  void stopRecording() override { ++stops; }
};

// The cloud stream service on loopback.
using FakeCloud = RecordingStreamCloud;

// Holds a descriptor per granted assertion, so held and released show.
struct CountingInhibitor {
  std::atomic<int> asked{0};
  bool refuse = false;
  platform::power::IdleSleepAssertion::Backend backend() {
    return [this](const platform::power::InhibitRequest&, std::string* failure) -> std::optional<platform::power::InhibitLock> {
      ++asked;
      if (refuse) {
        if (failure) *failure = "refused";
        return std::nullopt;
      }
      return platform::power::InhibitLock(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    };
  }
};

inline constexpr const char* kMicName = "Test Microphone";

// Per screen: `Services`, `model` (stored as "selectedModel"),
// `speechAnswer` (what the speech permission answers by default) and
// `placeLanguageModel(services, folder)`.
template <class State>
struct ScreenSetup;

template <class State>
class EngineStreamFixture : public ::testing::Test {
 public:
  using Setup = ScreenSetup<State>;

  TempSettings settings;
  sayline::LanguageSetting language;
  CountingInhibitor inhibitor;
  platform::power::IdleSleepAssertion assertion{inhibitor.backend()};
  sayline::RefreshTicker ticker;
  FakeCloud cloud;
  LineCapture output;
  std::shared_ptr<ScriptedEngine> engine = std::make_shared<ScriptedEngine>();
  std::shared_ptr<TestMicrophone> microphone = std::make_shared<TestMicrophone>();
  std::vector<kestrun::AudioDevice> devices{{7, "Other Input"}, {11, kMicName}};
  bool permission = true;
  int permissionRequests = 0;
  std::vector<platform::speech::SpeechAuthorizationStatus> authorizationAnswers{Setup::speechAnswer};
  std::filesystem::path memoryPressureFile = "/nonexistent/pressure";
  std::filesystem::path languageModelData = "/nonexistent/customMLData.bin";
  // None: the platform's.
  sayline::EngineStreamServices::LanguageModelPreparation prepareLanguageModel;
  // The banner's clock; none: Qt timers.
  sayline::Scheduler* bannerClock = nullptr;
  QString streamName = QStringLiteral("Main Hall");
  // Goes before what its work uses (the engine, the service), after the state.
  sayline::StreamOutbox outbox{output.printer()};
  std::unique_ptr<State> state;

  EngineStreamFixture() {
    engine->microphone = microphone;
    engine->setAudioProcessor(microphone);
    settings.defaults.setValue(QString::fromLatin1(sayline::CloudServiceAddress::settingsKey),
                               QString::fromStdString(cloud.baseUrl()));
    settings.defaults.setValue("selectedAudioInput", kMicName);
    settings.defaults.setValue("selectedModel", Setup::model);
  }
  ~EngineStreamFixture() override {
    state.reset();
    // Passes a gone screen left winding down use this fixture's engine and printer.
    EXPECT_TRUE(sayline::outlivingwork::waitUntilDone(std::chrono::seconds(20)));
  }

  // Where the custom speech language model's files go.
  std::string languageModelFolder() const {
    return settings.dir.filePath(QString::fromLatin1(Setup::languageModelFolderName)).toStdString();
  }

  typename Setup::Services services() {
    typename Setup::Services services;
    services.print = output.printer();
    services.requestRecordPermission = [this] {
      ++permissionRequests;
      return permission;
    };
    services.requestSpeechAuthorization = [this](sayline::EngineStreamServices::AuthorizationHandler handler) {
      for (auto answer : authorizationAnswers) handler(answer);
    };
    services.listInputDevices = [this] { return devices; };
    services.preferredLanguages = [] { return QStringList{QStringLiteral("en-US")}; };
    services.memoryPressureFile = memoryPressureFile;
    services.customLanguageModelData = languageModelData;
    Setup::placeLanguageModel(services, languageModelFolder());
    if (prepareLanguageModel) services.prepareLanguageModel = prepareLanguageModel;
    services.loopSleep = [](std::chrono::nanoseconds, const std::stop_token& stop) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return !stop.stop_requested();
    };
    return services;
  }

  void makeState(std::shared_ptr<kestrun::Kestrun> withEngine, QString outputLanguage = QStringLiteral("fr")) {
    state = std::make_unique<State>(
        typename State::Dependencies{settings.defaults, language, assertion, outbox, &ticker, services(), bannerClock},
        streamName, QStringLiteral("Keynote"), outputLanguage, std::move(withEngine));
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

  // Leaves the screen while the speech language model's preparation is held
  // at a gate: the state must go while the gate is still shut (a wait for
  // the worker would last until the watchdog opens it), and once the worker
  // ends nothing reaches the gone state.
  void leaveWhileTheSpeechModelIsPrepared() {
    auto gate = std::make_shared<Gate>();
    prepareLanguageModel = [gate](const std::filesystem::path&, const std::string&,
                                  const platform::speech::LanguageModelConfiguration&) {
      gate->pass();
      throw std::runtime_error("prepared too late");
    };
    authorizationAnswers = {platform::speech::SpeechAuthorizationStatus::authorized};
    makeState();
    state->onAppearSetup();
    ASSERT_TRUE(waitFor([&] { return state->permissionStatus() == platform::speech::SpeechAuthorizationStatus::authorized; }));
    ASSERT_TRUE(gate->waitUntilReached(std::chrono::seconds(10))) << "the preparation runs";

    std::jthread watchdog([gate](std::stop_token stop) {
      for (int waited = 0; waited < 100 && !stop.stop_requested(); ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      gate->open();
    });
    state.reset();
    EXPECT_FALSE(gate->isOpen()) << "leaving waited for the preparation";
    watchdog.request_stop();
    watchdog.join();

    QThreadPool::globalInstance()->waitForDone();
    QTest::qWait(50);
    for (const auto& line : output.lines())
      EXPECT_EQ(line.find("Failed to prepare custom LM"), std::string::npos) << "posted after leaving: " << line;
  }

  // Waits until the cloud has taken `count` uploads and the state saw them end.
  bool waitForUploads(std::size_t count) {
    return waitFor([&] { return cloud.requests().size() >= count && !state->isBusy(); });
  }
};

}  // namespace enginestreams
