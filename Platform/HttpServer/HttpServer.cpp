#include "Platform/HttpServer/HttpServer.h"

#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>

#include "Platform/HttpServer/FileLimit.h"
#include "Platform/HttpServer/HttpSession.h"
#include "Platform/HttpServer/IoContextHandle.h"
#include "Platform/HttpServer/SessionHost.h"

namespace platform::http {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

namespace {

// After a failed accept (e.g. out of file descriptors), wait before the next
// one instead of spinning.
constexpr std::chrono::milliseconds acceptRetryDelay{50};
// Descriptors left to the rest of the process (files, pipes, its own
// sockets) when the connections are sized to the descriptor limit.
constexpr std::size_t reservedDescriptors = 128;
// How long stopListening waits for the I/O thread to close the listening
// sockets; it takes well under a millisecond unless a handler is stuck.
constexpr std::chrono::seconds listenCloseWait{1};

// Every socket is opened close-on-exec at once: a program the app starts
// (a browser) must not inherit the port or a client's connection, and
// setting the flag afterwards leaves a gap for a concurrent fork.
error_code openCloseOnExec(tcp::acceptor& acceptor, const tcp& protocol, error_code& error) {
  const int fd = ::socket(protocol.family(), SOCK_STREAM | SOCK_CLOEXEC, protocol.protocol());
  if (fd < 0) return error = error_code(errno, boost::system::system_category());
  if (acceptor.assign(protocol, fd, error)) ::close(fd);
  return error;
}

// One queued connection, close-on-exec; false with `error` set when none
// could be taken (would_block once the queue is empty).
bool acceptCloseOnExec(tcp::acceptor& acceptor, tcp::socket& socket, error_code& error) {
  for (;;) {
    const int fd = ::accept4(acceptor.native_handle(), nullptr, nullptr, SOCK_CLOEXEC);
    if (fd >= 0) {
      const tcp protocol = acceptor.local_endpoint(error).protocol();
      if (!error && !socket.assign(protocol, fd, error)) return true;
      ::close(fd);
      return false;
    }
    // A client that gave up while queued is no reason to stop taking the others.
    if (errno == EINTR || errno == ECONNABORTED) continue;
    error = error_code(errno, boost::system::system_category());
    return false;
  }
}

std::string endpointText(const std::string& address, std::uint16_t port) {
  bool v6 = address.find(':') != std::string::npos;
  return (v6 ? "[" + address + "]" : address) + ":" + std::to_string(port);
}

}  // namespace

class HttpServer::Impl final : public SessionHost {
 public:
  Impl(HttpServerOptions options, HttpRouter router)
      : options_(std::move(options)), router_(std::move(router)), ioHandle_(std::make_shared<IoContextHandle>()) {}

  ~Impl() {
    stop();
    std::lock_guard lock(ioHandle_->mutex);
    ioHandle_->context = nullptr;
  }

  void start() {
    if (started_.exchange(true)) {
      throw HttpServerError(HttpServerError::Kind::invalidState,
                            "The HTTP server was already started; a server starts only once.");
    }
    listen();
    if (options_.stopOnSignals) {
      error_code error;
      signals_.add(SIGTERM, error);
      if (!error) signals_.add(SIGINT, error);
      if (error) {
        error_code ignored;
        signals_.clear(ignored);
        closeAcceptors();
        throw HttpServerError(HttpServerError::Kind::listenFailed,
                              "Cannot watch SIGTERM and SIGINT for the HTTP server: " + error.message());
      }
      signals_.async_wait([this](const error_code& signalError, int) {
        if (!signalError) beginStop();
      });
    }
    sizeToDescriptorLimit();
    work_.emplace(ioContext_.get_executor());
    {
      std::lock_guard lock(ioHandle_->mutex);
      ioHandle_->context = &ioContext_;
    }
    doAccept();
    scheduleSweep();
    running_ = true;
    std::lock_guard lock(threadMutex_);
    try {
      thread_ = std::thread([this] { run(); });
    } catch (const std::system_error& error) {
      running_ = false;
      error_code ignored;
      closeAcceptors();
      signals_.clear(ignored);
      throw HttpServerError(HttpServerError::Kind::listenFailed,
                            std::string("Cannot start the HTTP server's thread: ") + error.what());
    }
  }

  std::uint16_t port() const noexcept { return port_; }
  std::size_t alsoBoundCount() const noexcept { return alsoBound_; }
  bool isRunning() const noexcept { return running_; }

  void requestStop() {
    if (!started_ || stopRequested_.exchange(true)) return;
    asio::post(ioContext_, [this] { beginStop(); });
  }

  void stop() {
    requestStop();
    wait();
  }

  void stopListening() {
    if (!started_) return;
    if (std::this_thread::get_id() == ioThreadId_.load()) {
      beginStop();
      return;
    }
    requestStop();
    std::unique_lock lock(listenMutex_);
    listenClosed_.wait_for(lock, listenCloseWait, [this] { return listenersClosed_ || !running_; });
  }

  void wait() {
    if (std::this_thread::get_id() == ioThreadId_.load()) return;
    std::lock_guard lock(threadMutex_);
    if (thread_.joinable()) thread_.join();
  }

  // SessionHost
  const HttpRouter& router() const override { return router_; }
  const HttpServerOptions& options() const override { return options_; }
  const std::shared_ptr<IoContextHandle>& ioHandle() const override { return ioHandle_; }
  bool stopping() const override { return stopping_; }

  void sessionEnded(HttpSession* session) override {
    auto it = sessions_.find(session);
    if (it == sessions_.end()) return;
    if (it->second.counted) {
      --servingCount_;
      if (options_.maxConnectionsPerAddress > 0) {
        auto peer = perAddress_.find(it->second.peer);
        if (peer != perAddress_.end() && --peer->second == 0) perAddress_.erase(peer);
      }
    }
    sessions_.erase(it);
    if (stopping_ && sessions_.empty()) finishStop();
  }

 private:
  struct SessionEntry {
    std::shared_ptr<HttpSession> session;
    bool counted = false;  // served, as opposed to rejected over a limit
    asio::ip::address peer;
  };

  void listen() {
    error_code error;
    asio::ip::address address = asio::ip::make_address(options_.bindAddress, error);
    if (error) {
      throw HttpServerError(HttpServerError::Kind::invalidAddress,
                            "Cannot listen on \"" + options_.bindAddress + "\": not a numeric IP address");
    }
    tcp::endpoint endpoint(address, options_.port);
    auto fail = [&](const char* step) {
      error_code ignored;
      acceptor_.close(ignored);
      HttpServerError::Kind kind = HttpServerError::Kind::listenFailed;
      if (error == asio::error::address_in_use) kind = HttpServerError::Kind::addressInUse;
      if (error == boost::system::errc::address_not_available) kind = HttpServerError::Kind::addressUnavailable;
      throw HttpServerError(kind, std::string("Cannot listen on ") + endpointText(options_.bindAddress, options_.port) +
                                      " (" + step + "): " + error.message());
    };
    if (openCloseOnExec(acceptor_, endpoint.protocol(), error)) fail("open");
    if (options_.reuseAddress && acceptor_.set_option(tcp::acceptor::reuse_address(true), error)) fail("reuse address");
    if (acceptor_.bind(endpoint, error)) fail("bind");
    if (acceptor_.listen(options_.backlog, error)) fail("listen");
    // Non-blocking, so each accept handler can drain the queue without waiting.
    if (acceptor_.non_blocking(true, error)) fail("non-blocking");
    tcp::endpoint bound = acceptor_.local_endpoint(error);
    if (error) fail("local address");
    port_ = bound.port();
    for (const auto& extra : options_.alsoBindAddresses) listenAlso(extra);
  }

  void closeAcceptors() {
    error_code ignored;
    acceptor_.close(ignored);
    for (const auto& extra : extras_) extra->close(ignored);
  }

  void listenAlso(const std::string& text) {
    error_code error;
    const asio::ip::address address = asio::ip::make_address(text, error);
    if (error) return;
    auto acceptor = std::make_unique<tcp::acceptor>(ioContext_);
    const tcp::endpoint endpoint(address, port_);
    if (openCloseOnExec(*acceptor, endpoint.protocol(), error)) return;
    if (address.is_v6() && acceptor->set_option(asio::ip::v6_only(true), error)) return;
    if (options_.reuseAddress && acceptor->set_option(tcp::acceptor::reuse_address(true), error)) return;
    if (acceptor->bind(endpoint, error) || acceptor->listen(options_.backlog, error) ||
        acceptor->non_blocking(true, error)) {
      return;
    }
    extras_.push_back(std::move(acceptor));
    ++alsoBound_;
  }

  void run() {
    // Set before any handler runs, so stop and wait called from one can tell.
    ioThreadId_ = std::this_thread::get_id();
    std::string name = options_.threadName.substr(0, 15);
    pthread_setname_np(pthread_self(), name.c_str());
    for (;;) {
      try {
        ioContext_.run();
        break;
      } catch (...) {
        // A failure inside one handler must not end the server for all clients.
      }
    }
    {
      std::lock_guard lock(ioHandle_->mutex);
      ioHandle_->context = nullptr;
    }
    {
      std::lock_guard lock(listenMutex_);
      running_ = false;
    }
    listenClosed_.notify_all();
  }

  void doAccept() {
    doAccept(acceptor_);
    for (const auto& extra : extras_) doAccept(*extra);
  }

  void doAccept(tcp::acceptor& acceptor) {
    acceptor.async_wait(tcp::acceptor::wait_read,
                        [this, &acceptor](const error_code& error) { onAccept(acceptor, error); });
  }

  void onAccept(tcp::acceptor& acceptor, const error_code& error) {
    if (stopping_ || error == asio::error::operation_aborted) return;
    if (error) {
      retryAcceptLater(acceptor);
      return;
    }
    // Take every connection already queued before waiting again; one accept
    // per wakeup leaves bursts of clients waiting far too long.
    error_code next;
    for (;;) {
      tcp::socket queued(ioContext_);
      if (!acceptCloseOnExec(acceptor, queued, next)) break;
      adopt(std::move(queued));
    }
    if (next == asio::error::would_block || next == asio::error::try_again) {
      doAccept(acceptor);
    } else {
      retryAcceptLater(acceptor);
    }
  }

  // One coarse timer checks every connection's deadline, instead of a timer
  // armed for each read and write: a time-out fires at most one sweep
  // interval late.
  std::chrono::milliseconds sweepInterval() const {
    auto shortest = std::min({options_.idleTimeout, options_.readTimeout, options_.writeTimeout});
    if (options_.firstRequestTimeout.count() > 0) shortest = std::min(shortest, options_.firstRequestTimeout);
    return std::clamp(shortest / 8, std::chrono::milliseconds(10), std::chrono::milliseconds(250));
  }

  void scheduleSweep() {
    sweepTimer_.expires_after(sweepInterval());
    sweepTimer_.async_wait([this](const error_code& error) {
      if (error || finished_) return;
      auto now = std::chrono::steady_clock::now();
      expired_.clear();
      for (const auto& [key, entry] : sessions_) expired_.push_back(entry.session);
      for (const auto& session : expired_) session->checkDeadline(now);
      expired_.clear();
      scheduleSweep();
    });
  }

  void retryAcceptLater(tcp::acceptor& acceptor) {
    auto retry = std::make_shared<asio::steady_timer>(ioContext_, acceptRetryDelay);
    acceptRetries_.insert(retry);
    retry->async_wait([this, retry, &acceptor](const error_code& error) {
      acceptRetries_.erase(retry);
      if (!error && !stopping_) doAccept(acceptor);
    });
  }

  // Every connection holds a descriptor, served or turned away: beyond the
  // descriptor limit accepts would fail and new clients wait unanswered.
  void sizeToDescriptorLimit() {
    const std::size_t limit = openFileLimit();
    if (limit == 0) {
      sessionLimit_ = std::numeric_limits<std::size_t>::max();
    } else {
      sessionLimit_ = limit > 2 * reservedDescriptors ? limit - reservedDescriptors : limit / 2;
    }
    // Room to turn a flood away with 503 beside the served ones.
    servingLimit_ = std::min(options_.maxConnections, sessionLimit_ - sessionLimit_ / 4);
  }

  void adopt(tcp::socket socket) {
    error_code error;
    if (sessions_.size() >= sessionLimit_) {
      socket.close(error);  // no descriptor left even for a 503
      return;
    }
    const asio::ip::address peer = socket.remote_endpoint(error).address();
    auto session = std::make_shared<HttpSession>(std::move(socket), *this);
    bool serve = servingCount_ < servingLimit_;
    if (serve && options_.maxConnectionsPerAddress > 0) {
      std::size_t& fromPeer = perAddress_[peer];
      serve = fromPeer < options_.maxConnectionsPerAddress;
      if (serve) {
        ++fromPeer;
      } else if (fromPeer == 0) {
        perAddress_.erase(peer);
      }
    }
    sessions_.emplace(session.get(), SessionEntry{session, serve, peer});
    if (serve) {
      ++servingCount_;
      session->start();
    } else {
      session->reject();
    }
  }

  std::vector<std::shared_ptr<HttpSession>> currentSessions() const {
    std::vector<std::shared_ptr<HttpSession>> current;
    current.reserve(sessions_.size());
    for (const auto& [key, entry] : sessions_) current.push_back(entry.session);
    return current;
  }

  void beginStop() {
    if (stopping_) return;
    stopping_ = true;
    error_code ignored;
    closeAcceptors();
    {
      std::lock_guard lock(listenMutex_);
      listenersClosed_ = true;
    }
    listenClosed_.notify_all();
    for (const auto& retry : acceptRetries_) retry->cancel();
    signals_.clear(ignored);  // gives the signals back their default action
    // clear() leaves the wait pending, and a pending wait keeps the I/O
    // thread running for ever.
    signals_.cancel(ignored);
    for (const auto& session : currentSessions()) session->onServerStopping();
    if (finished_) return;
    if (sessions_.empty()) {
      finishStop();
      return;
    }
    graceTimer_.expires_after(options_.stopGracePeriod);
    graceTimer_.async_wait([this](const error_code& error) {
      if (error) return;
      for (const auto& session : currentSessions()) session->forceClose();
      finishStop();
    });
  }

  void finishStop() {
    if (finished_) return;
    finished_ = true;
    graceTimer_.cancel();
    sweepTimer_.cancel();
    work_.reset();
  }

  HttpServerOptions options_;
  HttpRouter router_;
  std::shared_ptr<IoContextHandle> ioHandle_;

  asio::io_context ioContext_{1};
  std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work_;
  tcp::acceptor acceptor_{ioContext_};
  std::vector<std::unique_ptr<tcp::acceptor>> extras_;  // options.alsoBindAddresses that could be bound
  std::set<std::shared_ptr<asio::steady_timer>> acceptRetries_;  // I/O thread only
  asio::steady_timer graceTimer_{ioContext_};
  asio::steady_timer sweepTimer_{ioContext_};
  asio::signal_set signals_{ioContext_};

  // I/O thread only.
  std::unordered_map<HttpSession*, SessionEntry> sessions_;
  std::size_t servingCount_ = 0;
  std::map<asio::ip::address, std::size_t> perAddress_;  // served connections by client address
  std::size_t servingLimit_ = 0;  // options.maxConnections, or fewer for the descriptor limit
  std::size_t sessionLimit_ = 0;  // connections held at all, served or being turned away
  std::vector<std::shared_ptr<HttpSession>> expired_;  // the sweep's list, kept to reuse its storage
  bool stopping_ = false;
  bool finished_ = false;

  std::atomic<bool> started_{false};
  std::atomic<bool> stopRequested_{false};
  std::atomic<bool> running_{false};
  std::atomic<std::uint16_t> port_{0};
  std::atomic<std::size_t> alsoBound_{0};
  std::mutex threadMutex_;
  std::thread thread_;
  std::mutex listenMutex_;
  std::condition_variable listenClosed_;
  bool listenersClosed_ = false;  // guarded by listenMutex_
  std::atomic<std::thread::id> ioThreadId_{};
};

HttpServer::HttpServer(HttpServerOptions options, HttpRouter router)
    : impl_(std::make_unique<Impl>(std::move(options), std::move(router))) {}

HttpServer::~HttpServer() = default;

void HttpServer::start() { impl_->start(); }
std::uint16_t HttpServer::port() const noexcept { return impl_->port(); }
std::size_t HttpServer::alsoBoundCount() const noexcept { return impl_->alsoBoundCount(); }
bool HttpServer::isRunning() const noexcept { return impl_->isRunning(); }
void HttpServer::requestStop() { impl_->requestStop(); }
void HttpServer::stop() { impl_->stop(); }
void HttpServer::stopListening() { impl_->stopListening(); }
void HttpServer::wait() { impl_->wait(); }

}  // namespace platform::http
