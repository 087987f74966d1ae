#include "Platform/HttpServer/HttpSession.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include <boost/asio/buffer.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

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

bool isParseError(const error_code& error) {
  return error.category() == bhttp::make_error_code(bhttp::error::bad_method).category() &&
         error != bhttp::error::end_of_stream && error != bhttp::error::partial_message;
}

}  // namespace

HttpSession::HttpSession(boost::asio::ip::tcp::socket socket, SessionHost& host)
    : stream_(std::move(socket)), host_(host) {
  error_code ignored;
  stream_.socket().set_option(boost::asio::ip::tcp::no_delay(true), ignored);
}

void HttpSession::start() { readNext(); }

void HttpSession::reject() {
  closeAfterReply_ = true;
  state_ = State::handling;
  replyText(503, "Too many connections");
}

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

void HttpSession::readNext() {
  if (closeAfterReply_ || host_.stopping()) {
    lingerAndClose();
    return;
  }
  const HttpServerOptions& options = host_.options();
  parser_.emplace();
  parser_->header_limit(static_cast<std::uint32_t>(
      std::min<std::size_t>(options.maxHeaderBytes, std::numeric_limits<std::uint32_t>::max())));
  parser_->body_limit(static_cast<std::uint64_t>(options.maxBodyBytes));
  if (buffer_.size() > 0) {
    readRequest();
    return;
  }
  state_ = State::idle;
  stream_.expires_after(options.idleTimeout);
  stream_.async_read_some(buffer_.prepare(1024), [self = shared_from_this()](const error_code& error, std::size_t bytes) {
    self->onFirstBytes(error, bytes);
  });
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
  stream_.expires_after(host_.options().readTimeout);
  bhttp::async_read(stream_, buffer_, *parser_, [self = shared_from_this()](const error_code& error, std::size_t) {
    self->onRead(error);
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

void HttpSession::handleRequest() {
  auto& message = parser_->get();
  HttpRequest request;
  request.method = std::string(message.method_string());
  request.target = std::string(message.target());
  std::size_t question = request.target.find('?');
  request.path = request.target.substr(0, question);
  if (question != std::string::npos) request.query = request.target.substr(question + 1);
  request.queryItems = parseQuery(request.query);
  bool hasOrigin = false;
  for (const auto& field : message) {
    request.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
    if (field.name() == bhttp::field::origin) hasOrigin = true;
  }
  request.body = std::move(message.body());
  version_ = message.version();
  requestKeepAlive_ = message.keep_alive();
  headRequest_ = message.method() == bhttp::verb::head;
  parser_.reset();

  allowOrigin_.reset();
  state_ = State::handling;
  ++requestSerial_;

  const HttpRouter& router = host_.router();
  if (hasOrigin && request.method == "OPTIONS" && router.preflight()) {
    reply(*router.preflight());
    return;
  }
  const HttpRouter::Route* route = router.find(request.method, request.path);
  if (route == nullptr) {
    replyText(404, "Not Found");
    return;
  }
  if (hasOrigin) allowOrigin_ = route->options.allowOrigin;

  if (route->handler) {
    HttpResponse response;
    try {
      response = route->handler(request);
    } catch (...) {
      response = HttpResponse{500, {{"Content-Type", "text/plain; charset=utf-8"}}, "Internal Server Error"};
    }
    reply(std::move(response));
    return;
  }
  auto sink = std::make_shared<ResponderSink>(weak_from_this(), requestSerial_, host_.ioHandle());
  try {
    route->deferredHandler(request, HttpResponder(sink));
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
  response_ = {};
  response_.version(version_);
  response_.result(response.status);
  for (auto& [name, value] : response.headers) {
    if (name.empty() || isFramingHeader(name) || !isSafeHeaderText(name) || !isSafeHeaderText(value)) continue;
    response_.insert(name, value);
  }
  if (allowOrigin_) response_.set(bhttp::field::access_control_allow_origin, *allowOrigin_);
  unsigned status = response.status;
  bool bodyless = status < 200 || status == 204 || status == 304;
  if (!bodyless) {
    response_.content_length(response.body.size());
    if (!headRequest_) response_.body() = std::move(response.body);
  }
  bool keepAlive = requestKeepAlive_ && !closeAfterReply_ && !host_.stopping();
  response_.keep_alive(keepAlive);

  state_ = State::writing;
  stream_.expires_after(host_.options().writeTimeout);
  bhttp::async_write(stream_, response_, [self = shared_from_this(), keepAlive](const error_code& error, std::size_t) {
    self->onWritten(error, keepAlive);
  });
}

void HttpSession::onWritten(const error_code& error, bool keepAlive) {
  if (state_ == State::closed) return;
  if (error) {
    finish();
  } else if (!keepAlive) {
    lingerAndClose();
  } else {
    readNext();
  }
}

void HttpSession::lingerAndClose() {
  state_ = State::closing;
  error_code ignored;
  stream_.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
  stream_.expires_after(lingerTime);
  discardInput();
}

void HttpSession::discardInput() {
  stream_.async_read_some(boost::asio::buffer(discardBuffer_), [self = shared_from_this()](const error_code& error, std::size_t) {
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
  stream_.close();
  host_.sessionEnded(this);
}

}  // namespace platform::http
