// The real LocalServer for the browser tests, driven over standard input
// and output in JSON lines.
//
//   local_server_fixture [--bind=ADDRESS] [--port=N] [--room=NAME]
//                        [--speed-plus] [--not-streaming] [--pages=FOLDER]
//                        [--apertium] [--panel] [--basic-screen]
//
// With --apertium the translator page's "localTranslation" translates with
// this machine's installed Apertium pairs, as a stream screen's does.
//
// With --panel the server runs as a stream screen runs it: under its panel
// (offscreen), which also hosts the assistant with the system's model.
//
// With --basic-screen the server serves what the basic stream screen gives it
// (its state, made as the organizer set-up makes it, with translation
// languages "fr" and "es" and the session's languages, its translation row
// reporting a pane for Spanish, which an installed pair serves, and none for
// French, which none does); the screen's own callbacks answer the commands.
//
// Prints {"port":N,"key":"..."} once listening (with --panel also the
// organizer links as the panel shows them: "controlLink", "assistantLink"), then one {"event":...} line
// for every callback and state change. Reads lines: {"bindings":{...}} (any
// LocalServerBindings field), {"aiOutput":"...","aiIsLoading":bool},
// {"stop":true}. The address lookup answers the bind address. Ends when the
// server has stopped or standard input closes.

#include <QApplication>
#include <QMetaObject>
#include <QTemporaryDir>
#include <QUrl>
#include <cstdio>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "Platform/Power/IdleSleepAssertion.h"
#include "Platform/Translation/TranslationService.h"
#include "Sayline/Language/LanguageSetting.h"
#include "Sayline/Server/LocalServerClient.h"
#include "Sayline/Server/ControlKey.h"
#include "Sayline/Server/FailoverNotifier.h"
#include "Sayline/Server/LocalServer.h"
#include "Sayline/Server/LocalServerSubView.h"
#include "Sayline/Server/NoticeSender.h"
#include "Sayline/Settings/UserDefaults.h"
#include "Sayline/SystemSpeech/StreamViewState.h"

namespace {

using nlohmann::json;
using sayline::LocalServer;

void emitLine(const json& line) {
  std::cout << line.dump(-1, ' ', false, json::error_handler_t::replace) << std::endl;
}

// The cloud service is outside the app: a notice is only reported.
class ReportingNoticeSender : public sayline::NoticeSender {
 public:
  void post(const QUrl& url, std::chrono::milliseconds, Completion done) override {
    emitLine({{"event", "notice"}, {"url", url.toString().toStdString()}});
    done(Outcome{true, {}});
  }
};

std::string option(int argc, char** argv, const std::string& name, std::string fallback) {
  const std::string prefix = "--" + name + "=";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind(prefix, 0) == 0) return arg.substr(prefix.size());
  }
  return fallback;
}

bool flag(int argc, char** argv, const std::string& name) {
  for (int i = 1; i < argc; ++i) {
    if (argv[i] == "--" + name) return true;
  }
  return false;
}

void applyBindings(LocalServer& server, const json& changes) {
  auto bindings = server.bindings();
  const auto text = [&](const char* key, std::string& field) {
    if (changes.contains(key)) field = changes.at(key).get<std::string>();
  };
  text("transcript", bindings.transcript);
  text("translation", bindings.translation);
  text("translation2", bindings.translation2);
  text("translation3", bindings.translation3);
  text("translation4", bindings.translation4);
  text("inputLanguage", bindings.inputLanguage);
  text("outputLanguage", bindings.outputLanguage);
  text("outputLanguage2", bindings.outputLanguage2);
  text("outputLanguage3", bindings.outputLanguage3);
  text("outputLanguage4", bindings.outputLanguage4);
  text("notificationEmailAddress", bindings.notificationEmailAddress);
  text("backupIPAddress", bindings.backupIPAddress);
  text("deviceRole", bindings.deviceRole);
  if (changes.contains("maxRetriesBeforeFailover")) {
    bindings.maxRetriesBeforeFailover = changes.at("maxRetriesBeforeFailover").get<int>();
  }
  server.setBindings(bindings);
}

void handleLine(LocalServer& server, const std::string& line) {
  if (line.empty()) return;
  try {
    const json command = json::parse(line);
    if (command.contains("bindings")) applyBindings(server, command.at("bindings"));
    if (command.contains("aiOutput")) server.setAiOutput(command.at("aiOutput").get<std::string>());
    if (command.contains("aiIsLoading")) server.setAiIsLoading(command.at("aiIsLoading").get<bool>());
    if (command.value("stop", false)) server.stop();
    emitLine({{"event", "applied"}});
  } catch (const std::exception& error) {
    emitLine({{"event", "error"}, {"message", error.what()}});
  }
}

const char* stateName(LocalServer::State state) {
  switch (state) {
    case LocalServer::State::stopped: return "stopped";
    case LocalServer::State::noAddress: return "noAddress";
    case LocalServer::State::running: return "running";
    case LocalServer::State::stopping: return "stopping";
    case LocalServer::State::failed: return "failed";
  }
  return "unknown";
}

}  // namespace

int main(int argc, char** argv) {
  const bool withPanel = flag(argc, argv, "panel");
  if (withPanel && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  std::unique_ptr<QCoreApplication> application =
      withPanel ? std::make_unique<QApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
  QCoreApplication& app = *application;
  const std::string bind = option(argc, argv, "bind", "127.0.0.1");

  sayline::LocalServerSettings settings;
  settings.roomName = option(argc, argv, "room", "Main Hall");
  settings.isActivelyStreaming = !flag(argc, argv, "not-streaming");
  settings.speedPlus = flag(argc, argv, "speed-plus");
  settings.port = static_cast<std::uint16_t>(std::stoi(option(argc, argv, "port", "0")));
  settings.bindAddress = bind;
  settings.pagesFolder = option(argc, argv, "pages", SAYLINE_SOURCE_PAGES_DIR);

  ReportingNoticeSender sender;
  sayline::FailoverNotifier notifier(sender, std::chrono::steady_clock::now, [](const std::string&) {});
  const auto key = sayline::ControlKey::generate();
  std::unique_ptr<platform::translation::TranslationService> translation;
  if (flag(argc, argv, "apertium")) translation = std::make_unique<platform::translation::TranslationService>();
  LocalServer server(key, notifier);
  server.setSettings(settings);
  server.setTranslationService(translation.get());
  server.setAddressLookup([bind]() -> std::optional<std::string> { return bind; });
  server.setPrinter([](const std::string& line) { std::cerr << line << std::endl; });

  const auto reported = [](const char* name) {
    return [name](LocalServer::Completion done) {
      emitLine({{"event", name}});
      done();
    };
  };
  LocalServer::Callbacks callbacks;
  callbacks.onStart = reported("start");
  callbacks.onStop = reported("stop");
  callbacks.onSwap = reported("swap");
  callbacks.onRestart = reported("restart");
  callbacks.onTranslate = [](const sayline::LocalTranslationModel& model, LocalServer::Completion done) {
    emitLine({{"event", "translate"},
              {"model",
               {{"translation", model.translation},
                {"translation2", model.translation2},
                {"translation3", model.translation3},
                {"translation4", model.translation4},
                {"translation5", model.translation5},
                {"outputLanguage", model.outputLanguage},
                {"outputLanguage2", model.outputLanguage2},
                {"outputLanguage3", model.outputLanguage3},
                {"outputLanguage4", model.outputLanguage4},
                {"outputLanguage5", model.outputLanguage5}}}});
    done();
  };
  server.setCallbacks(callbacks);

  QObject::connect(&server, &LocalServer::displayModeChanged,
                   [](int mode) { emitLine({{"event", "displayMode"}, {"mode", mode}}); });
  QObject::connect(&server, &LocalServer::deviceRoleChanged,
                   [](const QString& role) { emitLine({{"event", "deviceRole"}, {"role", role.toStdString()}}); });
  QObject::connect(&server, &LocalServer::aiInputChanged,
                   [](const QString& text) { emitLine({{"event", "prompt"}, {"text", text.toStdString()}}); });
  QObject::connect(&server, &LocalServer::informReceived, [] { emitLine({{"event", "inform"}}); });
  QObject::connect(&server, &LocalServer::stateChanged, [&](LocalServer::State state) {
    emitLine({{"event", "state"}, {"state", stateName(state)}});
    if (state == LocalServer::State::stopped || state == LocalServer::State::failed) app.quit();
  });

  // The basic screen, its settings in a folder of its own; its lines go to standard error.
  QTemporaryDir basicFolder;
  std::unique_ptr<sayline::UserDefaults> basicDefaults;
  sayline::LanguageSetting basicLanguage;
  platform::power::IdleSleepAssertion basicAssertion{
      [](const platform::power::InhibitRequest&, std::string*) -> std::optional<platform::power::InhibitLock> {
        return std::nullopt;
      }};
  sayline::StreamOutbox basicOutbox;
  std::unique_ptr<sayline::StreamViewState> basicScreen;
  if (flag(argc, argv, "basic-screen")) {
    basicDefaults = std::make_unique<sayline::UserDefaults>(basicFolder.filePath(QStringLiteral("settings.conf")));
    sayline::StreamViewServices services = sayline::StreamViewServices::system();
    services.print = [](const std::string& line) { std::cerr << line << std::endl; };
    services.requestRecordPermission = [] { return false; };
    basicScreen = std::make_unique<sayline::StreamViewState>(
        sayline::StreamViewState::Dependencies{*basicDefaults, nullptr, basicLanguage, basicAssertion, basicOutbox,
                                               nullptr, std::move(services)},
        QString::fromStdString(settings.roomName), QStringLiteral("Keynote"), QStringLiteral("fr"));
    basicDefaults->setValue(QStringLiteral("OutputLanguage2"), QStringLiteral("es"));
    basicScreen->setTranslationServed(2, true);
    sayline::attachLocalServer(server, *basicScreen);
  }

  std::unique_ptr<sayline::LocalServerSubView> panel;
  if (withPanel) {
    panel = std::make_unique<sayline::LocalServerSubView>(server);
    panel->show();
  } else {
    server.start();
  }
  if (server.state() != LocalServer::State::running) return 1;
  json listening{{"port", server.port()}, {"key", key.text()}};
  if (panel) {
    listening["controlLink"] = panel->controlLink().toStdString();
    listening["assistantLink"] = panel->assistantLink().toStdString();
  }
  emitLine(listening);

  // Standard input is read on a thread of its own; each line is handled on
  // the GUI thread, as the app's own changes are.
  std::thread reader([&] {
    std::string line;
    while (std::getline(std::cin, line)) {
      QMetaObject::invokeMethod(&server, [&server, line] { handleLine(server, line); }, Qt::QueuedConnection);
    }
    QMetaObject::invokeMethod(&app, [&server, &app] {
      if (server.state() == LocalServer::State::running) {
        server.stop();
      } else {
        app.quit();
      }
    }, Qt::QueuedConnection);
  });
  reader.detach();
  const int code = app.exec();
  std::cout.flush();
  std::_Exit(code);  // the reader may still block on standard input
}
