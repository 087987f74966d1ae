#pragma once
// The local caption server behind LocalServerSubView: builds the route table,
// runs the HTTP server on its own I/O thread and carries requests to and from
// the GUI thread.
//
// Routes ("/" + name): the pages "index.html", "translation.html",
// "index2.html", "black.html", "url.html", "smart.html", "control.html",
// built from the templates of the settings' pages folder (PageBuilders); the
// files below "/vendor/" (VendorFiles); the snapshot "/stream/LiteGetStream"; the commands "start", "show", "hide",
// "stop", "swap", "restart"; POST "translate"; the assistant's "prompt" and
// "promptResult"; the fail-over "inform"; the translator page's own
// translator "localTranslation" (LocalTranslationRoute). Unmatched paths get
// 404; an OPTIONS request with "Origin" gets the preflight 204.
//
// Access: the routes that change state or publish text (start, stop, swap,
// restart, show, hide, translate, prompt) and "localTranslation" need the
// control key (header "X-Sayline-Key" or query "key"); without it they
// answer 403 and call nothing, decided from the request's headers before any
// body is read. Only "translate" and "localTranslation" take a body, each up
// to what it needs, and only once the key has checked out; a body anywhere
// else, or over that size, is answered 413 unread. Pages, the snapshot,
// "promptResult" and "inform" are open and
// allow any origin, and so are the vendor files; but a browser's "inform"
// is taken only from a caption page of this network, never from a request
// another page makes the browser send, and only for a "Host" that names this
// machine as its own network does, with the backup name of the current
// bindings (mayInform; else 403, nothing changes).
//
// Threads: a LocalServer lives on the GUI thread; every method is called
// there, and callbacks, signals and the FailoverNotifier run there. The I/O
// thread never waits for the GUI thread: the snapshot is rebuilt on the GUI
// thread on every change of the values it shows (and once a second for its
// timestamp) and swapped into a slot that polls read; the pages likewise are
// rendered on the GUI thread once per change of what they show (the address
// is looked up again once a second) and served from slots; commands are
// posted to the GUI thread and answered from there. Vendor files are read
// once at start and served from memory. A "translate" body is read (with
// the bounded JSON reader) on a thread of its own, one body after the
// other, before its translations are posted to the GUI thread.
//
// Lifecycle: start (the panel is shown) looks up this machine's IPv4 address
// and listens (bound to every IPv4 interface, also on "::1" where the machine
// has it); stop (the panel goes away) stops gracefully: the port is free
// when it returns, replies in progress finish, then the state becomes
// stopped. The destructor stops too and returns at once with the port free:
// commands still queued get a 500, and the replies in progress finish (or
// meet the grace period) on a thread of their own. The server leaves
// signals alone: the application quits on them (QuitSignals), and its
// screens, going with their windows, stop their servers gracefully.

#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Platform/HttpServer/HttpRouter.h"
#include "Platform/HttpServer/HttpServer.h"
#include "Platform/HttpServer/SnapshotSlot.h"
#include "Sayline/Common/StandardOutput.h"
#include "Sayline/Server/ControlKey.h"
#include "Sayline/Server/FailoverNotifier.h"
#include "Sayline/Server/LocalServerBindings.h"
#include "Sayline/Server/LocalServerSettings.h"
#include "Sayline/Server/LocalTranslationModel.h"

namespace platform::translation {
class TranslationService;
}

namespace sayline {

class LocalServer : public QObject {
  Q_OBJECT
 public:
  // Called once when a callback's work is done; may be called on any thread.
  using Completion = std::function<void()>;
  // An awaited callback of the embedding screen: runs on the GUI thread and
  // calls `done` when finished (at once or later). The request's reply waits
  // for `done`; a callback that drops it without calling makes the reply 500.
  using Action = std::function<void(Completion done)>;
  using TranslateAction = std::function<void(const LocalTranslationModel&, Completion done)>;
  // This machine's IPv4 address, or nothing. Called on the GUI thread, at
  // start and for each page request.
  using AddressLookup = std::function<std::optional<std::string>()>;

  struct Callbacks {
    Action onStart;
    Action onStop;
    TranslateAction onTranslate;
    Action onSwap;
    Action onRestart;
  };

  enum class State { stopped, noAddress, running, stopping, failed };

  static constexpr const char* noAddressMessage = "Unable to retrieve local IP address";
  // The HTTP server's options for `settings`: where it listens and the
  // limits that keep one client from holding it (LocalServerLimits).
  static platform::http::HttpServerOptions serverOptions(const LocalServerSettings& settings);
  static constexpr const char* primaryDeviceRole = "Primary Device";

  // `notifier` must outlive the server (keep one for the application's life).
  LocalServer(ControlKey key, FailoverNotifier& notifier, QObject* parent = nullptr);
  ~LocalServer() override;
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  void setCallbacks(Callbacks callbacks);
  // Taken at the next start.
  void setSettings(LocalServerSettings settings);
  const LocalServerSettings& settings() const { return settings_; }
  // The embedder's current values; a change is served by the next request.
  void setBindings(LocalServerBindings bindings);
  const LocalServerBindings& bindings() const { return bindings_; }
  // Taken at the next start. Default: the cloud service's default address.
  void setCloudServiceAddress(QString address);
  // Taken at the next start. Default: platform::network::localIPv4Address.
  void setAddressLookup(AddressLookup lookup);
  // Default: standard output.
  void setPrinter(LinePrinter print);
  // What "localTranslation" translates with; taken at the next start.
  // Default: none (the route finds no pair). REQUIRES: `service` outlives
  // the server.
  void setTranslationService(platform::translation::TranslationService* service);

  // Starts serving unless running; while a graceful stop is under way it
  // starts again once that stop has ended (unless stop is called first). Prints "Local IP Address: "
  // and the address and sets localUrl once listening succeeded; with no
  // address prints noAddressMessage and listens nowhere; a failure to listen
  // (port taken) prints its description and ends in `failed`.
  void start();
  // Begins a graceful stop; returns at once. `stateChanged(stopped)` follows.
  void stop();

  State state() const { return state_; }
  // After a failed start: whether the port is held by another server of
  // this app (the stream screen of another window), not by another program.
  bool portHeldByThisApp() const { return state_ == State::failed && portHeldByThisApp_; }
  // The bound port while running, else 0.
  std::uint16_t port() const;
  // The address found by the last successful start; empty before.
  const QString& localUrl() const { return localUrl_; }
  // The address of an organizer's page ("control.html", "smart.html") on
  // this server with the control key in its fragment; empty unless running
  // with an address.
  QString organizerLink(const QString& page) const;

  // Panel state: the caption overlay mode (0, 1 after "hide", 2 after
  // "show") and the assistant's prompt, answer and loading flag.
  int displayMode() const { return displayMode_; }
  const std::string& aiInput() const { return aiInput_; }
  const std::string& aiOutput() const { return aiOutput_; }
  bool aiIsLoading() const { return aiIsLoading_; }
  // The assistant writes its answer and loading flag here.
  void setAiOutput(std::string output);
  void setAiIsLoading(bool loading);

 signals:
  void stateChanged(sayline::LocalServer::State state);
  void localUrlChanged(const QString& address);
  void deviceRoleChanged(const QString& role);
  void aiInputChanged(const QString& prompt);
  void displayModeChanged(int mode);
  // A GET "/inform" arrived (before its notice, if any, goes out).
  void informReceived();

 private:
  // What the I/O thread may reach of this object: nothing once it is gone.
  class Gate;

  platform::http::HttpRouter makeRouter();
  void runAction(const Action& action, platform::http::HttpResponder responder, std::string text);
  // Renders every page again when the address differs from the one they
  // were rendered with; GUI thread.
  void renderPages(const std::optional<std::string>& address);
  // Renders one page from the current inputs into its slot; GUI thread.
  void renderPage(const std::string& page);
  // A page built for `address`: 200 with the page, 404 without its template,
  // 500 when it cannot be built.
  platform::http::HttpResponse pageReply(const std::string& page, const std::string& address);
  void setDisplayMode(int mode);
  void setState(State state);
  void publishSnapshot();
  void checkStopped();
  void finishServer();

  std::shared_ptr<Gate> gate_;
  const ControlKey key_;
  FailoverNotifier& notifier_;
  Callbacks callbacks_;
  LocalServerSettings settings_;
  LocalServerSettings running_;  // captured at start
  LocalServerBindings bindings_;
  QString cloudAddress_;
  AddressLookup lookup_;
  AddressLookup runningLookup_;  // captured at start
  LinePrinter print_;

  State state_ = State::stopped;
  bool startWhenStopped_ = false;
  bool portHeldByThisApp_ = false;
  QString localUrl_;
  int displayMode_ = 0;
  std::string aiInput_;
  std::string aiOutput_;
  bool aiIsLoading_ = false;

  std::shared_ptr<platform::http::SnapshotSlot> slot_ = std::make_shared<platform::http::SnapshotSlot>();
  // Each page rendered once per change of what it shows (the address, the
  // fail-over bindings, the plain values of a start), served like the
  // snapshot; empty while there is no address.
  std::map<std::string, std::shared_ptr<platform::http::SnapshotSlot>> pageSlots_;
  // The address the pages were rendered with (itself empty when the lookup
  // found none); empty before the first rendering of a start.
  std::optional<std::optional<std::string>> pageAddress_;
  std::unique_ptr<platform::http::HttpServer> server_;
  QTimer clock_;      // refreshes the snapshot's timestamp while running
  QTimer stopWatch_;  // notices the end of a graceful stop
  platform::translation::TranslationService* translationService_ = nullptr;
  // Runs "localTranslation" off the I/O thread; its destruction waits for
  // the translations in progress, so none outlives the server.
  QThreadPool translators_;
  // Reads "translate" bodies off the I/O thread, in the order they came.
  QThreadPool bodyReader_;
};

}  // namespace sayline
