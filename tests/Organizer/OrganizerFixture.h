#pragma once
// An organizer set-up state as the application makes it, around private
// settings, a fresh documents folder, the sound server's real device list
// (a private server where a test needs known microphones), an injected clock
// and free-space figure, and a loopback model repository holding
// generated models: "openai_whisper-base.en" and "openai_whisper-base" (the
// facade suite's), and "openai_whisper-tiny.en", whose encoder weights are
// damaged behind a consistent listing, so its download is refused.

#include <gtest/gtest.h>

#include <QTest>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Kestrun/Core/ProcessInfo.h"
#include "Sayline/Common/ModelStore.h"
#include "Sayline/Language/LanguageSetting.h"
#include "Sayline/Organizer/Organizer16View.h"
#include "common/TemporaryFolder.h"
#include "common/qt/LineCapture.h"
#include "common/qt/TempSettings.h"
#include "support/FacadeModels.h"
#include "support/FakeModelRepository.h"
#include "support/PulseAudioDaemon.h"

namespace organizer {

inline constexpr const char* englishModel = "openai_whisper-base.en";
inline constexpr const char* multilingualModel = "openai_whisper-base";
inline constexpr const char* brokenModel = "openai_whisper-tiny.en";

// "config.json" offering the three models to this machine.
inline std::string supportConfig() {
  const std::string device = kestrun::ProcessInfo::hwModel().empty() ? "Linux" : kestrun::ProcessInfo::hwModel();
  nlohmann::ordered_json config = {
      {"name", "kestrun-coreml"},
      {"version", "0.3"},
      {"device_support",
       {{{"identifiers", {device}},
         {"models", {{"default", multilingualModel}, {"supported", {multilingualModel, englishModel, brokenModel}}}}}}}};
  return config.dump(2);
}

inline void stock(FakeModelRepository& repository) {
  facade::stockRepository(repository);
  repository.addFile(facade::repoId, "config.json", supportConfig());
  repository.addFolder(facade::repoId, brokenModel, facade::modelFolder("test", "en"));
  repository.addFile(facade::repoId, std::string(brokenModel) + "/AudioEncoder.mlmodelc/weights.safetensors",
                     std::string(4096, '\x7f'));
}

class OrganizerFixture : public ::testing::Test {
 protected:
  TempSettings settings;
  sayline::LanguageSetting language;
  LineCapture output;
  TemporaryFolder documents;
  FakeModelRepository repository;
  double clock = 1000.0;
  std::optional<qint64> freeBytes = 5'000'000'000;
  bool hasDocuments = true;
  bool analyzer = true;

  OrganizerFixture() { stock(repository); }

  sayline::Organizer16View::Services services() {
    sayline::Organizer16View::Services made;
    made.print = output.printer();
    made.documentsFolder = [this]() -> std::optional<std::filesystem::path> {
      if (!hasDocuments) return std::nullopt;
      return documents.path;
    };
    made.modelEndpoint = repository.baseUrl();
    made.now = [this] { return clock; };
    made.availableStorage = [this] { return freeBytes; };
    made.systemAnalyzerAvailable = analyzer;
    return made;
  }
  std::unique_ptr<sayline::Organizer16View> make() {
    return std::make_unique<sayline::Organizer16View>(settings.defaults, language, services());
  }

  // The set-up as the screenshots show it: a named stream, the engine at
  // "Standard", a description.
  std::unique_ptr<sayline::Organizer16View> makePhotographedSetUp() {
    settings.defaults.setValue("RoomName", "BrightHarbor204816");
    settings.defaults.setValue("UsingWhisper", true);
    settings.defaults.setValue("SelectedAccuracy", "Standard");
    auto state = make();
    state->setDescription("Keynote by Corvane Pellinor");
    return state;
  }

  // A private sound server whose inputs are virtual microphones with these
  // names, in this order; null (with the reason in `why`) when none can run:
  // the test then fails.
  std::unique_ptr<PulseAudioDaemon> soundServer(const std::vector<std::string>& microphones, std::string& why) {
    auto daemon = PulseAudioDaemon::start(why);
    if (!daemon) return nullptr;
    for (std::size_t i = 0; i < microphones.size(); ++i) {
      const std::string source = "mic" + std::to_string(i);
      if (!daemon->pactl({"load-module", "module-pipe-source", "source_name=" + source,
                          "file=" + daemon->runtimeDir() + "/" + source, "format=s16le", "rate=16000", "channels=1",
                          "source_properties=\"device.description='" + microphones[i] + "'\""})) {
        why = "cannot add the virtual microphone " + microphones[i];
        return nullptr;
      }
    }
    return daemon;
  }

  std::filesystem::path store() const { return sayline::ModelStore::folder(documents.path); }

  // Runs the event loop until `done` holds (false after `milliseconds`).
  static bool waitFor(const std::function<bool()>& done, int milliseconds = 120000) {
    return QTest::qWaitFor(done, milliseconds);
  }
  // Until no pipeline runs and the state is loaded, or a pipeline failed.
  static bool waitForPipeline(const sayline::Organizer16View& state, int milliseconds = 120000) {
    return waitFor([&] { return !state.isBusy() && (state.modelState() == kestrun::ModelState::loaded ||
                                                    !state.loadError().isEmpty()); },
                   milliseconds);
  }
  // Requests for files of model folders (the support configuration aside).
  std::size_t modelFileRequests() const {
    std::size_t count = 0;
    for (const auto& request : repository.requests())
      if (request.target.find("/resolve/") != std::string::npos && request.target.find("/config.json") == std::string::npos)
        ++count;
    return count;
  }
};

}  // namespace organizer
