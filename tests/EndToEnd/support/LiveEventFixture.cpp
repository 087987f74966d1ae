// The machines of a live event for the end-to-end browser test, one process
// each, driven over standard input and output in JSON lines:
//
//   live_event_fixture microphone
//     A private sound server whose default input is the virtual microphone
//     "virtmic". Prints {"event":"ready","runtimeDir":...}; point the other
//     processes at it through XDG_RUNTIME_DIR. Reads {"speak":{"phrases":N,"pauseMs":M}}:
//     "go forward ten meters" N times, each followed by M ms of silence, at
//     the pace of a sound card; prints {"event":"phraseEnd","index":i,"at":T}
//     (T: wall-clock ms when the phrase's last speech sample was written) and
//     {"event":"spoken"} at the end.
//
//   live_event_fixture organizer --cloud=URL --bind=ADDRESS [--port=N]
//                      [--role=primary|backup] [--backup=ADDRESS] [--retries=N]
//     The application's main window under the running X server: the role
//     question, the organizer role, a generated stream name, the set-up's
//     "Start Live Stream" link and the system-recognizer stream screen the
//     app's navigator opens, its local caption server moved to ADDRESS:N
//     (N 0: a free port). Prints
//     {"event":"ready","port":N,"room":...,"key":...}, then {"event":"transcript",...},
//     {"event":"recording","on":b,"role":...} as they change. Reads
//     {"click":"startStop"} (the screen's start/stop button) and {"quit":true}.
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
#include <chrono>
#include <fcntl.h>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>

#include "Platform/Audio/InputDevices.h"
#include "Sayline/AppEnvironment.h"
#include "Sayline/Attendee/AttendeeScreen.h"
#include "Sayline/Attendee/ConferenceView.h"
#include "Sayline/Attendee/IntroductionView.h"
#include "Sayline/Attendee/MyTabView.h"
#include "Sayline/Attendee/TranscriptView.h"
#include "Sayline/InterfaceTranslator.h"
#include "Sayline/LanguageSetting.h"
#include "Sayline/MainWindow.h"
#include "Sayline/Organizer/Organizer16Screen.h"
#include "Sayline/QuestionView.h"
#include "Sayline/RoleCardView.h"
#include "Sayline/Server/CloudServiceAddress.h"
#include "Sayline/Server/ControlKey.h"
#include "Sayline/Server/LocalServer.h"
#include "Sayline/SystemSpeech/Stream26View.h"
#include "Sayline/Tips.h"
#include "Sayline/UserDefaults.h"
#include "common/LoopbackHttpServer.h"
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
  sayline::AppEnvironment environment{defaults, language, tips, [](const std::string& line) {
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
  settings.stopOnSignals = false;
  server.setSettings(settings);
  server.setAddressLookup([bind] { return std::optional<std::string>(bind); });
  server.start();
  if (server.state() != sayline::LocalServer::State::running)
    fail(std::string("the local server does not listen on ") + bind + ": " + stateName(server.state()));
}

int runOrganizer(QApplication& app, int argc, char** argv) {
  AppWorld world(option(argc, argv, "cloud", ""));
  auto& defaults = world.defaults;
  const bool backup = option(argc, argv, "role", "primary") == "backup";
  const std::string bind = option(argc, argv, "bind", "127.0.0.1");
  defaults.setValue(QStringLiteral("UsingWhisper"), true);
  defaults.setValue(QStringLiteral("SelectedAccuracy"), QStringLiteral("Rapid"));
  defaults.setValue(QStringLiteral("DeviceRole"), backup ? QStringLiteral("Backup Device") : QStringLiteral("Primary Device"));
  defaults.setValue(QStringLiteral("BackupIPAddress"), QString::fromStdString(option(argc, argv, "backup", "")));
  defaults.setValue(QStringLiteral("MaxRetriesBeforeFailover"), std::stoi(option(argc, argv, "retries", "2")));
  // Where the app first listens before the test moves it: a free port.
  defaults.setValue(QString::fromLatin1(sayline::LocalServerSettings::portSettingsKey), LoopbackHttpServer::closedPort());
  for (const auto& device : platform::audio::listInputDevices().devices)
    if (device.sourceName == "virtmic") defaults.setValue(QStringLiteral("selectedAudioInput"), QString::fromStdString(device.name));

  auto window = std::make_unique<sayline::MainWindow>(world.environment, [] {}, [] {});
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get())) fail("the main window is not shown");
  sayline::QuestionView* question = window->rootView();
  QTest::mouseClick(question->organizerCard(), Qt::LeftButton);
  sayline::Organizer16Screen* organizer = question->organizerScreen();
  if (!waitFor([&] { return question->currentScreen() == organizer && organizer->nameButton()->isVisible(); }))
    fail("the organizer set-up is not shown");
  // A new stream gets its generated name first.
  QTest::mouseClick(organizer->nameButton(), Qt::LeftButton);
  if (!waitFor([&] { return question->currentScreen() == organizer && organizer->streamLinkButton()->isVisible(); }))
    fail("the organizer set-up offers no stream link");
  QTest::mouseClick(organizer->streamLinkButton(), Qt::LeftButton);
  sayline::Stream26View* screen = nullptr;
  if (!waitFor([&] { return (screen = qobject_cast<sayline::Stream26View*>(organizer->streamScreen())) != nullptr; }))
    fail("the link opened no system-recognizer stream screen");
  if (!waitFor([&] { return screen->server().state() != sayline::LocalServer::State::stopped; }))
    fail("the stream screen's server never started");
  moveServer(screen->server(), bind, static_cast<std::uint16_t>(std::stoi(option(argc, argv, "port", "0"))));

  sayline::Stream26ViewState& state = screen->state();
  const auto role = [&] { return defaults.stringValue(QStringLiteral("DeviceRole"), QString()).toStdString(); };
  QString lastText;
  QObject::connect(&state, &sayline::Stream26ViewState::transcriptChanged, [&] {
    const QString text = state.transcript();
    if (text == lastText) return;
    lastText = text;
    emitLine({{"event", "transcript"}, {"text", text.toStdString()}});
  });
  QObject::connect(&state, &sayline::Stream26ViewState::recordingChanged,
                   [&](bool on) { emitLine({{"event", "recording"}, {"on", on}, {"role", role()}}); });
  QObject::connect(&screen->server(), &sayline::LocalServer::informReceived, [] { emitLine({{"event", "inform"}}); });

  readCommands(app, [&](const json& command) {
    if (command.value("click", "") == "startStop") QTest::mouseClick(screen->startStopButton(), Qt::LeftButton);
    if (command.value("quit", false)) QApplication::quit();
    emitLine({{"event", "applied"}});
  });
  emitLine({{"event", "ready"},
            {"port", screen->server().port()},
            {"key", sayline::ControlKey::loadOrCreate(defaults).text()},
            {"room", state.streamName().toStdString()},
            {"role", role()}});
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
