// The machines of a live event for the end-to-end browser test, one process
// each, driven over standard input and output in JSON lines:
//
//   live_event_fixture microphone
//     A private sound server whose default input is the virtual microphone
//     "virtmic". Prints {"event":"ready","runtimeDir":...}; point the other
//     processes at it through XDG_RUNTIME_DIR. Reads
//     {"speak":{"phrases":N,"pauseMs":M}}: "go forward ten meters" N times,
//     each followed by M ms of silence, at the pace of a sound card; prints {"event":"phraseEnd","index":i,"at":T}
//     (T: wall-clock ms when the phrase's last speech sample was written) and
//     {"event":"spoken"} at the end.
//
//   live_event_fixture organizer --cloud=URL --bind=ADDRESS [--port=N]
//                      [--screen=rapid|basic|engine] [--role=primary|backup]
//                      [--backup=ADDRESS] [--retries=N]
//     An organizer's app under the running X server with its stream screen
//     open, English in, Spanish out: "rapid" and "basic" go through the main
//     window (the role question, the organizer role, a generated stream
//     name, the set-up's "Start Live Stream" or "Start Stream" link) to the
//     system-recognizer screen or the basic screen with its Apertium pane;
//     "engine" is the engine stream screen the app's navigator makes for a
//     loaded generated model. The screen's local caption server is moved to
//     ADDRESS:N (N 0: a free port). Prints
//     {"event":"ready","port":N,"room":...,"key":...}, then
//     {"event":"transcript","text":...,"translation":...},
//     {"event":"recording","on":b,"role":...}, {"event":"inform"} and, for
//     the engine, {"event":"engine","heardSamples":N,...} as they change.
//     Reads {"click":"startStop"} (the screen's start/stop button) and
//     {"quit":true}.
//
//   live_event_fixture attendee --cloud=URL --room=NAME
//     The application's main window as an attendee: the role question, the
//     event list from the cloud, the row of NAME and its transcript viewer
//     with captions on. Prints {"event":"viewer","text":...} as it changes.
//
// Every process ends when standard input closes.

#include <QApplication>
#include <QListWidget>
#include <QMetaObject>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>

#include "Kestrun/Kestrun.h"
#include "Platform/Audio/InputDevices.h"
#include "Sayline/Attendee/AttendeeScreen.h"
#include "Sayline/Attendee/ConferenceView.h"
#include "Sayline/Attendee/IntroductionView.h"
#include "Sayline/Attendee/MyTabView.h"
#include "Sayline/Attendee/TranscriptView.h"
#include "Sayline/Cloud/CloudServiceAddress.h"
#include "Sayline/Cloud/StreamOutbox.h"
#include "Sayline/Common/AppEnvironment.h"
#include "Sayline/Common/Tips.h"
#include "Sayline/EngineStreams/MultilingualStreamView.h"
#include "Sayline/Language/InterfaceTranslator.h"
#include "Sayline/Language/LanguageSetting.h"
#include "Sayline/Organizer/Organizer16Screen.h"
#include "Sayline/Server/ControlKey.h"
#include "Sayline/Server/LocalServer.h"
#include "Sayline/Settings/UserDefaults.h"
#include "Sayline/Shell/AppStreamNavigator.h"
#include "Sayline/Shell/MainWindow.h"
#include "Sayline/Shell/QuestionView.h"
#include "Sayline/Shell/RoleCardView.h"
#include "Sayline/SystemSpeech/Stream26View.h"
#include "Sayline/SystemSpeech/StreamView.h"
#include "Sayline/SystemSpeech/StreamViewScreen.h"
#include "Sayline/SystemSpeech/StreamViewTranslationRow.h"
#include "common/LoopbackHttpServer.h"
#include "common/TestModels.h"
#include "support/PacedMicrophone.h"
#include "support/PulseAudioDaemon.h"

namespace {

using nlohmann::json;
using namespace std::chrono_literals;

void emitLine(const json& line) {
  std::cout << line.dump(-1, ' ', false, json::error_handler_t::replace) << std::endl;
}

std::string option(int argc, char** argv, const std::string& name, std::string fallback) {
  const std::string prefix = "--" + name + "=";
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind(prefix, 0) == 0) return arg.substr(prefix.size());
  }
  return fallback;
}

// Reads standard input on a thread of its own and hands each command to the
// GUI thread; quits the application when input ends.
void readCommands(QCoreApplication& app, std::function<void(const json&)> handle) {
  std::thread reader([&app, handle = std::move(handle)] {
    std::string line;
    while (std::getline(std::cin, line)) {
      if (line.empty()) continue;
      QMetaObject::invokeMethod(&app, [handle, line] {
        try {
          handle(json::parse(line));
        } catch (const std::exception& error) {
          emitLine({{"event", "error"}, {"message", error.what()}});
        }
      }, Qt::QueuedConnection);
    }
    QMetaObject::invokeMethod(&app, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
  });
  reader.detach();
}

bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 30s) {
  return QTest::qWaitFor(condition, static_cast<int>(timeout.count()));
}

[[noreturn]] void fail(const std::string& why) {
  emitLine({{"event", "failed"}, {"message", why}});
  std::cout.flush();
  std::_Exit(2);
}

// An application's own world: a settings file in a fresh folder, English,
// tips and its lines on standard error.
struct AppWorld {
  QTemporaryDir folder;
  sayline::UserDefaults defaults{folder.filePath(QStringLiteral("settings.conf"))};
  sayline::LanguageSetting language;
  sayline::InterfaceTranslator translator{language};
  sayline::Tips tips{defaults};
  sayline::StreamOutbox outbox;
  sayline::AppEnvironment environment{defaults, language, tips, outbox, [](const std::string& line) {
                                        std::cerr << line << std::endl;
                                      }};

  explicit AppWorld(const std::string& cloud) {
    defaults.setValue(QString::fromLatin1(sayline::CloudServiceAddress::settingsKey), QString::fromStdString(cloud));
  }
};

// --- microphone ---

int runMicrophone(QCoreApplication& app) {
  const auto recording = readRawPcm16("/usr/share/pocketsphinx/test/data/goforward.raw");
  if (recording.empty()) fail("install pocketsphinx-testdata");
  std::string why;
  auto daemon = PulseAudioDaemon::start(why);
  if (!daemon) fail("no sound server: " + why);
  const std::string fifo = daemon->runtimeDir() + "/mic";
  if (!daemon->addPipeSource("virtmic", fifo)) fail("the virtual microphone could not be added");
  // The source holds the FIFO open for reading, so this does not block.
  const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) fail("the virtual microphone's FIFO cannot be opened");
  const std::size_t spoken = speechEnd(recording);

  std::unique_ptr<PacedMicrophone> microphone;
  std::size_t reported = 0;
  std::size_t phrases = 0;
  QTimer watch;
  watch.setInterval(5);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    // Steady time of the write, told in wall-clock time for the browser.
    const auto steadyNow = PacedMicrophone::Clock::now();
    const auto wallNow = std::chrono::system_clock::now();
    while (reported < phrases) {
      const auto marked = microphone->markTime(reported);
      if (!marked) break;
      const auto wall = wallNow - std::chrono::duration_cast<std::chrono::system_clock::duration>(steadyNow - *marked);
      emitLine({{"event", "phraseEnd"},
                {"index", reported},
                {"at", std::chrono::duration_cast<std::chrono::milliseconds>(wall.time_since_epoch()).count()}});
      ++reported;
    }
    if (microphone->finished()) {
      watch.stop();
      emitLine({{"event", "spoken"}, {"phrases", reported}, {"lagMs", microphone->maxLagMilliseconds()}});
    }
  });

  readCommands(app, [&](const json& command) {
    if (!command.contains("speak")) return;
    if (microphone && !microphone->finished()) throw std::runtime_error("still speaking");
    const json& speak = command.at("speak");
    phrases = speak.value("phrases", 1);
    const auto pause = static_cast<std::size_t>(speak.value("pauseMs", 1500)) * PacedMicrophone::sampleRate / 1000;
    std::vector<std::int16_t> script;
    std::vector<std::size_t> marks;
    for (std::size_t i = 0; i < phrases; ++i) {
      marks.push_back(script.size() + spoken - 1);
      script.insert(script.end(), recording.begin(), recording.end());
      script.insert(script.end(), pause, 0);
    }
    reported = 0;
    if (microphone) microphone->stop();
    microphone = std::make_unique<PacedMicrophone>(fd, std::move(script), std::move(marks));
    microphone->start();
    watch.start();
  });
  emitLine({{"event", "ready"}, {"runtimeDir", daemon->runtimeDir()}, {"speechEndMs", spoken * 1000 / PacedMicrophone::sampleRate}});
  const int code = app.exec();
  if (microphone) microphone->stop();
  ::close(fd);
  return code;
}

// --- organizer ---

const char* stateName(sayline::LocalServer::State state) {
  using State = sayline::LocalServer::State;
  switch (state) {
    case State::stopped: return "stopped";
    case State::noAddress: return "noAddress";
    case State::running: return "running";
    case State::stopping: return "stopping";
    case State::failed: return "failed";
  }
  return "unknown";
}

// The screen's server listens wherever the app puts it (every interface, the
// stored port); each machine of the test has a loopback address of its own.
void moveServer(sayline::LocalServer& server, const std::string& bind, std::uint16_t port) {
  if (server.state() == sayline::LocalServer::State::running) server.stop();
  if (!waitFor([&] { return server.state() != sayline::LocalServer::State::stopping; }))
    fail("the stream screen's server does not stop");
  auto settings = server.settings();
  settings.bindAddress = bind;
  settings.port = port;
  server.setSettings(settings);
  server.setAddressLookup([bind] { return std::optional<std::string>(bind); });
  server.start();
  if (server.state() != sayline::LocalServer::State::running)
    fail(std::string("the local server does not listen on ") + bind + ": " + stateName(server.state()));
}

// What the test reads and presses on whichever stream screen is open.
struct OpenScreen {
  sayline::LocalServer* server = nullptr;
  QPushButton* startStop = nullptr;
  std::function<bool()> recording;
  std::function<QString()> transcript;
  std::function<QString()> translation;  // empty: the screen has no pane
};

// The engine the organizer set-up would hand over: a generated
// multilingual model, its tokenizer copied beside it.
std::shared_ptr<kestrun::Kestrun> generatedEngine(const QTemporaryDir& folder) {
  const std::filesystem::path tokenizers = folder.filePath(QStringLiteral("tokenizers")).toStdString();
  const auto tokenizer = tokenizers / "models" / "openai" / "whisper-base";
  std::filesystem::create_directories(tokenizer);
  std::filesystem::copy_file(testmodels::sharedDir() / "data" / "whisper-assets" / "tokenizer-multilingual.json",
                             tokenizer / "tokenizer.json");
  std::ofstream(tokenizer / "tokenizer_config.json") << R"({"model_max_length": 448})";
  std::shared_ptr<kestrun::Kestrun> engine = kestrun::Kestrun::create<kestrun::Kestrun>(
      kestrun::KestrunConfig({.modelFolder = testmodels::modelFolder("test", 11, "f32", "multilingual").string(),
                              .tokenizerFolder = tokenizers,
                              .verbose = false,
                              .logLevel = kestrun::Logging::LogLevel::none,
                              .prewarm = false,
                              .load = true,
                              .download = false}));
  if (engine->modelState() != kestrun::ModelState::loaded) fail("the generated model does not load");
  return engine;
}

int runOrganizer(QApplication& app, int argc, char** argv) {
  AppWorld world(option(argc, argv, "cloud", ""));
  auto& defaults = world.defaults;
  const std::string kind = option(argc, argv, "screen", "rapid");
  const bool backup = option(argc, argv, "role", "primary") == "backup";
  const std::string bind = option(argc, argv, "bind", "127.0.0.1");
  defaults.setValue(QStringLiteral("UsingWhisper"), kind == "rapid");
  defaults.setValue(QStringLiteral("SelectedAccuracy"), QStringLiteral("Rapid"));
  defaults.setValue(QStringLiteral("SelectedInputLanguage"), QStringLiteral("english"));
  defaults.setValue(QStringLiteral("SelectedOutputLanguage"), QStringLiteral("spanish"));
  defaults.setValue(QStringLiteral("SelectedStream26OutputLanguage"), QStringLiteral("es"));
  defaults.setValue(QStringLiteral("IsFastTranslationEnabled"), true);
  defaults.setValue(QStringLiteral("DeviceRole"), backup ? QStringLiteral("Backup Device") : QStringLiteral("Primary Device"));
  defaults.setValue(QStringLiteral("BackupIPAddress"), QString::fromStdString(option(argc, argv, "backup", "")));
  defaults.setValue(QStringLiteral("MaxRetriesBeforeFailover"), std::stoi(option(argc, argv, "retries", "2")));
  // Where the app first listens before the test moves it: a free port.
  defaults.setValue(QString::fromLatin1(sayline::LocalServerSettings::portSettingsKey), LoopbackHttpServer::closedPort());
  for (const auto& device : platform::audio::listInputDevices().devices)
    if (device.sourceName == "virtmic") defaults.setValue(QStringLiteral("selectedAudioInput"), QString::fromStdString(device.name));

  OpenScreen open;
  std::unique_ptr<QWidget> window;
  std::unique_ptr<sayline::AppStreamNavigator> navigator;
  if (kind == "engine") {
    // The engine screen as the app's navigator makes it for a loaded engine.
    const auto engine = generatedEngine(world.folder);
    navigator = std::make_unique<sayline::AppStreamNavigator>(world.environment);
    window = std::make_unique<QWidget>();
    window->resize(1000, 900);
    auto* layout = new QVBoxLayout(window.get());
    const sayline::StreamHandOver handOver{.destination = sayline::StreamDestination::multilingualStreamView,
                                           .streamName = QStringLiteral("Bright Harbor"),
                                           .description = QStringLiteral("Keynote"),
                                           .outputLanguageCode = QStringLiteral("es"),
                                           .engine = engine};
    auto* screen = qobject_cast<sayline::MultilingualStreamView*>(
        navigator->makeStreamScreen(handOver, [] {}, window.get()));
    if (!screen) fail("the navigator made no engine stream screen");
    layout->addWidget(screen);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) fail("the stream window is not shown");
    auto& state = screen->state();
    // What the engine has heard and where its loop is: generated weights
    // confirm no words, so this is what shows the engine at work.
    auto* watchEngine = new QTimer(window.get());
    QObject::connect(watchEngine, &QTimer::timeout, [&state, engine, heard = std::size_t(0)]() mutable {
      const std::size_t now = engine->audioProcessor() ? engine->audioProcessor()->audioSamples().size() : 0;
      if (now == heard) return;
      heard = now;
      emitLine({{"event", "engine"}, {"heardSamples", now}, {"currentText", state.currentText().toStdString()}});
    });
    watchEngine->start(100);
    open = {&screen->server(), screen->streamButton(), [&state] { return state.isRecording(); },
            [&state] { return state.servedTranscript(); }, [&state] { return state.targetText(1); }};
  } else {
    auto main = std::make_unique<sayline::MainWindow>(world.environment, [] {}, [] {});
    main->show();
    if (!QTest::qWaitForWindowExposed(main.get())) fail("the main window is not shown");
    sayline::QuestionView* question = main->rootView();
    QTest::mouseClick(question->organizerCard(), Qt::LeftButton);
    sayline::Organizer16Screen* organizer = question->organizerScreen();
    if (!waitFor([&] { return question->currentScreen() == organizer && organizer->nameButton()->isVisible(); }))
      fail("the organizer set-up is not shown");
    // A new stream gets its generated name first.
    QTest::mouseClick(organizer->nameButton(), Qt::LeftButton);
    QPushButton* link = kind == "rapid" ? organizer->streamLinkButton() : organizer->basicStreamButton();
    if (!waitFor([&] { return link->isVisible(); })) fail("the organizer set-up offers no stream link");
    QTest::mouseClick(link, Qt::LeftButton);
    if (!waitFor([&] { return organizer->streamScreen() != nullptr; })) fail("the link opened no stream screen");
    if (auto* screen = qobject_cast<sayline::Stream26View*>(organizer->streamScreen())) {
      auto& state = screen->state();
      open = {&screen->server(), screen->startStopButton(), [&state] { return state.isRecording(); },
              [&state] { return state.transcript(); }, {}};
    } else if (auto* basic = qobject_cast<sayline::StreamViewScreen*>(organizer->streamScreen())) {
      auto& state = basic->state();
      auto* row = qobject_cast<sayline::StreamViewTranslationRow*>(basic->view()->translationRow());
      if (!row) fail("the basic stream screen has no translation row");
      open = {&basic->server(), basic->view()->startStopButton(), [&state] { return state.isRecording(); },
              [&state] { return state.transcription(); }, [row] { return row->pane(0).text->text(); }};
    } else {
      fail("the link opened an unknown stream screen");
    }
    window = std::move(main);
  }
  if (!waitFor([&] { return open.server->state() != sayline::LocalServer::State::stopped; }))
    fail("the stream screen's server never started");
  moveServer(*open.server, bind, static_cast<std::uint16_t>(std::stoi(option(argc, argv, "port", "0"))));

  const auto role = [&] { return defaults.stringValue(QStringLiteral("DeviceRole"), QString()).toStdString(); };
  // The screens differ in their signals: their texts are watched instead.
  std::optional<std::pair<QString, QString>> lastTexts;
  std::optional<bool> lastRecording;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    const std::pair<QString, QString> texts{open.transcript(), open.translation ? open.translation() : QString()};
    if (texts != lastTexts) {
      lastTexts = texts;
      emitLine({{"event", "transcript"}, {"text", texts.first.toStdString()}, {"translation", texts.second.toStdString()}});
    }
    if (open.recording() != lastRecording) {
      lastRecording = open.recording();
      emitLine({{"event", "recording"}, {"on", *lastRecording}, {"role", role()}});
    }
  });
  watch.start(10);
  QObject::connect(open.server, &sayline::LocalServer::informReceived, [] { emitLine({{"event", "inform"}}); });
  readCommands(app, [&](const json& command) {
    if (command.value("click", "") == "startStop") QTest::mouseClick(open.startStop, Qt::LeftButton);
    if (command.value("quit", false)) QApplication::quit();
    emitLine({{"event", "applied"}});
  });
  emitLine({{"event", "ready"}, {"port", open.server->port()}, {"key", sayline::ControlKey::loadOrCreate(defaults).text()},
            {"room", open.server->settings().roomName}, {"role", role()}});
  const int code = app.exec();
  // Leaving: the window goes, its screen stops the server gracefully.
  window.reset();
  return code;
}

// --- attendee ---

int runAttendee(QApplication& app, int argc, char** argv) {
  AppWorld world(option(argc, argv, "cloud", ""));
  world.defaults.setValue(QStringLiteral("DidShowIntroView"), true);
  const QString room = QString::fromStdString(option(argc, argv, "room", ""));

  auto window = std::make_unique<sayline::MainWindow>(world.environment, [] {}, [] {});
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get())) fail("the main window is not shown");
  sayline::QuestionView* question = window->rootView();
  QTest::mouseClick(question->attendeeCard(), Qt::LeftButton);
  sayline::MyTabView* tabs = question->attendeeScreen()->introduction()->tabView();
  sayline::ConferenceView* events = tabs->events();
  sayline::ConferenceState& conference = question->attendeeScreen()->conferenceState();
  // The list shows the live streams of the cloud; asked again until the room is live.
  const auto roomRow = [&]() -> int {
    const auto& streams = conference.liveStreams();
    for (std::size_t i = 0; i < streams.size(); ++i)
      if (QString::fromStdString(streams[i].roomName).compare(room, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
  };
  if (!waitFor([&] {
        if (roomRow() >= 0) return true;
        if (!conference.isBusy()) conference.refreshLiveStreams();
        return false;
      }))
    fail("the event list never shows " + room.toStdString());
  QListWidget* list = events->streamList();
  QListWidgetItem* item = list->item(roomRow());
  list->scrollToItem(item);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
  if (!waitFor([&] { return events->transcriptView() != nullptr; })) fail("the row opened no transcript viewer");
  sayline::TranscriptView* viewer = events->transcriptView();
  QTest::mouseClick(viewer->captionsButton(), Qt::LeftButton);

  std::optional<std::pair<QString, bool>> last;
  const auto report = [&] {
    const std::pair<QString, bool> now{viewer->transcriptLabel()->text(), viewer->state().isActivelyStreaming()};
    if (now == last) return;
    last = now;
    emitLine({{"event", "viewer"}, {"text", now.first.toStdString()}, {"live", now.second}});
  };
  QObject::connect(&viewer->state(), &sayline::TranscriptState::changed, report);
  readCommands(app, [](const json&) {});
  emitLine({{"event", "ready"}, {"title", viewer->titleLabel()->text().toStdString()}});
  report();
  const int code = app.exec();
  window.reset();
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  int code = 1;
  if (mode == "microphone") {
    QCoreApplication app(argc, argv);
    code = runMicrophone(app);
  } else if (mode == "organizer") {
    QApplication app(argc, argv);
    code = runOrganizer(app, argc, argv);
  } else if (mode == "attendee") {
    QApplication app(argc, argv);
    code = runAttendee(app, argc, argv);
  } else {
    std::cerr << "usage: live_event_fixture microphone|organizer|attendee [options]" << std::endl;
  }
  std::cout.flush();
  std::_Exit(code);  // the reader may still block on standard input
}
