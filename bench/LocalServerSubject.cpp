// The load-test subject of bench/local-server-churn: the application's own
// local server (route table, control key, limits) on 127.0.0.1, with a
// streaming room whose captions change four times a second as a live screen
// changes them.
//
//   local_server_subject [--port N] [--print-key]
//
// Prints "port N" (and "key K" with --print-key) once listening and runs
// until SIGTERM or SIGINT.

#include <QCoreApplication>
#include <QTimer>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "Sayline/Server/ControlKey.h"
#include "Sayline/Server/FailoverNotifier.h"
#include "Sayline/Server/LocalServer.h"
#include "Sayline/Server/QtNoticeSender.h"
#include "Sayline/Shell/QuitSignals.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  std::uint16_t port = 0;
  bool printKey = false;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--port" && i + 1 < argc) {
      port = static_cast<std::uint16_t>(std::strtoul(argv[++i], nullptr, 10));
    } else if (flag == "--print-key") {
      printKey = true;
    } else {
      std::cerr << "usage: local_server_subject [--port N] [--print-key]\n";
      return 2;
    }
  }

  const sayline::ControlKey key = sayline::ControlKey::generate();
  sayline::QtNoticeSender sender;
  sayline::FailoverNotifier notifier(sender, std::chrono::steady_clock::now, [](const std::string&) {});
  sayline::LocalServer server(key, notifier);
  sayline::LocalServerSettings settings;
  settings.roomName = "Main hall";
  settings.isActivelyStreaming = true;
  settings.port = port;
  settings.bindAddress = "127.0.0.1";
  server.setSettings(settings);
  server.setAddressLookup([] { return std::optional<std::string>("127.0.0.1"); });
  server.setPrinter([](const std::string&) {});

  sayline::LocalServerBindings bindings;
  bindings.inputLanguage = "en_US";
  bindings.outputLanguage = "es";
  bindings.transcript =
      "Good morning everyone, and thank you for coming so early. Today we want to talk about how small teams "
      "can build software that people rely on every day, without burning out and without cutting corners.";
  bindings.translation =
      "Buenos días a todos y gracias por venir tan temprano. Hoy queremos hablar de cómo los equipos "
      "pequeños pueden crear programas en los que la gente confía cada día.";
  server.setBindings(bindings);
  QTimer captions;
  QObject::connect(&captions, &QTimer::timeout, [&] {
    // The first word moves to the end: a new caption of the same length.
    const auto space = bindings.transcript.find(' ');
    bindings.transcript = bindings.transcript.substr(space + 1) + ' ' + bindings.transcript.substr(0, space);
    server.setBindings(bindings);
  });
  captions.start(250);

  server.start();
  if (server.state() != sayline::LocalServer::State::running) {
    std::cerr << "local_server_subject: the server did not start\n";
    return 1;
  }
  std::cout << "port " << server.port() << std::endl;
  if (printKey) std::cout << "key " << key.text() << std::endl;
  // As the application: a stop signal quits, and the server stops gracefully on the way out.
  sayline::QuitSignals quitSignals;
  QObject::connect(&quitSignals, &sayline::QuitSignals::received, &app, &QCoreApplication::quit);
  return app.exec();
}
