/*
 * Turns asynchronous socket operations into blocking calls. An operation sets the stream's
 * time-out, starts with a handler that stores its error in a local variable, runs the context
 * until nothing is pending, and then throws if an error was stored. The context, stream and read
 * buffer live as long as the connection, so requests can follow one another on it. One operation
 * runs at a time, and a client is meant for one thread.
 */
#include "support/TestClient.h"

#include <algorithm>
#include <functional>
#include <cctype>
#include <stdexcept>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace bhttp = boost::beast::http;
using boost::system::error_code;

std::optional<std::string> TestReply::header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    // Comparing both ranges by their ends also compares the lengths, so "Content" does not match
    // "Content-Type". The characters are taken as unsigned because tolower is undefined for
    // negative values.
    if (std::equal(key.begin(), key.end(), name.begin(), name.end(),
                   [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); })) {
      return value;
    }
  }
  return std::nullopt;
}

// The stream works on the context, so the context is declared first and destroyed last.
struct TestClient::State {
  asio::io_context context{1};
  beast::tcp_stream stream{context};
  // Reading may take in more bytes than one reply needs. They stay here for the next reply, so the
  // buffer must not be replaced between reads.
  beast::flat_buffer buffer;
  std::chrono::milliseconds timeout;

  // Runs the pending operation to its end; the stream's own time-out closes it
  // when the server does not answer.
  void runToEnd() {
    // A context that ran out of work counts as stopped, and run() would return at once without
    // this.
    context.restart();
    context.run();
  }
};

TestClient::TestClient(std::uint16_t port, std::chrono::milliseconds timeout, const std::string& address,
                       const std::string& source)
    : state_(std::make_unique<State>()) {
  state_->timeout = timeout;
  error_code result;
  if (!source.empty()) {
    // Port 0 leaves the choice of the local port to the system. The socket is opened by hand
    // because only an open socket can be bound before it connects.
    const asio::ip::tcp::endpoint from(asio::ip::make_address(source), 0);
    auto& socket = state_->stream.socket();
    socket.open(from.protocol(), result);
    if (!result) socket.bind(from, result);
    if (result) throw std::runtime_error("bind to " + source + ": " + result.message());
  }
  state_->stream.expires_after(timeout);
  // The handler may refer to the local result because runToEnd returns after the handler has run.
  // The other operations rely on the same order.
  state_->stream.async_connect(asio::ip::tcp::endpoint(asio::ip::make_address(address), port),
                               [&](const error_code& error) { result = error; });
  state_->runToEnd();
  if (result) throw std::runtime_error("connect to port " + std::to_string(port) + ": " + result.message());
}

TestClient::~TestClient() = default;

TestReply TestClient::request(std::string_view method, std::string_view target,
                              std::vector<std::pair<std::string, std::string>> headers, std::string body,
                              unsigned version) {
  bhttp::request<bhttp::string_body> message;
  message.method_string(beast::string_view(method.data(), method.size()));
  message.target(beast::string_view(target.data(), target.size()));
  message.version(version);
  message.set(bhttp::field::host, "127.0.0.1");
  // insert adds a field and does not replace one of the same name, so a test can send a header
  // twice.
  for (const auto& [name, value] : headers) message.insert(beast::string_view(name), value);
  // A POST without a body still gets "Content-Length: 0"; a GET without one gets no length header.
  if (!body.empty() || method == "POST") {
    message.body() = std::move(body);
    message.prepare_payload();
  }
  error_code result;
  state_->stream.expires_after(state_->timeout);
  bhttp::async_write(state_->stream, message, [&](const error_code& error, std::size_t) { result = error; });
  state_->runToEnd();
  if (result) throw std::runtime_error("send: " + result.message());
  return readReply(method == "HEAD");
}

std::uint16_t TestClient::localPort() const { return state_->stream.socket().local_endpoint().port(); }

void TestClient::closeWithReset() {
  auto& socket = state_->stream.socket();
  error_code ignored;
  // Lingering for 0 seconds turns the close into a reset, so it has to be set before the close.
  socket.set_option(asio::socket_base::linger(true, 0), ignored);
  socket.close(ignored);
}

void TestClient::sendRaw(std::string_view bytes) {
  error_code result;
  state_->stream.expires_after(state_->timeout);
  asio::async_write(state_->stream, asio::buffer(bytes.data(), bytes.size()),
                    [&](const error_code& error, std::size_t) { result = error; });
  state_->runToEnd();
  if (result) throw std::runtime_error("send: " + result.message());
}

TestReply TestClient::readReply(bool headRequest) {
  bhttp::response_parser<bhttp::string_body> parser;
  // A reply to HEAD may announce a length that no body follows. Without this the parser would wait
  // for that body until the time-out.
  parser.skip(headRequest);
  // Raises the parser's own limit to 64 MiB; a longer body ends in a read error.
  parser.body_limit(64 * 1024 * 1024);
  error_code result;
  state_->stream.expires_after(state_->timeout);
  bhttp::async_read(state_->stream, state_->buffer, parser, [&](const error_code& error, std::size_t) { result = error; });
  state_->runToEnd();
  if (result) throw std::runtime_error("read reply: " + result.message());
  auto& message = parser.get();
  TestReply reply;
  reply.status = message.result_int();
  for (const auto& field : message) reply.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
  reply.body = std::move(message.body());
  reply.keepAlive = message.keep_alive();
  return reply;
}

bool TestClient::closedByServerWithin(std::chrono::milliseconds timeout) {
  // A plain timer that only cancels the read, so the connection stays usable
  // when the server keeps it open.
  bool closed = false;
  char scratch[4096];
  asio::steady_timer timer(state_->context);
  timer.expires_after(timeout);
  timer.async_wait([&](const error_code& error) {
    // The timer's handler also runs when the timer is cancelled, then with an error. Only a real
    // expiry may cancel the read.
    if (!error) state_->stream.socket().cancel();
  });
  // The time-out set by the previous operation would otherwise still be running and could close
  // the stream during this wait.
  state_->stream.expires_never();
  std::function<void()> readMore;
  // The function refers to itself to start the next read. It stays valid because the context has
  // finished its work before this method returns.
  readMore = [&] {
    state_->stream.async_read_some(asio::buffer(scratch), [&](const error_code& error, std::size_t) {
      if (!error) {
        readMore();
        return;
      }
      // An aborted read was stopped by the timer above, so the server kept the connection open.
      // Any other error counts as a close.
      closed = error != asio::error::operation_aborted;
      // Without this the context would keep running until the timer expired, although the answer
      // is known.
      timer.cancel();
    });
  };
  readMore();
  state_->runToEnd();
  return closed;
}

TestReply getOnce(std::uint16_t port, std::string_view target, std::vector<std::pair<std::string, std::string>> headers) {
  TestClient client(port);
  return client.request("GET", target, std::move(headers));
}
