#include "Platform/HttpServer/HttpServer.h"

#include <netinet/in.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <deque>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>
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
// sockets, the one a refused connection holds for a moment) when the
// connections are sized to the descriptor limit.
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

// Connections taken from the listening queue in one turn of the I/O thread.
constexpr int acceptBatch = 64;

// What a connection over a limit gets before it is closed.
constexpr std::string_view refusalReply =
    "HTTP/1.1 503 Service Unavailable\r\n"
    "Content-Type: text/plain; charset=utf-8\r\n"
    "Content-Length: 20\r\n"
    "Connection: close\r\n"
    "\r\n"
    "Too many connections";

// An accepted socket until a session takes it; closed unless released.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  Descriptor& operator=(Descriptor&&) = delete;

  explicit operator bool() const { return fd_ >= 0; }
  int get() const { return fd_; }
  void release() { fd_ = -1; }

 private:
  int fd_;
};

std::optional<asio::ip::address> addressOf(const sockaddr_storage& from) {
  if (from.ss_family == AF_INET) {
    const auto& v4 = reinterpret_cast<const sockaddr_in&>(from);
    return asio::ip::address_v4(ntohl(v4.sin_addr.s_addr));
  }
  if (from.ss_family == AF_INET6) {
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(from);
    asio::ip::address_v6::bytes_type bytes;
    std::memcpy(bytes.data(), v6.sin6_addr.s6_addr, bytes.size());
    return asio::ip::address_v6(bytes, v6.sin6_scope_id);
  }
  return std::nullopt;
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
    if (--it->second.peer->second == 0) perAddress_.erase(it->second.peer);
    sessions_.erase(it);
    if (stopping_ && sessions_.empty()) finishStop();
  }

 private:
  // Connections served, by client address.
  using PeerCounts = std::map<asio::ip::address, std::size_t>;

  struct SessionEntry {
    std::shared_ptr<HttpSession> session;
    PeerCounts::iterator peer;  // its client address's entry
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
    acceptor.async_wait(tcp::acceptor::wait_read, [this, &acceptor](const error_code& error) {
      if (stopping_ || error == asio::error::operation_aborted) return;
      if (error) {
        retryAcceptLater(acceptor);
        return;
      }
      acceptQueued(acceptor);
    });
  }

  // Takes the connections already queued before waiting again: one accept
  // per wakeup leaves bursts of clients waiting far too long. A long queue
  // is taken in batches, the served connections' work between them:
  // refused clients that come straight back would otherwise keep the I/O
  // thread refusing, and a new client's request waiting behind their
  // refusals. Accepted by hand: a connection that is refused then costs
  // three system calls and never meets the reactor.
  void acceptQueued(tcp::acceptor& acceptor) {
    for (int taken = 0; taken < acceptBatch; ++taken) {
      sockaddr_storage from{};
      socklen_t length = sizeof from;
      Descriptor accepted(::accept4(acceptor.native_handle(), reinterpret_cast<sockaddr*>(&from), &length,
                                    SOCK_NONBLOCK | SOCK_CLOEXEC));
      if (!accepted) {
        if (errno == EINTR || errno == ECONNABORTED) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
          doAccept(acceptor);
        } else {
          retryAcceptLater(acceptor);  // e.g. out of descriptors
        }
        return;
      }
      const std::optional<asio::ip::address> peer = addressOf(from);
      if (peer) adopt(std::move(accepted), *peer);
    }
    asio::post(ioContext_, [this, &acceptor] {
      if (!stopping_) acceptQueued(acceptor);
    });
  }

  // One coarse timer checks every connection's deadline, instead of a timer
  // armed for each read and write: a time-out fires at most one sweep
  // interval late.
  std::chrono::milliseconds sweepInterval() const {
    auto shortest = std::min({options_.idleTimeout, options_.readTimeout, options_.writeTimeout});
    if (options_.firstRequestTimeout.count() > 0) shortest = std::min(shortest, options_.firstRequestTimeout);
    if (options_.refusalDelay.count() > 0) shortest = std::min(shortest, options_.refusalDelay);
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
      releaseHeld(now);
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

  // Every connection served holds a descriptor: beyond the descriptor limit
  // accepts would fail and new clients would wait unanswered. A refused one
  // holds its descriptor only while it is refused.
  void sizeToDescriptorLimit() {
    const std::size_t limit = openFileLimit();
    std::size_t usable = std::numeric_limits<std::size_t>::max();
    if (limit != 0) usable = limit > 2 * reservedDescriptors ? limit - reservedDescriptors : limit / 2;
    servingLimit_ = std::min(options_.maxConnections, usable);
  }

  // `decidedAgain`: the connection already waited once for the replies being
  // sent to end (see closeIdleConnectionFor).
  void adopt(Descriptor accepted, const asio::ip::address& peer, bool decidedAgain = false) {
    auto found = perAddress_.find(peer);
    const std::size_t fromPeer = found == perAddress_.end() ? 0 : found->second;
    if (options_.maxConnectionsPerAddress > 0 && fromPeer >= options_.maxConnectionsPerAddress) {
      refuseLater(std::move(accepted));
      return;
    }
    if (sessions_.size() >= servingLimit_) {
      const Room room = closeIdleConnectionFor(fromPeer);
      if (room == Room::onceRepliesEnd && !decidedAgain) {
        // Decided again after the handlers already queued, among them the
        // ends of replies that went out in this turn.
        auto waiting = std::make_shared<Descriptor>(std::move(accepted));
        asio::post(ioContext_, [this, waiting, peer] {
          if (!stopping_) adopt(std::move(*waiting), peer, true);
        });
        return;
      }
      if (room != Room::made) {
        refuse(accepted.get());
        return;
      }
    }
    // Held connections give way to served ones: together they keep within
    // the descriptors the connections may use.
    if (sessions_.size() + held_.size() >= servingLimit_ && !held_.empty()) {
      refuse(held_.front().socket.get());
      held_.pop_front();
    }
    tcp::socket socket(ioContext_);
    error_code error;
    socket.assign(peer.is_v6() ? tcp::v6() : tcp::v4(), accepted.get(), error);
    if (error) return;
    accepted.release();
    if (found == perAddress_.end()) found = perAddress_.emplace(peer, 0).first;
    ++found->second;
    auto session = std::make_shared<HttpSession>(std::move(socket), *this);
    sessions_.emplace(session.get(), SessionEntry{session, found});
    session->start();
  }

  // Whether closeIdleConnectionFor made room: `onceRepliesEnd` when none of
  // the connections that could give way is idle but one is sending a reply.
  // A reply that went out whole in this turn of the I/O thread is seen to
  // end only after the turn, so when a burst of clients is taken in one
  // turn, a greedy client's kept-alive connections that wait for nothing
  // would still look busy to a newcomer taken after them.
  enum class Room { made, none, onceRepliesEnd };

  // Makes room for a new connection from a client that holds `fromPeer`:
  // closes the connection idle longest among those of the client holding the
  // most, if that client holds at least two more. Kept-alive connections that
  // wait for nothing give way to a new client, while a client as greedy as
  // the others cannot push them out.
  Room closeIdleConnectionFor(std::size_t fromPeer) {
    // Clients that come straight back when refused ask this again and
    // again: a look at the clients is cheaper than one at every connection.
    const bool anyGreedier = std::any_of(perAddress_.begin(), perAddress_.end(),
                                         [&](const auto& peer) { return peer.second >= fromPeer + 2; });
    if (!anyGreedier) return Room::none;
    HttpSession* victim = nullptr;
    std::size_t victimPeer = 0;
    bool replying = false;
    for (const auto& [key, entry] : sessions_) {
      const std::size_t held = entry.peer->second;
      if (held < fromPeer + 2) continue;
      if (!entry.session->isIdle()) {
        replying = replying || entry.session->isWriting();
        continue;
      }
      if (held < victimPeer) continue;
      if (victim == nullptr || held > victimPeer || entry.session->idleSince() < victim->idleSince()) {
        victim = entry.session.get();
        victimPeer = held;
      }
    }
    if (victim == nullptr) return replying ? Room::onceRepliesEnd : Room::none;
    victim->forceClose();
    return Room::made;
  }

  // A connection over its address's share: answered 503 once
  // options.refusalDelay has passed. A refused client that comes straight
  // back would otherwise wait in the listening queue again at once, and so
  // many of them fill it that another client's connection waits behind all
  // of their refusals, or is dropped and tried again only a second later.
  // Held without being read, as far as the descriptors the connections may
  // use allow; else answered at once.
  void refuseLater(Descriptor accepted) {
    if (options_.refusalDelay.count() <= 0 || sessions_.size() + held_.size() >= servingLimit_) {
      refuse(accepted.get());
      return;
    }
    held_.push_back(Held{std::move(accepted), std::chrono::steady_clock::now() + options_.refusalDelay});
  }

  // Answers the held connections whose time has come (all of them when
  // `until` is max) and closes them.
  void releaseHeld(std::chrono::steady_clock::time_point until) {
    while (!held_.empty() && held_.front().until <= until) {
      refuse(held_.front().socket.get());
      held_.pop_front();
    }
  }

  // Answers 503; the caller closes at once: a refused client that comes
  // straight back must cost little, and must not hold a descriptor meanwhile.
  static void refuse(int socket) {
    // Reads what the client already sent, so closing sends no reset that
    // could overtake the reply.
    std::array<char, 4096> request;
    ::recv(socket, request.data(), request.size(), MSG_DONTWAIT);
    ::send(socket, refusalReply.data(), refusalReply.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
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
    releaseHeld(std::chrono::steady_clock::time_point::max());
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

  // A connection over its address's share, waiting for its refusal.
  struct Held {
    Descriptor socket;
    std::chrono::steady_clock::time_point until;
  };

  // I/O thread only.
  std::unordered_map<HttpSession*, SessionEntry> sessions_;  // the connections served
  std::deque<Held> held_;  // in the order they came, so in the order they are due
  PeerCounts perAddress_;
  std::size_t servingLimit_ = 0;  // options.maxConnections, or fewer for the descriptor limit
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
