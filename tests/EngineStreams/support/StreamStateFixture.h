#pragma once
// The multilingual stream screen's state on a scripted engine, with a fake
// cloud stream service on loopback that records every upload, a temporary
// settings file, a counting idle-sleep backend, and a microphone that the
// test fills itself (capture starts and stops are counted). The loop's
// sleeps are cut to a millisecond so passes follow the audio at once.

#include <gtest/gtest.h>

#include <QTest>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "Kestrun/Audio/AudioProcessor.h"
#include "Platform/Power/IdleSleepAssertion.h"
#include "Sayline/Cloud/CloudServiceAddress.h"
#include "Sayline/Cloud/LiteAddRequestModel.h"
#include "Sayline/Common/RefreshTicker.h"
#include "Sayline/EngineStreams/MultilingualStreamState.h"
#include "Sayline/Language/LanguageSetting.h"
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

class StreamStateFixture : public ::testing::Test {
 public:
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
  std::unique_ptr<sayline::MultilingualStreamState> state;

  StreamStateFixture() {
    engine->microphone = microphone;
    engine->setAudioProcessor(microphone);
    settings.defaults.setValue(QString::fromLatin1(sayline::CloudServiceAddress::settingsKey),
                               QString::fromStdString(cloud.baseUrl()));
    settings.defaults.setValue("selectedAudioInput", kMicName);
    settings.defaults.setValue("selectedModel", sayline::MultilingualStreamState::multilingualModel);
  }
  ~StreamStateFixture() override { state.reset(); }

  sayline::MultilingualStreamServices services() {
    sayline::MultilingualStreamServices services;
    services.print = output.printer();
    services.requestRecordPermission = [this] {
      ++permissionRequests;
      return permission;
    };
    services.listInputDevices = [this] { return devices; };
    services.preferredLanguages = [] { return QStringList{QStringLiteral("en-US")}; };
    services.memoryPressureFile = "/nonexistent/pressure";
    services.customLanguageModelData = "/nonexistent/customMLData.bin";
    services.cachesFolder = settings.dir.filePath(QStringLiteral("caches")).toStdString();
    services.loopSleep = [](std::chrono::nanoseconds, const std::stop_token& stop) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return !stop.stop_requested();
    };
    return services;
  }

  void makeState(std::shared_ptr<kestrun::Kestrun> withEngine, QString outputLanguage = QStringLiteral("fr")) {
    state = std::make_unique<sayline::MultilingualStreamState>(
        sayline::MultilingualStreamState::Dependencies{settings.defaults, language, assertion, &ticker, services()},
        QStringLiteral("Main Hall"), QStringLiteral("Keynote"), outputLanguage, std::move(withEngine));
  }
  void makeState() { makeState(engine); }

  template <class Predicate>
  bool waitFor(Predicate predicate, int milliseconds = 10000) {
    return QTest::qWaitFor(predicate, milliseconds);
  }

  // Starts a stream from the header and waits until it records.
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

}  // namespace enginestreams
