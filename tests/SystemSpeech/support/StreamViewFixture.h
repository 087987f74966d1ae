#pragma once
// The basic stream screen's state on the real parts: a private PulseAudio
// server whose default input is a virtual microphone fed through a FIFO, the
// real PocketSphinx recognizer, a fake cloud stream service on loopback that
// records every upload (its status and delay set by the test), a temporary
// settings file and widget suite, and an idle-sleep backend that shows
// whether the assertion is held.

#include <gtest/gtest.h>

#include <QTest>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "Platform/Power/IdleSleepAssertion.h"
#include "Sayline/Cloud/CloudServiceAddress.h"
#include "Sayline/Cloud/StreamOutbox.h"
#include "Sayline/Cloud/LiteAddRequestModel.h"
#include "Sayline/Common/RefreshTicker.h"
#include "Sayline/Language/LanguageSetting.h"
#include "Sayline/Settings/SettingsArray.h"
#include "Sayline/SystemSpeech/StreamViewState.h"
#include "common/LoopbackHttpServer.h"
#include "common/SanitizerTiming.h"
#include "common/qt/LineCapture.h"
#include "common/qt/RecordingStreamCloud.h"
#include "common/qt/TempSettings.h"
#include "support/PulseAudioDaemon.h"

namespace streamview_test {

// The cloud stream service on loopback.
using RecordingCloud = RecordingStreamCloud;

class StreamViewFixture : public ::testing::Test {
 public:
  std::unique_ptr<PulseAudioDaemon> daemon;
  std::string microphone;
  TempSettings settings;
  sayline::UserDefaults widgetSuite{settings.dir.filePath(QStringLiteral("group.conf"))};
  sayline::LanguageSetting language;
  platform::power::IdleSleepAssertion assertion{
      [](const platform::power::InhibitRequest&, std::string*) -> std::optional<platform::power::InhibitLock> {
        return platform::power::InhibitLock(::open("/dev/null", O_RDONLY | O_CLOEXEC));
      }};
  sayline::RefreshTicker ticker;
  RecordingCloud cloud;
  LineCapture output;
  QString clipboard;
  sayline::StreamOutbox outbox{output.printer()};
  std::unique_ptr<sayline::StreamViewState> state;

  void SetUp() override {
    std::string why;
    daemon = PulseAudioDaemon::start(why);
    ASSERT_TRUE(daemon) << "no PulseAudio server: " << why;
    microphone = daemon->runtimeDir() + "/mic";
    ASSERT_TRUE(daemon->addPipeSource("virtmic", microphone));
    settings.defaults.setValue(QString::fromLatin1(sayline::CloudServiceAddress::settingsKey),
                               QString::fromStdString(cloud.baseUrl()));
    settings.defaults.setValue(QStringLiteral("CloudWebRoot"), QStringLiteral("https://web.example/"));
  }

  void TearDown() override { state.reset(); }

  sayline::StreamViewServices services() {
    sayline::StreamViewServices services;
    services.print = output.printer();
    services.requestRecordPermission = [] { return true; };
    services.customLanguageModelData = "/nonexistent/customMLData.bin";
    services.applicationSupportFolder = settings.dir.filePath(QStringLiteral("support")).toStdString();
    services.setClipboardText = [this](const QString& text) { clipboard = text; };
    return services;
  }

  void makeState(sayline::StreamViewServices withServices, QString streamName = QStringLiteral("Main Hall")) {
    state = std::make_unique<sayline::StreamViewState>(
        sayline::StreamViewState::Dependencies{settings.defaults, &widgetSuite, language, assertion, outbox, &ticker,
                                               std::move(withServices)},
        std::move(streamName), QStringLiteral("Keynote"), QStringLiteral("fr"));
  }
  void makeState() { makeState(services()); }

  // What these tests wait for comes (the recognizer's last words, a state);
  // under the sanitizers on a loaded machine it comes several times later.
  template <class Predicate>
  bool waitFor(Predicate predicate, int milliseconds = 10000 * sayline_test::kSanitizerTimeScale) {
    return QTest::qWaitFor(predicate, milliseconds);
  }

  // Starts recognition on the virtual microphone and checks it runs.
  void start() {
    state->startRecording();
    // Capture opens off the GUI thread; the start ends when it runs.
    ASSERT_TRUE(waitFor([&] { return !state->isBusy(); }));
    ASSERT_TRUE(state->isRecording()) << state->errorMessage().toStdString();
  }

  // The recognizer's answer for the current run, as its task would give it.
  void hear(const std::string& text) {
    state->handleRecognitionResult(platform::speech::SpeechRecognitionResult{text, false}, std::nullopt);
  }

  void tick(int times = 1) {
    for (int i = 0; i < times; ++i) ticker.fire();
  }

  bool waitForUploads(std::size_t count) {
    return waitFor([&] { return cloud.requests().size() >= count && !state->isBusy(); });
  }

  QStringList history() const {
    return sayline::SettingsArray::fromRawValue(settings.defaults.stringValue(QStringLiteral("TranscriptionHistory"), "[]"))
        .value_or(QStringList{QStringLiteral("<unreadable>")});
  }

  bool printed(const std::string& line) const {
    for (const auto& each : output.lines())
      if (each == line) return true;
    return false;
  }
};

}  // namespace streamview_test
