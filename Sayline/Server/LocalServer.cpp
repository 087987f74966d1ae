#include "Sayline/Server/LocalServer.h"

#include <QMetaObject>
#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include "Platform/Network/LocalAddress.h"
#include "Sayline/Server/FavIcon.h"
#include "Sayline/Server/KeyedRoute.h"
#include "Sayline/Server/LocalNetworkOrigin.h"
#include "Sayline/Server/LocalServerLimits.h"
#include "Sayline/Server/LocalTranslationRoute.h"
#include "Sayline/Server/PageBuilders.h"
#include "Sayline/Server/PageFolder.h"
#include "Sayline/Server/SmartResponse.h"
#include "Sayline/Server/StreamSnapshot.h"
#include "Sayline/Server/TextReply.h"
#include "Sayline/Server/TranslationBodyError.h"
#include "Sayline/Server/VendorFiles.h"

namespace sayline {
namespace {

using platform::http::HttpRequest;
using platform::http::HttpResponder;
using platform::http::HttpResponse;
using platform::http::HttpRouter;

constexpr std::array<const char*, 7> kPages = {"index.html", "black.html",   "translation.html", "index2.html",
                                               "url.html",   "smart.html",   "control.html"};
constexpr std::chrono::milliseconds kStopPoll{20};

// Every server of this process (GUI thread): each window's stream screen has its own.
std::set<const LocalServer*>& serversOfThisApp() {
  static std::set<const LocalServer*> servers;
  return servers;
}

// The assistant routes: the JSON as text, or 204 when it could not be made.
HttpResponse optionalTextReply(std::optional<std::string> text) {
  if (!text) return HttpResponse{204, {}, {}};
  return textReply(std::move(*text));
}

// The organizer's pages send the control key in its own header, and the
// caption page its fail-over call's header.
HttpResponse preflightReply() {
  return HttpResponse{204,
                      {{"Access-Control-Allow-Origin", "*"},
                       {"Access-Control-Allow-Headers",
                        std::string("Content-Type, Authorization, X-Content-Type-Options, ") + ControlKey::headerName +
                            ", " + informHeaderName},
                       {"Access-Control-Allow-Methods", "GET, POST, OPTIONS, HEAD"}},
                      {}};
}

// Ends servers whose screens have gone, off the GUI thread: each lets its
// replies in progress finish (at most its grace period) before its I/O
// thread is joined. At exit the last ones are waited for.
class ServerReaper {
 public:
  static void retire(std::unique_ptr<platform::http::HttpServer> server) {
    static ServerReaper reaper;
    reaper.add(std::move(server));
  }

  ~ServerReaper() {
    {
      std::lock_guard lock(mutex_);
      closing_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
  }

 private:
  void add(std::unique_ptr<platform::http::HttpServer> server) {
    std::lock_guard lock(mutex_);
    retired_.push_back(std::move(server));
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    wake_.notify_one();
  }

  void run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return closing_ || !retired_.empty(); });
      if (retired_.empty()) return;
      auto server = std::move(retired_.front());
      retired_.pop_front();
      lock.unlock();
      server.reset();
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::unique_ptr<platform::http::HttpServer>> retired_;
  bool closing_ = false;
  std::thread thread_;
};

}  // namespace

class LocalServer::Gate {
 public:
  explicit Gate(LocalServer* owner) : owner_(owner) {}

  // Queues `work` for the GUI thread, or drops it (its responders then
  // answer 500) once the owner is gone. Called from the I/O thread.
  void post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    if (owner_) QMetaObject::invokeMethod(owner_, std::move(work), Qt::QueuedConnection);
  }

  // Queues `task` on the owner's translators, or drops it.
  void translate(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    if (owner_) owner_->translators_.start(std::move(task));
  }

  // Queues `task` on the owner's body reader, or drops it.
  void read(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    if (owner_) owner_->bodyReader_.start(std::move(task));
  }

  // After this, nothing reaches the owner; work already queued dies with it.
  void close() {
    std::lock_guard lock(mutex_);
    owner_ = nullptr;
  }

 private:
  std::mutex mutex_;
  LocalServer* owner_;
};

LocalServer::LocalServer(ControlKey key, FailoverNotifier& notifier, QObject* parent)
    : QObject(parent),
      gate_(std::make_shared<Gate>(this)),
      key_(std::move(key)),
      notifier_(notifier),
      print_(standardOutputPrinter()) {
  serversOfThisApp().insert(this);
  clock_.setInterval(1000);
  connect(&clock_, &QTimer::timeout, this, &LocalServer::publishSnapshot);
  // The pages name this machine's address, which may change while serving.
  connect(&clock_, &QTimer::timeout, this, [this] { renderPages(runningLookup_()); });
  for (const char* page : kPages) pageSlots_.emplace(page, std::make_shared<platform::http::SnapshotSlot>());
  // One thread answers in the order requests came: a chain's lock is not
  // fair, and an older transcript's translation answered after a newer one's
  // would stay on the caption pages.
  translators_.setMaxThreadCount(1);
  translators_.setObjectName(QStringLiteral("local-translation"));
  // One reader, so that translations reach the screen in the order they came.
  bodyReader_.setMaxThreadCount(1);
  bodyReader_.setObjectName(QStringLiteral("local-body-reader"));
  stopWatch_.setInterval(kStopPoll);
  connect(&stopWatch_, &QTimer::timeout, this, &LocalServer::checkStopped);
  publishSnapshot();
}

LocalServer::~LocalServer() {
  serversOfThisApp().erase(this);
  // Commands still queued for this object can no longer run: they are
  // dropped with it, which answers their requests at once.
  gate_->close();
  if (!server_) return;
  // The next screen's server takes the port at once; clients that hold
  // their replies keep only the old server's own thread waiting.
  server_->stopListening();
  ServerReaper::retire(std::move(server_));
}

void LocalServer::setCallbacks(Callbacks callbacks) { callbacks_ = std::move(callbacks); }
void LocalServer::setSettings(LocalServerSettings settings) { settings_ = std::move(settings); }
void LocalServer::setCloudServiceAddress(QString address) { cloudAddress_ = std::move(address); }
void LocalServer::setAddressLookup(AddressLookup lookup) { lookup_ = std::move(lookup); }
void LocalServer::setPrinter(LinePrinter print) { print_ = std::move(print); }
void LocalServer::setTranslationService(platform::translation::TranslationService* service) {
  translationService_ = service;
}

void LocalServer::setBindings(LocalServerBindings bindings) {
  if (bindings == bindings_) return;
  const bool failoverChanged = bindings.backupIPAddress != bindings_.backupIPAddress ||
                               bindings.maxRetriesBeforeFailover != bindings_.maxRetriesBeforeFailover;
  bindings_ = std::move(bindings);
  publishSnapshot();
  if (failoverChanged && server_) renderPage("index.html");
}

void LocalServer::setAiOutput(std::string output) { aiOutput_ = std::move(output); }
void LocalServer::setAiIsLoading(bool loading) { aiIsLoading_ = loading; }

std::uint16_t LocalServer::port() const { return server_ && state_ == State::running ? server_->port() : 0; }

QString LocalServer::organizerLink(const QString& page) const {
  if (localUrl_.isEmpty() || port() == 0) return {};
  return QString::fromStdString(
      key_.organizerLink(serverOrigin(localUrl_.toStdString(), port()) + "/" + page.toStdString()));
}

void LocalServer::start() {
  if (state_ == State::stopping) {
    // The port is still held; serve again as soon as it is free.
    startWhenStopped_ = true;
    return;
  }
  if (state_ == State::running) return;
  running_ = settings_;
  runningLookup_ = lookup_ ? lookup_ : AddressLookup([] { return platform::network::localIPv4Address(); });
  const auto address = runningLookup_();
  if (!address) {
    print_(noAddressMessage);
    setState(State::noAddress);
    return;
  }
  print_("Local IP Address: " + *address);
  publishSnapshot();

  auto server = std::make_unique<platform::http::HttpServer>(serverOptions(running_), makeRouter());
  try {
    server->start();
  } catch (const std::exception& error) {
    print_(error.what());
    const auto& servers = serversOfThisApp();
    portHeldByThisApp_ =
        running_.port != 0 && std::any_of(servers.begin(), servers.end(), [this](const LocalServer* other) {
          return other != this && other->port() == running_.port;
        });
    setState(State::failed);
    return;
  }
  server_ = std::move(server);
  pageAddress_.reset();
  renderPages(address);
  clock_.start();
  stopWatch_.start();
  // Only now: an address shown while nothing listens would send people
  // to a dead link. Once running, so its port can be shown with it.
  localUrl_ = QString::fromStdString(*address);
  setState(State::running);
  emit localUrlChanged(localUrl_);
}

platform::http::HttpServerOptions LocalServer::serverOptions(const LocalServerSettings& settings) {
  platform::http::HttpServerOptions options;
  options.bindAddress = settings.bindAddress;
  // The video-overlay links name the IPv6 loopback address: a server for
  // every IPv4 interface answers there too, where the machine has it.
  if (settings.bindAddress == "0.0.0.0") options.alsoBindAddresses = {"::1"};
  options.port = settings.port;
  options.threadName = "local-server";
  LocalServerLimits::apply(options);
  return options;
}

void LocalServer::stop() {
  startWhenStopped_ = false;
  if (state_ != State::running) return;
  // Free the port at once: the next screen may start its server right away.
  server_->stopListening();
  setState(State::stopping);
}

void LocalServer::checkStopped() {
  if (!server_ || server_->isRunning()) return;
  finishServer();
}

void LocalServer::finishServer() {
  server_->wait();
  server_.reset();
  for (const auto& [page, slot] : pageSlots_) slot->store(nullptr);
  clock_.stop();
  stopWatch_.stop();
  print_("Local server stopped");
  setState(State::stopped);
  if (std::exchange(startWhenStopped_, false)) start();
}

void LocalServer::setState(State state) {
  if (state_ == state) return;
  state_ = state;
  emit stateChanged(state);
}

void LocalServer::setDisplayMode(int mode) {
  if (displayMode_ == mode) return;
  displayMode_ = mode;
  publishSnapshot();
  emit displayModeChanged(mode);
}

void LocalServer::publishSnapshot() {
  StreamSnapshotValues values;
  values.roomName = running_.roomName;
  values.isActivelyStreaming = running_.isActivelyStreaming;
  values.displayMode = displayMode_;
  values.bindings = bindings_;
  const auto snapshot = StreamSnapshot::make(values, std::chrono::system_clock::now());
  slot_->store(std::make_shared<const HttpResponse>(
      HttpResponse{StreamSnapshot::status, snapshot->headers(), snapshot->body()}));
}

void LocalServer::runAction(const Action& action, HttpResponder responder, std::string text) {
  Completion done = [responder, text] { responder.send(textReply(text)); };
  if (!action) {
    done();
    return;
  }
  try {
    action(std::move(done));
  } catch (const std::exception& error) {
    print_(std::string("Local server callback failed: ") + error.what());
    responder.send(textReply("Internal Server Error", 500));
  }
}

void LocalServer::renderPages(const std::optional<std::string>& address) {
  if (pageAddress_ && address == *pageAddress_) return;
  pageAddress_ = address;
  for (const char* page : kPages) renderPage(page);
}

void LocalServer::renderPage(const std::string& page) {
  const auto& slot = pageSlots_.at(page);
  // The loopback caption page does not show this machine's address.
  if (page == "index2.html") {
    slot->store(std::make_shared<const HttpResponse>(pageReply(page, "::1")));
  } else if (pageAddress_ && *pageAddress_) {
    slot->store(std::make_shared<const HttpResponse>(pageReply(page, **pageAddress_)));
  } else {
    slot->store(nullptr);  // answered 503 with noAddressMessage
  }
}

HttpResponse LocalServer::pageReply(const std::string& page, const std::string& address) {
  const PageFolder folder(running_.pagesFolder.empty() ? PageFolder::defaultPath() : running_.pagesFolder);
  const std::uint16_t port = server_ ? server_->port() : 0;
  const std::string& room = running_.roomName;
  const std::string& web = running_.cloudWebRoot;
  std::optional<std::string> text;
  try {
    if (page == "index.html") {
      text = makeCaptionPage(folder, room, captionApiUrl(address, port, room), running_.speedPlus,
                             bindings_.backupIPAddress, bindings_.maxRetriesBeforeFailover, port, web);
    } else if (page == "index2.html") {
      text = makeCaptionPage(folder, room, captionApiUrl(address, port, room), running_.speedPlus, "", 4, port, web);
    } else if (page == "url.html") {
      text = makeCaptionURLGeneratorPage(folder, room, serverOrigin(address, port) + "/", port, web);
    } else if (page == "translation.html") {
      text = makeTranslationPage(folder, serverOrigin(address, port));
    } else if (page == "black.html") {
      text = makeBlackScreenPage(folder, captionApiUrl(address, port, room));
    } else if (page == "smart.html") {
      text = makeAssistantPage(folder, serverOrigin(address, port));
    } else if (page == "control.html") {
      text = makeControlPanelPage(folder, serverOrigin(address, port) + "/");
    }
  } catch (const std::exception& error) {
    print_("Local server cannot build " + page + ": " + error.what());
    return textReply("Internal Server Error", 500);
  }
  if (!text) return textReply("Not Found", 404);
  return HttpResponse{200, {{"Content-Type", "text/html"}}, std::move(*text)};
}

HttpRouter LocalServer::makeRouter() {
  HttpRouter router;
  router.setPreflight(preflightReply());
  const HttpRouter::RouteOptions open{"*"};

  for (const auto& [page, slot] : pageSlots_) router.addSnapshot("GET", page, slot, textReply(noAddressMessage, 503), open);
  const PageFolder folder(running_.pagesFolder.empty() ? PageFolder::defaultPath() : running_.pagesFolder);
  VendorFiles(folder.vendorPath()).addRoutes(router, open);
  // Browsers ask for it with every page.
  if (const std::string& icon = FavIcon::bytes(); !icon.empty())
    router.addSnapshot("GET", FavIcon::route,
                       std::make_shared<platform::http::SnapshotSlot>(std::make_shared<const HttpResponse>(
                           HttpResponse{200, {{"Content-Type", FavIcon::contentType}}, icon})),
                       textReply("Not Found", 404), open);

  router.addSnapshot("GET", "/stream/LiteGetStream", slot_, textReply("Service Unavailable", 503), open);

  // The commands and the prompt take no body; nothing but "translate" and
  // "localTranslation" does, and those only once the key has checked out.
  // The handlers run on the I/O thread, which may outlive this object: they
  // reach it only through the gate.
  const HttpRouter::RouteOptions keyed = keyedRoute(key_);
  const auto command = [this](Action Callbacks::*member, const char* text) {
    return [this, gate = gate_, member, text = std::string(text)](const HttpRequest&, HttpResponder responder) {
      gate->post([this, member, text, responder] { runAction(callbacks_.*member, responder, text); });
    };
  };
  const auto display = [this](int mode, const char* text) {
    return [this, gate = gate_, mode, text = std::string(text)](const HttpRequest&, HttpResponder responder) {
      gate->post([this, mode, text, responder] {
        setDisplayMode(mode);
        responder.send(textReply(text));
      });
    };
  };
  router.addDeferred("GET", "start", command(&Callbacks::onStart, "start"), keyed);
  router.addDeferred("GET", "show", display(2, "show"), keyed);
  router.addDeferred("GET", "hide", display(1, "hide"), keyed);
  router.addDeferred("GET", "stop", command(&Callbacks::onStop, "stop"), keyed);
  router.addDeferred("GET", "swap", command(&Callbacks::onSwap, "swap"), keyed);
  router.addDeferred("GET", "restart", command(&Callbacks::onRestart, "restart"), keyed);

  router.addDeferred("POST", "translate", [this, gate = gate_](const HttpRequest& request, HttpResponder responder) {
                       // Read off the I/O thread: a body costs its own request
                       // the time it takes, and no other client.
                       gate->read([this, gate, body = request.body, responder] {
                         std::optional<LocalTranslationModel> model;
                         try {
                           model = LocalTranslationModel::decode(body);
                         } catch (const TranslationBodyError& error) {
                           responder.send(textReply(error.what(), 400));
                           return;
                         }
                         gate->post([this, model = std::move(*model), responder] {
                           Completion done = [responder] { responder.send(textReply("translate")); };
                           if (!callbacks_.onTranslate) return done();
                           try {
                             callbacks_.onTranslate(model, std::move(done));
                           } catch (const std::exception& error) {
                             print_(std::string("Local server callback failed: ") + error.what());
                             responder.send(textReply("Internal Server Error", 500));
                           }
                         });
                       });
                     }, keyedRoute(key_, LocalTranslationModel::maxBodyBytes));

  router.addDeferred("GET", "prompt", [this, gate = gate_](const HttpRequest& request, HttpResponder responder) {
                       const auto item = request.queryItems.find("prompt");
                       std::string prompt = item == request.queryItems.end() ? "No prompt" : item->second;
                       gate->post([this, prompt = std::move(prompt), responder] {
                         if (aiInput_ != prompt) {
                           aiInput_ = prompt;
                           emit aiInputChanged(QString::fromStdString(prompt));
                         }
                         // At once: the assistant's answer is read through "promptResult".
                         responder.send(optionalTextReply(
                             makeSmartResponseJSON("Thinking...", true, std::chrono::system_clock::now(), print_)));
                       });
                     }, keyed);
  router.addDeferred(
      "GET", "promptResult",
      [this, gate = gate_](const HttpRequest&, HttpResponder responder) {
        gate->post([this, responder] {
          responder.send(optionalTextReply(
              makeSmartResponseJSON(aiOutput_, aiIsLoading_, std::chrono::system_clock::now(), print_)));
        });
      },
      open);

  router.addDeferred(
      "GET", "inform",
      [this, gate = gate_, cloud = cloudAddress_](const HttpRequest& request, HttpResponder responder) {
        gate->post([this, cloud, request, responder] {
          // Any web page could make this machine primary with a plain GET (an
          // image, a script, a frame), or through a name of its own site
          // pointed at this machine: only the event's own caption pages and
          // clients that are no browser may.
          if (!mayInform(request, {machineHostName(), bindings_.backupIPAddress})) {
            responder.send(textReply("Forbidden", 403));
            return;
          }
          emit informReceived();
          const auto becomePrimary = [this] {
            if (bindings_.deviceRole == primaryDeviceRole) return;
            bindings_.deviceRole = primaryDeviceRole;
            emit deviceRoleChanged(QString::fromLatin1(primaryDeviceRole));
          };
          notifier_.inform(bindings_.notificationEmailAddress, cloud, becomePrimary,
                           [responder](const std::string& text) {
                             responder.send(HttpResponse{200, {{"Access-Control-Allow-Origin", "*"}}, text});
                           });
        });
      },
      open);

  LocalTranslationRoute::addRoutes(router, key_, translationService_,
                                   [gate = gate_](std::function<void()> task) { gate->translate(std::move(task)); });
  return router;
}

}  // namespace sayline
