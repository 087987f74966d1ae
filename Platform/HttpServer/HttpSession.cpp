#include "Platform/HttpServer/HttpSession.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>

#include <boost/asio/buffer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/http/status.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>

#include "Platform/HttpServer/HttpRequest.h"
#include "Platform/HttpServer/HttpResponder.h"
#include "Platform/HttpServer/HttpRouter.h"
#include "Platform/HttpServer/HttpServerOptions.h"
#include "Platform/HttpServer/QueryString.h"
#include "Platform/HttpServer/ResponderSink.h"
#include "Platform/HttpServer/SessionHost.h"

namespace platform::http {

namespace beast = boost::beast;
namespace bhttp = boost::beast::http;
using boost::system::error_code;

namespace {

// How long a closing connection keeps reading what the client still sends.
constexpr std::chrono::milliseconds lingerTime{2'000};
// The most one read of a body takes from the socket.
constexpr std::uint64_t bodyReadSize = 64 * 1024;

// Where closing connections drop what their clients still send: one for all
// the connections of an I/O thread, which perform their reads, rather than
// 4 KiB held by each of thousands of connections.
thread_local std::array<char, 4096> discardBuffer;

bool sameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

bool isFramingHeader(std::string_view name) {
  return sameName(name, "Content-Length") || sameName(name, "Connection") || sameName(name, "Transfer-Encoding");
}

// A header name or value with CR, LF or NUL would split the reply.
bool isSafeHeaderText(std::string_view text) {
  return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

// The one transfer coding this server reads is "chunked", alone and in one
// field. Any other (a list such as "chunked, identity", an unknown name)
// leaves the body's end unknown: read as no body, the rest of it would be
// taken for the next request.
bool hasUnreadableTransferCoding(const bhttp::request_parser<bhttp::string_body>::value_type& message) {
  std::size_t fields = 0;
  bool chunked = true;
  for (const auto& field : message) {
    if (field.name() != bhttp::field::transfer_encoding) continue;
    ++fields;
    const auto value = field.value();
    chunked = chunked && sameName(std::string_view(value.data(), value.size()), "chunked");
  }
  return fields > 1 || !chunked;
}

bool isParseError(const error_code& error) {
  return error.category() == bhttp::make_error_code(bhttp::error::bad_method).category() &&
         error != bhttp::error::end_of_stream && error != bhttp::error::partial_message;
}

}  // namespace

HttpSession::HttpSession(boost::asio::ip::tcp::socket socket, SessionHost& host)
    : socket_(std::move(socket)), host_(host) {
  error_code ignored;
  socket_.set_option(boost::asio::ip::tcp::no_delay(true), ignored);
  // Reads that find nothing return at once (readAvailable).
  socket_.non_blocking(true, ignored);
  const auto firstRequestTimeout = host_.options().firstRequestTimeout;
  if (firstRequestTimeout.count() > 0) firstRequestDeadline_ = std::chrono::steady_clock::now() + firstRequestTimeout;
}

void HttpSession::start() { readNext(); }

void HttpSession::onServerStopping() {
  if (state_ == State::idle) {
    finish();
  } else {
    closeAfterReply_ = true;
  }
}

void HttpSession::forceClose() { finish(); }

void HttpSession::completeDeferred(std::uint64_t requestSerial, HttpResponse response) {
  if (state_ != State::handling || requestSerial != requestSerial_) return;
  reply(std::move(response));
}

void HttpSession::checkDeadline(std::chrono::steady_clock::time_point now) {
  if (state_ != State::closed && now >= deadline_) finish();
}

void HttpSession::expiresAfter(std::chrono::milliseconds timeout) {
  deadline_ = std::min(std::chrono::steady_clock::now() + timeout, firstRequestDeadline_);
}

void HttpSession::readNext() {
  if (closeAfterReply_ || host_.stopping()) {
    lingerAndClose(lingerTime);
    return;
  }
  const HttpServerOptions& options = host_.options();
  parser_.emplace();
  parser_->header_limit(static_cast<std::uint32_t>(
      std::min<std::size_t>(options.maxHeaderBytes, std::numeric_limits<std::uint32_t>::max())));
  // The server's own bound until the route is known; the route's follows.
  parser_->body_limit(static_cast<std::uint64_t>(options.maxBodyBytes));
  if (buffer_.size() > 0) {
    readRequest();
    return;
  }
  state_ = State::idle;
  idleSince_ = std::chrono::steady_clock::now();
  deadline_ = std::min(idleSince_ + options.idleTimeout, firstRequestDeadline_);
  // The first request of a new connection is read at once: it usually came
  // with the connection. A later one waits until the reactor reports it, as
  // every other connection's does: read at once, a client that always has its
  // next request ready would be served again and again within one turn of
  // the I/O thread, and what only the reactor reports (new connections, the
  // sweep's timer) would wait behind thousands of such requests.
  if (requestSerial_ == 0) {
    readAvailable();
  } else {
    waitForRequest();
  }
}

void HttpSession::waitForRequest() {
  socket_.async_wait(boost::asio::ip::tcp::socket::wait_read, [self = shared_from_this()](const error_code& error) {
    if (error || self->state_ != State::idle) {
      self->finish();
      return;
    }
    self->readAvailable();
  });
}

void HttpSession::readAvailable() {
  error_code error;
  const std::size_t bytes = socket_.read_some(buffer_.prepare(1024), error);
  if (error == boost::asio::error::would_block || error == boost::asio::error::try_again) {
    waitForRequest();
    return;
  }
  onFirstBytes(error, bytes);
}

void HttpSession::onFirstBytes(const error_code& error, std::size_t bytes) {
  if (error || state_ != State::idle) {
    finish();
    return;
  }
  buffer_.commit(bytes);
  readRequest();
}

void HttpSession::readRequest() {
  state_ = State::reading;
  expiresAfter(host_.options().readTimeout);
  // Usually the whole header block came in one read: parse it without
  // another asynchronous operation. Not eager: parsing stops after the
  // header block, so nothing of the body is taken before it is allowed.
  {
    error_code error;
    parser_->eager(false);
    std::size_t used = parser_->put(buffer_.data(), error);
    buffer_.consume(used);
    if (!error && parser_->is_header_done()) {
      onHeader();
      return;
    }
    if (error && error != bhttp::error::need_more) {
      onRead(error);
      return;
    }
  }
  bhttp::async_read_header(socket_, buffer_, *parser_, [self = shared_from_this()](const error_code& error, std::size_t) {
    if (self->state_ == State::closed) return;
    if (error) {
      self->onRead(error);
    } else {
      self->onHeader();
    }
  });
}

void HttpSession::onHeader() {
  const auto& message = parser_->get();
  if (hasUnreadableTransferCoding(message)) {
    closeAfterReply_ = true;
    beginReply();
    replyText(400, "Bad Request");
    return;
  }
  const HttpRouter& router = host_.router();
  const std::string_view target(message.target().data(), message.target().size());
  const std::string_view method(message.method_string().data(), message.method_string().size());
  const std::string_view path = target.substr(0, target.find('?'));
  route_ = router.find(method, path);
  const bool hasOrigin = message.find(bhttp::field::origin) != message.end();
  allowOrigin_.reset();
  if (route_ != nullptr && route_->snapshot && parser_->is_done()) {
    if (hasOrigin) allowOrigin_ = route_->options.allowOrigin;
    serveSnapshot();
    return;
  }

  request_.method.assign(method);
  request_.target.assign(target);
  request_.path.assign(path);
  request_.query.assign(path.size() < target.size() ? target.substr(path.size() + 1) : std::string_view());
  request_.queryItems = parseQuery(request_.query);
  request_.headers.clear();
  for (const auto& field : message) request_.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
  request_.body.clear();

  std::uint64_t bodyLimit = 0;
  if (hasOrigin && method == "OPTIONS" && router.preflight()) {
    route_ = nullptr;  // the preflight answer, which takes no body
  } else if (route_ == nullptr) {
    refuse(HttpResponse{404, {{"Content-Type", "text/plain; charset=utf-8"}}, "Not Found"});
    return;
  } else {
    if (hasOrigin) allowOrigin_ = route_->options.allowOrigin;
    if (route_->options.admit) {
      std::optional<HttpResponse> refusal;
      try {
        refusal = route_->options.admit(request_);
      } catch (...) {
        refusal = HttpResponse{500, {{"Content-Type", "text/plain; charset=utf-8"}}, "Internal Server Error"};
      }
      if (refusal) {
        refuse(std::move(*refusal));
        return;
      }
    }
    bodyLimit = std::min<std::uint64_t>(route_->options.maxBodyBytes, host_.options().maxBodyBytes);
  }
  // A route that takes no body refuses any announced, whatever its framing:
  // a chunked one is never read, not even its first chunk's size line.
  const auto announced = parser_->content_length();
  if ((announced && *announced > bodyLimit) || (bodyLimit == 0 && parser_->chunked())) {
    refuse(HttpResponse{413, {{"Content-Type", "text/plain; charset=utf-8"}}, "Payload Too Large"});
    return;
  }
  parser_->body_limit(bodyLimit);
  if (parser_->is_done()) {
    handleRequest();
    return;
  }
  bodyLimit_ = bodyLimit;
  bodyRead_ = 0;
  parser_->eager(true);
  readBody();
}

void HttpSession::readBody() {
  if (buffer_.size() > 0) {
    error_code error;
    const std::size_t used = parser_->put(buffer_.data(), error);
    buffer_.consume(used);
    bodyRead_ += used;
    if (!error && parser_->is_done()) {
      handleRequest();
      return;
    }
    if (error && error != bhttp::error::need_more) {
      onRead(error);
      return;
    }
  }
  // The route's limit bounds every byte after the header block, not only the
  // body's data: chunk sizes, extensions and trailers too, which the parser
  // takes only whole and so leaves buffered meanwhile.
  const std::uint64_t taken = bodyRead_ + buffer_.size();
  if (taken >= bodyLimit_) {
    onRead(bhttp::error::body_limit);
    return;
  }
  const auto room = static_cast<std::size_t>(std::min<std::uint64_t>(bodyLimit_ - taken, bodyReadSize));
  socket_.async_read_some(buffer_.prepare(room), [self = shared_from_this()](const error_code& error, std::size_t bytes) {
    if (self->state_ == State::closed) return;
    if (error) {
      self->onRead(error);
      return;
    }
    self->buffer_.commit(bytes);
    self->readBody();
  });
}

void HttpSession::onRead(const error_code& error) {
  if (state_ == State::closed) return;
  if (!error) {
    handleRequest();
    return;
  }
  // A reply to a request that could not be read closes the connection.
  version_ = 11;
  requestKeepAlive_ = false;
  headRequest_ = false;
  allowOrigin_.reset();
  closeAfterReply_ = true;
  state_ = State::handling;
  if (error == bhttp::error::header_limit || error == bhttp::error::body_limit ||
      error == bhttp::error::buffer_overflow) {
    replyText(413, "Payload Too Large");
  } else if (isParseError(error)) {
    replyText(400, "Bad Request");
  } else {
    finish();  // the client left, timed out, or the server closed the connection
  }
}

void HttpSession::refuse(HttpResponse response) {
  if (!parser_->is_done()) closeAfterReply_ = true;
  beginReply();
  reply(std::move(response));
}

void HttpSession::beginReply() {
  deadline_ = std::chrono::steady_clock::time_point::max();
  firstRequestDeadline_ = std::chrono::steady_clock::time_point::max();
  const auto& message = parser_->get();
  version_ = message.version();
  requestKeepAlive_ = message.keep_alive();
  headRequest_ = message.method() == bhttp::verb::head;
  state_ = State::handling;
  ++requestSerial_;
}

void HttpSession::serveSnapshot() {
  beginReply();
  parser_.reset();
  std::shared_ptr<const HttpResponse> current = route_->snapshot->load();
  if (!current) {
    reply(route_->whenEmpty);
    return;
  }
  snapshot_ = std::move(current);
  send(*snapshot_, snapshot_->body);
}

void HttpSession::handleRequest() {
  if (route_ != nullptr && route_->snapshot) {
    serveSnapshot();
    return;
  }
  beginReply();
  request_.body = std::move(parser_->get().body());
  parser_.reset();

  if (route_ == nullptr) {
    reply(*host_.router().preflight());
    return;
  }
  if (route_->handler) {
    HttpResponse response;
    try {
      response = route_->handler(request_);
    } catch (...) {
      response = HttpResponse{500, {{"Content-Type", "text/plain; charset=utf-8"}}, "Internal Server Error"};
    }
    reply(std::move(response));
    return;
  }
  auto sink = std::make_shared<ResponderSink>(weak_from_this(), requestSerial_, host_.ioHandle());
  try {
    route_->deferredHandler(request_, HttpResponder(sink));
  } catch (...) {
    sink->deliver(HttpResponse{500, {{"Content-Type", "text/plain; charset=utf-8"}}, "Internal Server Error"});
  }
  // A handler that kept no copy of its responder gets its 500 from the sink.
}

void HttpSession::replyText(unsigned status, std::string_view text) {
  reply(HttpResponse{status, {{"Content-Type", "text/plain; charset=utf-8"}}, std::string(text)});
}

void HttpSession::reply(HttpResponse response) {
  if (response.status < 100 || response.status > 999) {
    response = HttpResponse{500, {{"Content-Type", "text/plain; charset=utf-8"}}, "Internal Server Error"};
  }
  body_ = std::move(response.body);
  send(response, body_);
}

void HttpSession::send(const HttpResponse& response, std::string_view body) {
  unsigned status = response.status;
  if (status < 100 || status > 999) {
    snapshot_.reset();
    reply(HttpResponse{500, {{"Content-Type", "text/plain; charset=utf-8"}}, "Internal Server Error"});
    return;
  }
  head_.clear();
  head_ += "HTTP/";
  head_ += static_cast<char>('0' + version_ / 10 % 10);
  head_ += '.';
  head_ += static_cast<char>('0' + version_ % 10);
  head_ += ' ';
  head_ += std::to_string(status);
  head_ += ' ';
  auto reason = bhttp::obsolete_reason(static_cast<bhttp::status>(status));
  head_.append(reason.data(), reason.size());
  head_ += "\r\n";
  auto field = [this](std::string_view name, std::string_view value) {
    head_.append(name);
    head_ += ": ";
    head_.append(value);
    head_ += "\r\n";
  };
  for (const auto& [name, value] : response.headers) {
    if (name.empty() || isFramingHeader(name) || !isSafeHeaderText(name) || !isSafeHeaderText(value)) continue;
    if (allowOrigin_ && sameName(name, "Access-Control-Allow-Origin")) continue;
    field(name, value);
  }
  if (allowOrigin_) field("Access-Control-Allow-Origin", *allowOrigin_);
  bool bodyless = status < 200 || status == 204 || status == 304;
  if (!bodyless) field("Content-Length", std::to_string(body.size()));
  if (bodyless || headRequest_) body = {};
  bool keepAlive = requestKeepAlive_ && !closeAfterReply_ && !host_.stopping();
  if (version_ == 10 && keepAlive) field("Connection", "keep-alive");
  if (version_ != 10 && !keepAlive) field("Connection", "close");
  head_ += "\r\n";

  state_ = State::writing;
  expiresAfter(host_.options().writeTimeout);
  std::array<boost::asio::const_buffer, 2> buffers{boost::asio::buffer(head_), boost::asio::buffer(body.data(), body.size())};
  boost::asio::async_write(socket_, buffers, [self = shared_from_this(), keepAlive](const error_code& error, std::size_t) {
    self->onWritten(error, keepAlive);
  });
}

void HttpSession::onWritten(const error_code& error, bool keepAlive) {
  snapshot_.reset();
  if (state_ == State::closed) return;
  if (error) {
    finish();
  } else if (!keepAlive) {
    lingerAndClose(lingerTime);
  } else {
    readNext();
  }
}

void HttpSession::lingerAndClose(std::chrono::milliseconds linger) {
  state_ = State::closing;
  error_code ignored;
  socket_.shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
  firstRequestDeadline_ = std::chrono::steady_clock::time_point::max();
  idleSince_ = std::chrono::steady_clock::now();
  deadline_ = idleSince_ + linger;
  discardInput();
}

void HttpSession::discardInput() {
  socket_.async_read_some(boost::asio::buffer(discardBuffer), [self = shared_from_this()](const error_code& error, std::size_t) {
    if (error || self->state_ == State::closed) {
      self->finish();
    } else {
      self->discardInput();
    }
  });
}

void HttpSession::finish() {
  if (state_ == State::closed) return;
  state_ = State::closed;
  error_code ignored;
  socket_.close(ignored);
  host_.sessionEnded(this);
}

}  // namespace platform::http
