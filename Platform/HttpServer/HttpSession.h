#pragma once
// Internal: one accepted connection, served on the I/O thread from accept to
// close: HTTP/1.1 keep-alive, one request at a time, each answered by its
// route (at once or through an HttpResponder) before the next is read.
//
// Time-outs: idleTimeout while no request has begun, readTimeout from a
// request's first byte to its end, writeTimeout per reply; until the first
// request has been read, also firstRequestTimeout from the accept. Each connection
// has one deadline for whichever applies; the server's periodic sweep
// (checkDeadline) closes connections past theirs, so no timer is armed per
// read or write. Limits: a header
// or body over its limit is answered 413, unreadable input 400; both close
// the connection. The route, its admission check and its body limit are
// settled once the header block is in, before any body is read: a route
// that takes none refuses one announced by either framing, and a route's body
// limit bounds everything read after the header block (chunk framing,
// extensions and trailers included). A transfer coding other than "chunked"
// alone is unreadable input. Closing after a reply shuts the sending side and reads
// what the client still sends for a short while, so the client sees the
// reply rather than a reset.
//
// Ownership: the SessionHost keeps a strong reference until sessionEnded;
// pending operations keep one too. Responders hold only weak references.
// Thread: every member runs on the I/O thread.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include "Platform/HttpServer/HttpRequest.h"
#include "Platform/HttpServer/HttpResponse.h"
#include "Platform/HttpServer/HttpRouter.h"

namespace platform::http {

class SessionHost;

class HttpSession : public std::enable_shared_from_this<HttpSession> {
 public:
  HttpSession(boost::asio::ip::tcp::socket socket, SessionHost& host);

  // Serves requests until the client leaves, a time-out, an error or a stop.
  void start();
  // A graceful stop began: an idle connection closes now, a busy one after
  // its reply.
  void onServerStopping();
  // Closes now, whatever is in progress.
  void forceClose();
  // The reply of a deferred route; ignored unless it is for the request now
  // waiting on this connection.
  void completeDeferred(std::uint64_t requestSerial, HttpResponse response);
  // Closes the connection if its deadline has passed.
  void checkDeadline(std::chrono::steady_clock::time_point now);
  // Whether the connection only waits: for a request to begin (kept alive
  // after a reply, or not yet sent its first), or to close after its last
  // reply; and since when.
  bool isIdle() const { return state_ == State::idle || state_ == State::closing; }
  std::chrono::steady_clock::time_point idleSince() const { return idleSince_; }
  // Whether a reply is being sent. One that went out whole is seen to have
  // ended only once the I/O thread has finished its current handler.
  bool isWriting() const { return state_ == State::writing; }

 private:
  enum class State { idle, reading, handling, writing, closing, closed };

  void readNext();
  // Waits until the reactor reports the next request's first bytes.
  void waitForRequest();
  // Reads what has arrived, or waits when nothing has.
  void readAvailable();
  void onFirstBytes(const boost::system::error_code& error, std::size_t bytes);
  void readRequest();
  // The header block is in: finds the route, admits the request or refuses
  // it, and reads the body the route takes.
  void onHeader();
  // Reads the body, taking at most bodyLimit_ bytes after the header block.
  void readBody();
  void onRead(const boost::system::error_code& error);
  // Answers a request before its body was read; a body still to come closes
  // the connection after the reply.
  void refuse(HttpResponse response);
  // Keeps what the reply needs of the request being answered.
  void beginReply();
  void handleRequest();
  void serveSnapshot();
  void replyText(unsigned status, std::string_view text);
  void reply(HttpResponse response);
  // Sends status and headers of `response` with `body` (which outlives the write).
  void send(const HttpResponse& response, std::string_view body);
  void expiresAfter(std::chrono::milliseconds timeout);
  void onWritten(const boost::system::error_code& error, bool keepAlive);
  void lingerAndClose(std::chrono::milliseconds linger);
  void discardInput();
  void finish();

  boost::asio::ip::tcp::socket socket_;
  boost::beast::flat_buffer buffer_;
  std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> parser_;
  // The request being read, once its header block is in: its route (null
  // for a cross-origin preflight), and its head for routes that are not
  // snapshots (the body joins it when read). Reused across requests.
  const HttpRouter::Route* route_ = nullptr;
  HttpRequest request_;
  // The reply being written: its header block, and its body either here or
  // in a stored snapshot held until the write ends. Reused across requests.
  std::string head_;
  std::string body_;
  std::shared_ptr<const HttpResponse> snapshot_;
  std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::time_point::max();
  std::chrono::steady_clock::time_point idleSince_;
  // Until a first request has been read: when it must have been.
  std::chrono::steady_clock::time_point firstRequestDeadline_ = std::chrono::steady_clock::time_point::max();
  SessionHost& host_;

  State state_ = State::idle;
  bool closeAfterReply_ = false;
  // While a body is read: the route's limit on what follows the header
  // block, and how much of it the parser has taken.
  std::uint64_t bodyLimit_ = 0;
  std::uint64_t bodyRead_ = 0;
  // About the request being answered.
  std::uint64_t requestSerial_ = 0;
  unsigned version_ = 11;
  bool requestKeepAlive_ = false;
  bool headRequest_ = false;
  std::optional<std::string> allowOrigin_;
};

}  // namespace platform::http
