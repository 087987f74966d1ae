#pragma once
// The system-analyzer stream screen's logic on real parts: a private sound
// server whose default input is a virtual microphone, real PocketSphinx
// behind the pipeline, a settings file of its own, and the cloud stream
// service faked on loopback (it records every upload and answers with a
// status and a delay the test sets).

#include <gtest/gtest.h>

#include <QTest>
#include <atomic>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "Platform/Audio/PCMBuffer.h"
#include "Platform/Power/IdleSleepAssertion.h"
#include "Sayline/Cloud/CloudServiceAddress.h"
#include "Sayline/Cloud/StreamOutbox.h"
#include "Sayline/Cloud/LiteAddRequestModel.h"
#include "Sayline/SystemSpeech/Stream26ViewState.h"
#include "common/LoopbackHttpServer.h"
#include "common/SanitizerTiming.h"
#include "common/TemporaryFolder.h"
#include "common/qt/LineCapture.h"
#include "common/qt/RecordingStreamCloud.h"
#include "common/qt/TempSettings.h"
#include "support/PulseAudioDaemon.h"
#include "support/SpeechRecordings.h"

namespace stream26_test {

// The cloud stream service on loopback.
using FakeCloud = RecordingStreamCloud;

class Stream26Fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    daemon = PulseAudioDaemon::start(why);
    ASSERT_TRUE(daemon) << why;
    microphone = daemon->runtimeDir() + "/mic";
    ASSERT_TRUE(daemon->addPipeSource("virtmic", microphone));
    settings.defaults.setValue(QString::fromLatin1(sayline::CloudServiceAddress::settingsKey),
                               QString::fromStdString(cloud.baseUrl()));
    services.print = lines.printer();
    services.pipeline.console = lines.printer();
    services.pipeline.reservationsFile = folder.path / "reserved";
    services.copyText = [this](const QString& text) { clipboard = text; };
    services.openUrl = [this](const QUrl& url) { opened.push_back(url); };
    services.memoryPressureFile = folder.path / "no-pressure-file";
  }

  void TearDown() override { state.reset(); }

  sayline::Stream26ViewState& makeState(const QString& name = QStringLiteral("Main Hall")) {
    state = std::make_unique<sayline::Stream26ViewState>(
        sayline::Stream26ViewState::Dependencies{settings.defaults, assertion, outbox, services}, name,
        QStringLiteral("Keynote"));
    return *state;
  }

  // What these tests wait for comes (PocketSphinx's words, a state); under
  // the sanitizers on a loaded machine it comes several times later.
  bool waitFor(const std::function<bool()>& condition, int milliseconds = 20000 * sayline_test::kSanitizerTimeScale) {
    return QTest::qWaitFor(condition, milliseconds);
  }

  // Starts a recording as the start/stop button does and waits until it runs.
  void startRecording() {
    state->toggleRecording();
    ASSERT_TRUE(waitFor([&] { return state->isRecording(); })) << ::testing::PrintToString(lines.lines());
  }

  // Hands 16 kHz samples to the running recording as the capture tap does.
  void feed(const std::vector<float>& samples) {
    for (std::size_t offset = 0; offset < samples.size(); offset += 4096) {
      const std::size_t count = std::min<std::size_t>(4096, samples.size() - offset);
      std::vector<float> plane(samples.begin() + static_cast<std::ptrdiff_t>(offset),
                               samples.begin() + static_cast<std::ptrdiff_t>(offset + count));
      auto buffer = platform::audio::PCMBuffer::adopt(platform::audio::AudioFormat{16000.0, 1}, {std::move(plane)});
      ASSERT_TRUE(buffer.has_value());
      state->pipeline().feedCapturedBuffer(*buffer);
    }
  }

  // Hands "Go forward ten meters." to the running recording as the capture tap
  // does and waits until PocketSphinx has finished it.
  void speak() {
    const std::string before = state->pipeline().finalizedTextHistory();
    ASSERT_NO_FATAL_FAILURE(feed(speech_test::goForwardThenSilence()));
    ASSERT_TRUE(waitFor([&] {
      const std::string now = state->pipeline().finalizedTextHistory();
      return now != before && QString::fromStdString(now).contains(QStringLiteral("forward ten meters"), Qt::CaseInsensitive);
    })) << state->transcribedText().toStdString();
  }

  // Waits until the cloud has `count` uploads and none is on its way.
  bool uploadsSettle(std::size_t count) {
    return waitFor([&] { return cloud.requests().size() == count && !state->isBusy(); });
  }

  bool printed(const std::string& line) const {
    const auto all = lines.lines();
    return std::find(all.begin(), all.end(), line) != all.end();
  }

  TemporaryFolder folder;
  std::unique_ptr<PulseAudioDaemon> daemon;
  std::string microphone;
  TempSettings settings;
  FakeCloud cloud;
  LineCapture lines;
  QString clipboard;
  std::vector<QUrl> opened;
  platform::power::IdleSleepAssertion assertion{
      [](const platform::power::InhibitRequest&, std::string*) -> std::optional<platform::power::InhibitLock> {
        return platform::power::InhibitLock(::open("/dev/null", O_RDONLY | O_CLOEXEC));
      }};
  sayline::Stream26ViewState::Services services;
  sayline::StreamOutbox outbox{lines.printer()};
  std::unique_ptr<sayline::Stream26ViewState> state;
};

}  // namespace stream26_test
