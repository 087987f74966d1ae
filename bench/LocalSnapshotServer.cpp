// The load-test subject of bench/local-server-bench: the live snapshot route
// "/stream/LiteGetStream" served through HttpServer exactly as the panel
// serves it (the I/O thread reads a SnapshotSlot), with a second thread
// swapping in a new snapshot now and then, as the GUI thread does on every
// caption change. The snapshot is a realistic ~2 KB one; every swapped-in
// snapshot has the same length, so a static copy of the first one is a fair
// comparison.
//
//   local_snapshot_server [--port N] [--swap-ms MS] [--limited] [--vendor DIR] [--print-snapshot]
//
// Listens on 127.0.0.1 (port 0: a free one), prints "port N" and runs until
// SIGTERM or SIGINT. --limited adds the panel's limits on one client
// (LocalServerLimits), which a comparison that loads the server from one
// address must leave off. --vendor serves the files of DIR under "/vendor/"
// as the panel does. --print-snapshot writes the first snapshot's body
// to standard output and exits.

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "Platform/HttpServer/HttpRouter.h"
#include "Platform/HttpServer/HttpServer.h"
#include "Platform/HttpServer/HttpServerError.h"
#include "Platform/HttpServer/SnapshotSlot.h"
#include "Sayline/Server/LocalServerLimits.h"
#include "Sayline/Server/StreamSnapshot.h"
#include "Sayline/Server/VendorFiles.h"

namespace {

using platform::http::HttpResponse;
using platform::http::SnapshotSlot;
using sayline::StreamSnapshot;
using sayline::StreamSnapshotValues;

// Captions of a talk in progress: a long transcript and four translations,
// which is what a full page of live captions holds.
StreamSnapshotValues talkInProgress() {
  StreamSnapshotValues values;
  values.roomName = "Main hall – keynote";
  values.isActivelyStreaming = true;
  values.bindings.transcript =
      "Good morning everyone, and thank you for coming so early. Today we want to talk about how small teams "
      "can build software that people rely on every day, without burning out and without cutting corners on "
      "the things that matter. We will start with a short story about a bug that took three weeks to find, "
      "then look at what we changed afterwards: how we review code, how we test the parts that talk to the "
      "outside world, and how we measure whether a change made things faster or only felt faster. After "
      "that there is time for \"questions\", so please write them down as we go.";
  values.bindings.translation =
      "Buenos días a todos y gracias por venir tan temprano. Hoy queremos hablar de cómo los equipos "
      "pequeños pueden crear programas en los que la gente confía cada día, sin agotarse y sin recortar en "
      "lo que importa. Empezaremos con la historia de un error que tardamos tres semanas en encontrar.";
  values.bindings.translation2 =
      "Bonjour à tous et merci d'être venus si tôt. Aujourd'hui nous voulons parler de la manière dont les "
      "petites équipes construisent des logiciels sur lesquels on compte chaque jour.";
  values.bindings.translation3 =
      "Guten Morgen zusammen, und danke, dass Sie so früh gekommen sind. Heute wollen wir darüber sprechen, "
      "wie kleine Teams Software bauen, auf die sich Menschen jeden Tag verlassen, ohne auszubrennen.";
  values.bindings.translation4 = "皆さん、おはようございます。早くからお越しいただきありがとうございます。今日は小さなチームについて話します。";
  values.bindings.inputLanguage = "en_US";
  values.bindings.outputLanguage = "es_ES";
  values.bindings.outputLanguage2 = "fr";
  values.bindings.outputLanguage3 = "de";
  values.bindings.outputLanguage4 = "ja";
  values.displayMode = 2;
  values.bindings.backupIPAddress = "192.168.1.23";
  values.bindings.maxRetriesBeforeFailover = 4;
  return values;
}

// The text with its first word moved to the end: a new caption of the same
// length.
std::string rotatedByOneWord(const std::string& text) {
  const auto space = text.find(' ');
  if (space == std::string::npos) return text;
  return text.substr(space + 1) + ' ' + text.substr(0, space);
}

std::shared_ptr<const HttpResponse> reply(const StreamSnapshotValues& values,
                                          std::chrono::system_clock::time_point now) {
  const auto snapshot = StreamSnapshot::make(values, now);
  auto response = std::make_shared<HttpResponse>();
  response->status = StreamSnapshot::status;
  response->headers = snapshot->headers();
  response->body = snapshot->body();
  return response;
}

struct Arguments {
  std::uint16_t port = 0;
  int swapMilliseconds = 250;
  bool printSnapshot = false;
  bool limited = false;
  std::string vendor;
};

Arguments parse(int argc, char** argv) {
  Arguments arguments;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    const bool hasValue = i + 1 < argc;
    if (flag == "--port" && hasValue) {
      arguments.port = static_cast<std::uint16_t>(std::strtoul(argv[++i], nullptr, 10));
    } else if (flag == "--swap-ms" && hasValue) {
      arguments.swapMilliseconds = std::max(1, std::atoi(argv[++i]));
    } else if (flag == "--vendor" && hasValue) {
      arguments.vendor = argv[++i];
    } else if (flag == "--limited") {
      arguments.limited = true;
    } else if (flag == "--print-snapshot") {
      arguments.printSnapshot = true;
    } else {
      std::cerr << "usage: local_snapshot_server [--port N] [--swap-ms MS] [--limited] [--vendor DIR] [--print-snapshot]\n";
      std::exit(2);
    }
  }
  return arguments;
}

}  // namespace

int main(int argc, char** argv) {
  const Arguments arguments = parse(argc, argv);
  StreamSnapshotValues values = talkInProgress();
  const auto startedAt = std::chrono::system_clock::now();
  if (arguments.printSnapshot) {
    std::cout << reply(values, startedAt)->body;
    return 0;
  }

  auto slot = std::make_shared<SnapshotSlot>(reply(values, startedAt));
  platform::http::HttpRouter router;
  router.addSnapshot("GET", "/stream/LiteGetStream", slot, HttpResponse{503, {}, "Service Unavailable"});
  if (!arguments.vendor.empty()) sayline::VendorFiles(arguments.vendor).addRoutes(router, {});

  platform::http::HttpServerOptions options;
  options.bindAddress = "127.0.0.1";
  options.port = arguments.port;
  options.stopOnSignals = true;
  options.threadName = "bench-http-io";
  if (arguments.limited) sayline::LocalServerLimits::apply(options);
  platform::http::HttpServer server(options, std::move(router));
  try {
    server.start();
  } catch (const platform::http::HttpServerError& error) {
    std::cerr << "local_snapshot_server: " << error.what() << "\n";
    return 1;
  }
  std::cout << "port " << server.port() << std::endl;

  // Plays the GUI thread: builds a whole new snapshot off the I/O thread and
  // swaps it in.
  std::mutex mutex;
  std::condition_variable wake;
  bool done = false;
  std::thread swapper([&] {
    std::unique_lock lock(mutex);
    while (!wake.wait_for(lock, std::chrono::milliseconds(arguments.swapMilliseconds), [&] { return done; })) {
      values.bindings.transcript = rotatedByOneWord(values.bindings.transcript);
      values.bindings.translation = rotatedByOneWord(values.bindings.translation);
      slot->store(reply(values, std::chrono::system_clock::now()));
    }
  });

  server.wait();
  {
    std::lock_guard lock(mutex);
    done = true;
  }
  wake.notify_one();
  swapper.join();
  return 0;
}
