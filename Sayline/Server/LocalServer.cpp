#include "Sayline/Server/LocalServer.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <array>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

#include "Platform/Network/LocalAddress.h"
#include "Sayline/Server/CloudServiceAddress.h"
#include "Sayline/Server/SmartResponse.h"
#include "Sayline/Server/StreamSnapshot.h"
#include "Sayline/Server/TranslationBodyError.h"

namespace sayline {
namespace {

using platform::http::HttpRequest;
using platform::http::HttpResponder;
using platform::http::HttpResponse;
using platform::http::HttpRouter;

constexpr std::array<const char*, 7> kPages = {"index.html", "black.html",   "translation.html", "index2.html",
                                               "url.html",   "smart.html",   "control.html"};
constexpr std::chrono::milliseconds kStopPoll{20};

HttpResponse textReply(std::string text, unsigned status = 200) {
  return HttpResponse{status, {{"Content-Type", "text/plain; charset=utf-8"}}, std::move(text)};
}

// The assistant routes: the JSON as text, or 204 when it could not be made.
HttpResponse optionalTextReply(std::optional<std::string> text) {
  if (!text) return HttpResponse{204, {}, {}};
  return textReply(std::move(*text));
}

HttpResponse preflightReply() {
  return HttpResponse{204,
                      {{"Access-Control-Allow-Origin", "*"},
                       {"Access-Control-Allow-Headers", "Content-Type, Authorization, X-Content-Type-Options"},
                       {"Access-Control-Allow-Methods", "GET, POST, OPTIONS, HEAD"}},
                      {}};
}

LocalServer::PageSource filePages(std::filesystem::path folder) {
  return [folder = std::move(folder)](const std::string& name, const std::string&) -> std::optional<std::string> {
    if (folder.empty()) return std::nullopt;
    std::ifstream file(folder / name, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) return std::nullopt;
    return text.str();
  };
}

// Lets a request through to `inner` only when it carries the control key.
HttpRouter::DeferredHandler keyed(const ControlKey& key, HttpRouter::DeferredHandler inner) {
  return [key, inner = std::move(inner)](const HttpRequest& request, HttpResponder responder) {
    const std::string* header = request.header(ControlKey::headerName);
    const auto headerValue = header ? std::optional<std::string_view>(*header) : std::nullopt;
    if (!key.authorizes(headerValue, request.query)) {
      responder.send(textReply("Forbidden", 403));
      return;
    }
    inner(request, std::move(responder));
  };
}

}  // namespace

LocalServer::LocalServer(ControlKey key, FailoverNotifier& notifier, QObject* parent)
    : QObject(parent),
      key_(std::move(key)),
      notifier_(notifier),
      cloudAddress_(QString::fromLatin1(CloudServiceAddress::defaultAddress)),
      print_(standardOutputPrinter()) {
  clock_.setInterval(1000);
  connect(&clock_, &QTimer::timeout, this, &LocalServer::publishSnapshot);
  stopWatch_.setInterval(kStopPoll);
  connect(&stopWatch_, &QTimer::timeout, this, &LocalServer::checkStopped);
  publishSnapshot();
}

LocalServer::~LocalServer() {
  if (!server_) return;
  server_->requestStop();
  // Commands still queued for this object can no longer run: dropping them
  // answers their requests at once instead of after the grace period.
  while (server_->isRunning()) {
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  server_.reset();
}

void LocalServer::setCallbacks(Callbacks callbacks) { callbacks_ = std::move(callbacks); }
void LocalServer::setSettings(LocalServerSettings settings) { settings_ = std::move(settings); }
void LocalServer::setCloudServiceAddress(QString address) { cloudAddress_ = std::move(address); }
void LocalServer::setAddressLookup(AddressLookup lookup) { lookup_ = std::move(lookup); }
void LocalServer::setPageSource(PageSource source) { pageSource_ = std::move(source); }
void LocalServer::setPrinter(LinePrinter print) { print_ = std::move(print); }

void LocalServer::setBindings(LocalServerBindings bindings) {
  if (bindings == bindings_) return;
  bindings_ = std::move(bindings);
  publishSnapshot();
}

void LocalServer::setAiOutput(std::string output) { aiOutput_ = std::move(output); }
void LocalServer::setAiIsLoading(bool loading) { aiIsLoading_ = loading; }

std::uint16_t LocalServer::port() const { return server_ && state_ == State::running ? server_->port() : 0; }

void LocalServer::start() {
  if (state_ == State::running || state_ == State::stopping) return;
  running_ = settings_;
  const AddressLookup lookup = lookup_ ? lookup_ : AddressLookup([] { return platform::network::localIPv4Address(); });
  const auto address = lookup();
  if (!address) {
    print_(noAddressMessage);
    setState(State::noAddress);
    return;
  }
  print_("Local IP Address: " + *address);
  publishSnapshot();

  platform::http::HttpServerOptions options;
  options.bindAddress = running_.bindAddress;
  options.port = running_.port;
  options.stopOnSignals = running_.stopOnSignals;
  options.threadName = "local-server";
  auto server = std::make_unique<platform::http::HttpServer>(options, makeRouter(*address));
  try {
    server->start();
  } catch (const std::exception& error) {
    print_(error.what());
    setState(State::failed);
    return;
  }
  server_ = std::move(server);
  // Only now: an address shown while nothing listens would send people
  // to a dead link.
  localUrl_ = QString::fromStdString(*address);
  emit localUrlChanged(localUrl_);
  clock_.start();
  stopWatch_.start();
  setState(State::running);
}

void LocalServer::stop() {
  if (state_ != State::running) return;
  server_->requestStop();
  setState(State::stopping);
}

void LocalServer::checkStopped() {
  if (!server_ || server_->isRunning()) return;
  // Ended without stop: a stop signal. The server has let its replies finish;
  // the application ends too rather than outliving the signal.
  const bool bySignal = state_ == State::running;
  finishServer();
  if (bySignal) QCoreApplication::quit();
}

void LocalServer::finishServer() {
  server_->wait();
  server_.reset();
  clock_.stop();
  stopWatch_.stop();
  print_("Local server stopped");
  setState(State::stopped);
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
  values.transcript = bindings_.transcript;
  values.translation = bindings_.translation;
  values.translation2 = bindings_.translation2;
  values.inputLanguage = bindings_.inputLanguage;
  values.outputLanguage = bindings_.outputLanguage;
  values.outputLanguage2 = bindings_.outputLanguage2;
  values.outputLanguage3 = bindings_.outputLanguage3;
  values.translation3 = bindings_.translation3;
  values.outputLanguage4 = bindings_.outputLanguage4;
  values.translation4 = bindings_.translation4;
  values.displayMode = displayMode_;
  values.backupIPAddress = bindings_.backupIPAddress;
  values.maxRetriesBeforeFailover = bindings_.maxRetriesBeforeFailover;
  const auto snapshot = StreamSnapshot::make(values, std::chrono::system_clock::now());
  slot_->store(std::make_shared<const HttpResponse>(
      HttpResponse{StreamSnapshot::status, snapshot->headers(), snapshot->body()}));
}

void LocalServer::post(std::function<void()> work) {
  // Safe from the I/O thread: this object outlives the server, which its
  // destructor stops first; queued work dies with the object.
  QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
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

HttpRouter LocalServer::makeRouter(const std::string& startAddress) {
  HttpRouter router;
  router.setPreflight(preflightReply());
  const HttpRouter::RouteOptions open{"*"};

  const AddressLookup lookup = lookup_ ? lookup_ : AddressLookup([] { return platform::network::localIPv4Address(); });
  const PageSource pages = pageSource_ ? pageSource_ : filePages(running_.pagesFolder);
  for (const char* name : kPages) {
    const std::string page = name;
    // The loopback caption page does not show this machine's address.
    const bool needsAddress = page != "index2.html";
    router.add(
        "GET", page,
        [page, needsAddress, lookup, pages, startAddress](const HttpRequest&) {
          std::string address = startAddress;
          if (needsAddress) {
            const auto found = lookup();
            if (!found) return textReply(noAddressMessage, 503);
            address = *found;
          }
          auto text = pages(page, address);
          if (!text) return textReply("Not Found", 404);
          return HttpResponse{200, {{"Content-Type", "text/html"}}, std::move(*text)};
        },
        open);
  }

  router.addSnapshot("GET", "/stream/LiteGetStream", slot_, textReply("Service Unavailable", 503), open);

  const auto command = [this](Action Callbacks::*member, const char* text) {
    return keyed(key_, [this, member, text = std::string(text)](const HttpRequest&, HttpResponder responder) {
      post([this, member, text, responder] { runAction(callbacks_.*member, responder, text); });
    });
  };
  const auto display = [this](int mode, const char* text) {
    return keyed(key_, [this, mode, text = std::string(text)](const HttpRequest&, HttpResponder responder) {
      post([this, mode, text, responder] {
        setDisplayMode(mode);
        responder.send(textReply(text));
      });
    });
  };
  router.addDeferred("GET", "start", command(&Callbacks::onStart, "start"));
  router.addDeferred("GET", "show", display(2, "show"));
  router.addDeferred("GET", "hide", display(1, "hide"));
  router.addDeferred("GET", "stop", command(&Callbacks::onStop, "stop"));
  router.addDeferred("GET", "swap", command(&Callbacks::onSwap, "swap"));
  router.addDeferred("GET", "restart", command(&Callbacks::onRestart, "restart"));

  router.addDeferred("POST", "translate", keyed(key_, [this](const HttpRequest& request, HttpResponder responder) {
                       std::optional<LocalTranslationModel> model;
                       try {
                         model = LocalTranslationModel::decode(request.body);
                       } catch (const TranslationBodyError& error) {
                         responder.send(textReply(error.what(), 400));
                         return;
                       }
                       post([this, model = std::move(*model), responder] {
                         Completion done = [responder] { responder.send(textReply("translate")); };
                         if (!callbacks_.onTranslate) return done();
                         try {
                           callbacks_.onTranslate(model, std::move(done));
                         } catch (const std::exception& error) {
                           print_(std::string("Local server callback failed: ") + error.what());
                           responder.send(textReply("Internal Server Error", 500));
                         }
                       });
                     }));

  router.addDeferred("GET", "prompt", keyed(key_, [this](const HttpRequest& request, HttpResponder responder) {
                       const auto item = request.queryItems.find("prompt");
                       std::string prompt = item == request.queryItems.end() ? "No prompt" : item->second;
                       post([this, prompt = std::move(prompt), responder] {
                         if (aiInput_ != prompt) {
                           aiInput_ = prompt;
                           emit aiInputChanged(QString::fromStdString(prompt));
                         }
                         // At once: the assistant's answer is read through "promptResult".
                         responder.send(optionalTextReply(
                             makeSmartResponseJSON("Thinking...", true, std::chrono::system_clock::now(), print_)));
                       });
                     }));
  router.addDeferred(
      "GET", "promptResult",
      [this](const HttpRequest&, HttpResponder responder) {
        post([this, responder] {
          responder.send(optionalTextReply(
              makeSmartResponseJSON(aiOutput_, aiIsLoading_, std::chrono::system_clock::now(), print_)));
        });
      },
      open);

  router.addDeferred(
      "GET", "inform",
      [this, cloud = cloudAddress_](const HttpRequest&, HttpResponder responder) {
        post([this, cloud, responder] {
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
  return router;
}

}  // namespace sayline
