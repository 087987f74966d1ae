#pragma once
// Internal: one accepted connection, served on the I/O thread from accept to
// close: HTTP/1.1 keep-alive, one request at a time, each answered by its
// route (at once or through an HttpResponder) before the next is read.
//
// Time-outs: idleTimeout while no request has begun, readTimeout from a
// request's first byte to its end, writeTimeout per reply. Limits: a header
// or body over its limit is answered 413, unreadable input 400; both close
// the connection. Closing after a reply shuts the sending side and reads
// what the client still sends for a short while, so the client sees the
// reply rather than a reset.
//
// Ownership: the SessionHost keeps a strong reference until sessionEnded;
// pending operations keep one too. Responders hold only weak references.
// Thread: every member runs on the I/O thread.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include "Platform/HttpServer/HttpResponse.h"

namespace platform::http {

class SessionHost;

class HttpSession : public std::enable_shared_from_this<HttpSession> {
 public:
  HttpSession(boost::asio::ip::tcp::socket socket, SessionHost& host);

  // Serves requests until the client leaves, a time-out, an error or a stop.
  void start();
  // Answers 503 without reading a request, then closes (over the limit).
  void reject();
  // A graceful stop began: an idle connection closes now, a busy one after
  // its reply.
  void onServerStopping();
  // Closes now, whatever is in progress.
  void forceClose();
  // The reply of a deferred route; ignored unless it is for the request now
  // waiting on this connection.
  void completeDeferred(std::uint64_t requestSerial, HttpResponse response);

 private:
  enum class State { idle, reading, handling, writing, closing, closed };

  void readNext();
  void onFirstBytes(const boost::system::error_code& error, std::size_t bytes);
  void readRequest();
  void onRead(const boost::system::error_code& error);
  void handleRequest();
  void replyText(unsigned status, std::string_view text);
  void reply(HttpResponse response);
  void onWritten(const boost::system::error_code& error, bool keepAlive);
  void lingerAndClose();
  void discardInput();
  void finish();

  boost::beast::tcp_stream stream_;
  boost::beast::flat_buffer buffer_;
  std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> parser_;
  boost::beast::http::response<boost::beast::http::string_body> response_;
  std::array<char, 4096> discardBuffer_{};
  SessionHost& host_;

  State state_ = State::idle;
  bool closeAfterReply_ = false;
  // About the request being answered.
  std::uint64_t requestSerial_ = 0;
  unsigned version_ = 11;
  bool requestKeepAlive_ = false;
  bool headRequest_ = false;
  std::optional<std::string> allowOrigin_;
};

}  // namespace platform::http
