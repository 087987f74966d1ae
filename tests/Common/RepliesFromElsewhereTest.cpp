// Every reader of a reply from elsewhere against a service that misbehaves
// or is merely unusual: a Content-Length past the reader's bound, an endless
// chunked reply, a 64 MiB deep one, one that trickles a byte a second,
// endless header lines, 65 KiB and 300 KiB of headers, bodies that inflate
// to 1 GiB (deflate, brotli), a redirect whose own body never ends, a
// well-formed answer after 5.5 s and after 20 s, a reset in the middle of a
// body, interim answers that never end. Each must end within a second of a bound being passed, of the
// network layer's error or of the answer (or at the whole transfer's
// time-out), keep the GUI thread running and the process small, and tell
// the user what happened: a well-formed answer whose bytes keep coming
// within the time-out is never a failure. A reader of the status alone takes it at the
// answer's status line whatever follows; no reader lets a reply pile up
// while its thread is busy, nor takes an interim answer for the answer.

#include <gtest/gtest.h>
#include <malloc.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Platform/System/System.h"
#include "Sayline/Attendee/ConferenceState.h"
#include "Sayline/Attendee/TranscriptState.h"
#include "Sayline/Cloud/BackgroundUploader.h"
#include "Sayline/Cloud/CloudServiceAddress.h"
#include "Sayline/Cloud/LiteGetResponseModel.h"
#include "Sayline/Cloud/ResponseModel.h"
#include "Sayline/Cloud/StreamOutbox.h"
#include "Sayline/Common/ReplyReader.h"
#include "Sayline/Common/RefreshTicker.h"
#include "Sayline/Server/BackupConnectionCheck.h"
#include "Sayline/Server/QtNoticeSender.h"
#include "Sayline/Settings/UserDefaults.h"
#include "common/EnvironmentValue.h"
#include "common/Gate.h"
#include "common/LoopbackListener.h"
#include "common/SanitizerTiming.h"
#include "common/StalledLookup.h"
#include "common/TemporaryFolder.h"

using namespace sayline;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

enum class Misbehaviour {
  AnnouncedPastBound,
  ChunkedEndless,
  Deep64MiB,
  OneBytePerSecond,
  HeaderFlood,
  Headers65KiB,
  Headers300KiB,
  DecompressionBomb,
  BrotliBomb,
  RedirectEndless,
  AnswerAfter5_5s,
  AnswerAfter20s,
  ResetMidBody,
  EndlessInterim,
};

const Misbehaviour everyMisbehaviour[] = {
    Misbehaviour::AnnouncedPastBound, Misbehaviour::ChunkedEndless,   Misbehaviour::Deep64MiB,
    Misbehaviour::OneBytePerSecond,   Misbehaviour::HeaderFlood,      Misbehaviour::Headers65KiB,
    Misbehaviour::Headers300KiB,      Misbehaviour::DecompressionBomb, Misbehaviour::BrotliBomb,
    Misbehaviour::RedirectEndless,    Misbehaviour::AnswerAfter5_5s,  Misbehaviour::AnswerAfter20s,
    Misbehaviour::ResetMidBody,      Misbehaviour::EndlessInterim,
};

const char* nameOf(Misbehaviour misbehaviour) {
  switch (misbehaviour) {
    case Misbehaviour::AnnouncedPastBound: return "Content-Length 1 GiB";
    case Misbehaviour::ChunkedEndless: return "chunked endless";
    case Misbehaviour::Deep64MiB: return "64 MiB deep";
    case Misbehaviour::OneBytePerSecond: return "1 byte/s";
    case Misbehaviour::HeaderFlood: return "endless headers";
    case Misbehaviour::Headers65KiB: return "65 KiB of headers";
    case Misbehaviour::Headers300KiB: return "300 KiB of headers";
    case Misbehaviour::DecompressionBomb: return "1 MB inflating to 1 GiB";
    case Misbehaviour::BrotliBomb: return "809 B of brotli, 1 GiB";
    case Misbehaviour::RedirectEndless: return "redirect, endless body";
    case Misbehaviour::AnswerAfter5_5s: return "answer after 5.5 s";
    case Misbehaviour::AnswerAfter20s: return "answer after 20 s";
    case Misbehaviour::ResetMidBody: return "reset mid-body";
    case Misbehaviour::EndlessInterim: return "endless 103s";
  }
  return "";
}

// Bits of a DEFLATE stream, packed from the least significant bit.
class BitWriter {
 public:
  void put(std::uint32_t value, int count) {
    pending_ |= value << filled_;
    filled_ += count;
    for (; filled_ >= 8; filled_ -= 8, pending_ >>= 8) bytes_.push_back(static_cast<char>(pending_ & 0xff));
  }
  // A Huffman code, sent from its most significant bit.
  void putCode(std::uint32_t code, int length) {
    for (int bit = length - 1; bit >= 0; --bit) put((code >> bit) & 1, 1);
  }
  std::string finish() {
    if (filled_ > 0) bytes_.push_back(static_cast<char>(pending_ & 0xff));
    return std::move(bytes_);
  }

 private:
  std::string bytes_;
  std::uint32_t pending_ = 0;
  int filled_ = 0;
};

// A zlib stream ("Content-Encoding: deflate") of about 1 MB that inflates to
// 1 GiB of zeros: one literal zero, then matches of 258 bytes at distance 1
// in one block whose codes give each match two bits.
std::string deflateBomb() {
  const std::uint64_t matches = 4161790;
  BitWriter bits;
  bits.put(1, 1);   // the last block
  bits.put(2, 2);   // with codes of its own
  bits.put(29, 5);  // 286 literal/length codes
  bits.put(0, 5);   // one distance code
  bits.put(14, 4);  // 18 code-length codes, in their order 16 17 18 0 8 7 9 6 10 5 11 4 12 3 13 2 14 1
  for (const int length : {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2}) bits.put(length, 3);
  // Code lengths, coded as 18 "0", 1 "10", 2 "11"; 18 repeats 11 to 138 zeros.
  const auto zeros = [&bits](int count) {
    bits.putCode(0, 1);
    bits.put(count - 11, 7);
  };
  bits.putCode(3, 2);  // literal 0: 2 bits
  zeros(138);
  zeros(117);          // literals 1 to 255: none
  bits.putCode(3, 2);  // 256, the block's end: 2 bits
  zeros(28);           // lengths 257 to 284: none
  bits.putCode(2, 2);  // 285, a length of 258: 1 bit
  bits.putCode(2, 2);  // distance 1: 1 bit
  // Codes: 285 "0", literal 0 "10", end "11"; distance 1 "0".
  bits.putCode(2, 2);
  for (std::uint64_t i = 0; i < matches; ++i) bits.put(0, 2);
  bits.putCode(3, 2);
  const std::uint64_t inflated = 1 + 258 * matches;
  const std::uint32_t adler = static_cast<std::uint32_t>(inflated % 65521) << 16 | 1;  // of zeros only
  std::string stream = "\x78\x01" + bits.finish();
  for (const int shift : {24, 16, 8, 0}) stream.push_back(static_cast<char>((adler >> shift) & 0xff));
  return stream;
}

// "Content-Encoding: br" of 809 bytes that decodes to 1 GiB of zeros.
std::string brotliBomb() {
  static const char bytes[] =
      "\xcf\xff\xff\x7f\x00\x24\x00\xe2\xb1\x40\x72\xef\xff\xf9\xff\xff\x0f\x80\x04\x40\x1c\x16\x80\xee\xfd\x3f\xff\xff"
      "\xff\x01\x90\x00\x88\xc3\x02\xd0\xbd\xff\xe7\xff\xff\x3f\x00\x12\x00\x71\x58\x00\xba\xf7\xff\xfc\xff\xff\x07\x40"
      "\x02\x20\x0e\x0b\x40\xf7\xfe\x9f\xff\xff\xff\x00\x48\x00\xc4\x61\x01\xe8\xde\xff\xf3\xff\xff\x1f\x00\x09\x80\x38"
      "\x2c\x00\xdd\xfb\x7f\xfe\xff\xff\x03\x20\x01\x10\x87\x05\xa0\x7b\xff\xcf\xff\xff\x7f\x00\x24\x00\xe2\xb0\x00\x74"
      "\xef\xff\xf9\xff\xff\x0f\x80\x04\x40\x1c\x16\x80\xee\xfd\x3f\xff\xff\xff\x01\x90\x00\x88\xc3\x02\xd0\xbd\xff\xe7"
      "\xff\xff\x3f\x00\x12\x00\x71\x58\x00\xba\xf7\xff\xfc\xff\xff\x07\x40\x02\x20\x0e\x0b\x40\xf7\xfe\x9f\xff\xff\xff"
      "\x00\x48\x00\xc4\x61\x01\xe8\xde\xff\xf3\xff\xff\x1f\x00\x09\x80\x38\x2c\x00\xdd\xfb\x7f\xfe\xff\xff\x03\x20\x01"
      "\x10\x87\x05\xa0\x7b\xff\xcf\xff\xff\x7f\x00\x24\x00\xe2\xb0\x00\x74\xef\xff\xf9\xff\xff\x0f\x80\x04\x40\x1c\x16"
      "\x80\xee\xfd\x3f\xff\xff\xff\x01\x90\x00\x88\xc3\x02\xd0\xbd\xff\xe7\xff\xff\x3f\x00\x12\x00\x71\x58\x00\xba\xf7"
      "\xff\xfc\xff\xff\x07\x40\x02\x20\x0e\x0b\x40\xf7\xfe\x9f\xff\xff\xff\x00\x48\x00\xc4\x61\x01\xe8\xde\xff\xf3\xff"
      "\xff\x1f\x00\x09\x80\x38\x2c\x00\xdd\xfb\x7f\xfe\xff\xff\x03\x20\x01\x10\x87\x05\xa0\x7b\xff\xcf\xff\xff\x7f\x00"
      "\x24\x00\xe2\xb0\x00\x74\xef\xff\xf9\xff\xff\x0f\x80\x04\x40\x1c\x16\x80\xee\xfd\x3f\xff\xff\xff\x01\x90\x00\x88"
      "\xc3\x02\xd0\xbd\xff\xe7\xff\xff\x3f\x00\x12\x00\x71\x58\x00\xba\xf7\xff\xfc\xff\xff\x07\x40\x02\x20\x0e\x0b\x40"
      "\xf7\xfe\x9f\xff\xff\xff\x00\x48\x00\xc4\x61\x01\xe8\xde\xff\xf3\xff\xff\x1f\x00\x09\x80\x38\x2c\x00\xdd\xfb\x7f"
      "\xfe\xff\xff\x03\x20\x01\x10\x87\x05\xa0\x7b\xff\xcf\xff\xff\x7f\x00\x24\x00\xe2\xb0\x00\x74\xef\xff\xf9\xff\xff"
      "\x0f\x80\x04\x40\x1c\x16\x80\xee\xfd\x3f\xff\xff\xff\x01\x90\x00\x88\xc3\x02\xd0\xbd\xff\xe7\xff\xff\x3f\x00\x12"
      "\x00\x71\x58\x00\xba\xf7\xff\xfc\xff\xff\x07\x40\x02\x20\x0e\x0b\x40\xf7\xfe\x9f\xff\xff\xff\x00\x48\x00\xc4\x61"
      "\x01\xe8\xde\xff\xf3\xff\xff\x1f\x00\x09\x80\x38\x2c\x00\xdd\xfb\x7f\xfe\xff\xff\x03\x20\x01\x10\x87\x05\xa0\x7b"
      "\xff\xcf\xff\xff\x7f\x00\x24\x00\xe2\xb0\x00\x74\xef\xff\xf9\xff\xff\x0f\x80\x04\x40\x1c\x16\x80\xee\xfd\x3f\xff"
      "\xff\xff\x01\x90\x00\x88\xc3\x02\xd0\xbd\xff\xe7\xff\xff\x3f\x00\x12\x00\x71\x58\x00\xba\xf7\xff\xfc\xff\xff\x07"
      "\x40\x02\x20\x0e\x0b\x40\xf7\xfe\x9f\xff\xff\xff\x00\x48\x00\xc4\x61\x01\xe8\xde\xff\xf3\xff\xff\x1f\x00\x09\x80"
      "\x38\x2c\x00\xdd\xfb\x7f\xfe\xff\xff\x03\x20\x01\x10\x87\x05\xa0\x7b\xff\xcf\xff\xff\x7f\x00\x24\x00\xe2\xb0\x00"
      "\x74\xef\xff\xf9\xff\xff\x0f\x80\x04\x40\x1c\x16\x80\xee\xfd\x3f\xff\xff\xff\x01\x90\x00\x88\xc3\x02\xd0\xbd\xff"
      "\xe7\xff\xff\x3f\x00\x12\x00\x71\x58\x00\xba\xf7\xff\xfc\xff\xff\x07\x40\x02\x20\x0e\x0b\x40\xf7\xfe\x9f\xff\xff"
      "\xff\x00\x48\x00\xc4\x61\x01\xe8\xde\xff\xf3\xff\xff\x1f\x00\x09\x80\x38\x2c\x00\xdd\xfb\x7f\xfe\xff\xff\x03\x20"
      "\x01\x10\x87\x05\xa0\x7b\xff\xcf\xff\xff\x7f\x00\x24\x00\xe2\xb0\x00\x74\xef\xff\xf9\xff\xff\x0f\x80\x04\x40\x1c"
      "\x16\x80\xee\xfd\x3f\xff\xff\xff\x01\x90\x00\x88\xc3\x02\xd0\xbd\xff\xe7\xff\xff\x3f\x00\x12\x00\x71\x58\x00\xba"
      "\xf7\xff\xfc\xff\xff\x07\x40\x02\x20\x0e\x0b\x40\xf7\xfe\x9f\xff\xff\xff\x00\x48\x00\xc4\x61\x01\xe8\xde\xff\xf3"
      "\xff\xff\x1f\x00\x09\x80\x38\x2c\x00\xdd\xfb\xff\xfc\xff\xff\x07\x20\x01\x10\x87\x05\xa0\x7b\xff\x0f";
  return std::string(bytes, sizeof bytes - 1);
}

// A well-formed answer to the request for `target`: the list for the event
// list, one record for everything else.
std::string wellFormedAnswer(const std::string& target) {
  const std::string record =
      R"({"timestamp":"2026-01-01T10:00:00.0000000","roomName":"Main hall","description":"d","transcript":"t",)"
      R"("translation":"x","inputLanguage":"en","outputLanguage":"es","isActivelyStreaming":true})";
  const std::string body = target.starts_with("/stream/LiteGetAll") ? "[" + record + "]" : record;
  return "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// A service on 127.0.0.1 that answers every request with one misbehaviour,
// a connection a thread, and notes when the body bytes it has sent pass
// `bound`. With `answerOnce`, a request waits there until the test opens it.
class HostileService {
 public:
  HostileService(Misbehaviour misbehaviour, qint64 bound, Gate* answerOnce = nullptr)
      : misbehaviour_(misbehaviour), bound_(bound), answerOnce_(answerOnce) {
    if (misbehaviour == Misbehaviour::DecompressionBomb) bomb_ = deflateBomb();
    if (misbehaviour == Misbehaviour::BrotliBomb) bomb_ = brotliBomb();
    listener_ = listenOnLoopback(port_);
    acceptor_ = std::thread([this] { accept(); });
  }
  ~HostileService() {
    stopping_ = true;
    if (answerOnce_) answerOnce_->open();  // a request still waiting there goes
    ::shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    for (auto& thread : replies_) thread.join();
    ::close(listener_);
  }

  // Its replies send no more (each ends after the block on its way, and
  // what its connections still hold goes no further).
  void stopSending() { stopping_ = true; }

  int port() const { return port_; }
  std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }
  // Body bytes the application took from the service (and the loopback's buffers).
  qint64 bodySent() const { return body_; }
  // Requests that reached it (redirects followed and the first).
  int requests() const { return requests_; }
  // When the bytes sent passed the bound; none before.
  std::optional<Clock::time_point> boundPassed() const {
    std::lock_guard lock(mutex_);
    return boundPassed_;
  }

 private:
  void accept() {
    while (!stopping_) {
      const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) return;
      std::lock_guard lock(mutex_);
      replies_.emplace_back([this, client] {
        answer(client);
        if (stopping_) {
          // What the kernel still holds of the reply is dropped, not sent:
          // after a flood of header lines that is megabytes on loopback,
          // which the network layer's thread reads a byte a call without
          // turning to its events, for longer than its manager waits for it.
          const linger reset{1, 0};
          ::setsockopt(client, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        }
        ::close(client);
      });
    }
  }

  // Never blocks past stopSending(), even when the client reads no more.
  bool send(int client, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
      if (stopping_) return false;
      pollfd writable{client, POLLOUT, 0};
      if (::poll(&writable, 1, 100) <= 0) continue;
      const ssize_t n = ::send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
      if (n <= 0) return false;
      sent += static_cast<std::size_t>(n);
    }
    return true;
  }

  void sentBody(qint64 bytes) {
    body_ += bytes;
    if (body_ <= bound_) return;
    std::lock_guard lock(mutex_);
    if (!boundPassed_) boundPassed_ = Clock::now();
  }

  static std::string chunk(const std::string& bytes) {
    char size[32];
    std::snprintf(size, sizeof size, "%zx\r\n", bytes.size());
    return size + bytes + "\r\n";
  }

  // Marks the moment the outcome may come from (a well-formed answer sent whole).
  void answered() {
    std::lock_guard lock(mutex_);
    if (!boundPassed_) boundPassed_ = Clock::now();
  }

  // A well-formed 200 after `wait`, with `filler` header lines of 4,000 bytes.
  void answerWell(int client, const std::string& target, std::chrono::milliseconds wait, int filler) {
    // By the clock: on a loaded machine each short sleep takes longer than asked.
    for (const auto until = Clock::now() + wait; Clock::now() < until && !stopping_;) std::this_thread::sleep_for(10ms);
    std::string head = "HTTP/1.1 200 OK\r\n";
    for (int i = 0; i < filler; ++i) head += "X-Filler-" + std::to_string(i) + ": " + std::string(4000, 'a') + "\r\n";
    if (!send(client, head + wellFormedAnswer(target))) return;
    answered();
    while (!stopping_) std::this_thread::sleep_for(10ms);
  }

  void answer(int client) {
    // The request's head and any body it announces are left unread: the reply does not wait for them.
    char request[4096];
    const ssize_t length = ::recv(client, request, sizeof request, 0);
    if (length <= 0) return;
    ++requests_;
    const std::string head(request, static_cast<std::size_t>(length));
    const std::size_t space = head.find(' ');
    const std::string target = head.substr(space + 1, head.find(' ', space + 1) - space - 1);
    if (answerOnce_) answerOnce_->pass();
    const std::string chunked = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n";
    switch (misbehaviour_) {
      case Misbehaviour::AnnouncedPastBound: {
        if (!send(client, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 1073741824\r\n\r\n"))
          return;
        {
          std::lock_guard lock(mutex_);
          if (!boundPassed_) boundPassed_ = Clock::now();
        }
        const std::string block(64 * 1024, ' ');
        while (send(client, block)) body_ += static_cast<qint64>(block.size());
        return;
      }
      case Misbehaviour::ChunkedEndless: {
        if (!send(client, chunked)) return;
        const std::string block = chunk(std::string(64 * 1024, ' '));
        while (send(client, block)) sentBody(64 * 1024);
        return;
      }
      case Misbehaviour::Deep64MiB: {
        if (!send(client, chunked)) return;
        const std::string block = chunk(std::string(64 * 1024, '['));
        for (int i = 0; i < 1024; ++i) {
          if (!send(client, block)) return;
          sentBody(64 * 1024);
        }
        send(client, "0\r\n\r\n");
        return;
      }
      case Misbehaviour::OneBytePerSecond: {
        if (!send(client, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 100\r\n\r\n")) return;
        for (int i = 0; i < 100 && !stopping_; ++i) {
          if (!send(client, " ")) return;
          for (int tenth = 0; tenth < 10 && !stopping_; ++tenth) std::this_thread::sleep_for(100ms);
        }
        return;
      }
      case Misbehaviour::HeaderFlood: {
        if (!send(client, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n")) return;
        const std::string line = "X-Flood: " + std::string(1000, 'a') + "\r\n";
        while (send(client, line)) {
        }
        return;
      }
      case Misbehaviour::Headers65KiB: return answerWell(client, target, 0ms, 17);
      case Misbehaviour::Headers300KiB: return answerWell(client, target, 0ms, 77);
      case Misbehaviour::AnswerAfter5_5s: return answerWell(client, target, 5500ms, 0);
      case Misbehaviour::AnswerAfter20s: return answerWell(client, target, 20000ms, 0);
      case Misbehaviour::ResetMidBody: {
        if (!send(client, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 100000\r\n\r\n" +
                              std::string(5000, ' ')))
          return;
        std::this_thread::sleep_for(50ms);
        const linger reset{1, 0};
        ::setsockopt(client, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        answered();
        return;
      }
      case Misbehaviour::EndlessInterim: {
        const std::string interim = "HTTP/1.1 103 Early Hints\r\nLink: </style.css>; rel=preload\r\n\r\n";
        while (send(client, interim)) {
        }
        return;
      }
      case Misbehaviour::DecompressionBomb:
      case Misbehaviour::BrotliBomb: {
        const char* encoding = misbehaviour_ == Misbehaviour::BrotliBomb ? "br" : "deflate";
        if (!send(client, std::string("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Encoding: ") +
                              encoding + "\r\nContent-Length: " + std::to_string(bomb_.size()) + "\r\n\r\n"))
          return;
        for (std::size_t at = 0; at < bomb_.size(); at += 64 * 1024) {
          const std::string block = bomb_.substr(at, 64 * 1024);
          if (!send(client, block)) return;
          sentBody(static_cast<qint64>(block.size()));
        }
        while (!stopping_) std::this_thread::sleep_for(10ms);  // and keeps the connection open
        return;
      }
      case Misbehaviour::RedirectEndless: {
        if (!send(client, "HTTP/1.1 302 Found\r\nLocation: /elsewhere\r\nContent-Type: text/html\r\n"
                          "Transfer-Encoding: chunked\r\n\r\n"))
          return;
        const std::string block = chunk(std::string(64 * 1024, ' '));
        while (send(client, block)) sentBody(64 * 1024);
        return;
      }
    }
  }

  const Misbehaviour misbehaviour_;
  const qint64 bound_;
  Gate* const answerOnce_;
  std::string bomb_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<qint64> body_{0};
  std::atomic<int> requests_{0};
  mutable std::mutex mutex_;
  std::optional<Clock::time_point> boundPassed_;
  std::vector<std::thread> replies_;
  std::thread acceptor_;
};

double threadCpuMilliseconds() {
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// How long the GUI thread was kept from a 5 ms timer: the longest gap
// between two beats, and the most processor time it spent within one gap
// (a machine loaded three times over widens the gaps, not that time).
class GuiWatch {
 public:
  GuiWatch() {
    clock_.start();
    lastCpu_ = threadCpuMilliseconds();
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      const qint64 now = clock_.elapsed();
      const double cpu = threadCpuMilliseconds();
      longest_ = std::max(longest_, now - last_);
      busiest_ = std::max(busiest_, cpu - lastCpu_);
      last_ = now;
      lastCpu_ = cpu;
    });
    timer_.start(5);
  }
  qint64 longestStallMilliseconds() const { return longest_; }
  double busiestStallMilliseconds() const { return busiest_; }

 private:
  QElapsedTimer clock_;
  QTimer timer_;
  qint64 last_ = 0;
  qint64 longest_ = 0;
  double lastCpu_ = 0;
  double busiest_ = 0;
};

// The process's peak resident memory from its construction on, as the
// kernel keeps it (VmHWM): also what piles up and is freed again while no
// thread of the test is looking, or while the thread that would look is
// the one held.
class PeakMemory {
 public:
  PeakMemory() {
    // Freed memory the allocator still holds goes back first: a row could
    // otherwise pile up in it unseen, taking no new page.
    ::malloc_trim(0);
    const std::uint64_t before = platform::system::peakResidentMemoryBytes();
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from what is resident now
    start_ = platform::system::peakResidentMemoryBytes();
    // The peak only grows unless it started again; and without an earlier
    // peak well above what is resident, there is nothing to hide growth
    // under. (What is resident may shrink meanwhile: the sanitizers hand
    // freed memory back late.)
    started_ = start_ < before || before <= platform::system::residentMemoryBytes() + (std::uint64_t(4) << 20);
  }
  // Whether the peak did start again (else growth would hide under an earlier peak).
  bool started() const { return started_; }
  // Below zero at times: the kernel's counts of resident pages lag a little.
  double growthMiB() const {
    return (static_cast<double>(platform::system::peakResidentMemoryBytes()) - static_cast<double>(start_)) /
           (1024.0 * 1024.0);
  }

 private:
  std::uint64_t start_ = 0;
  bool started_ = false;
};

// One reader of replies, as a screen or the fail-over uses it.
struct Reader {
  const char* name;
  // What it reads of a body at most; 0 for a reader of the status alone.
  qint64 bound;
  bool statusOnly() const { return bound == 0; }
  // Starts the transfer; returns what the user sees once it has ended, or none while it runs.
  std::function<std::function<std::optional<std::string>()>(const std::string& base, int port,
                                                            std::chrono::milliseconds deadline)>
      start;
  // What the user should see for a reply past the bound, and for one past a deadline.
  std::string tooLarge;
  std::string timedOut;
  // What a well-formed answer that comes whole within the deadline shows.
  std::string wellFormed;
  // For a reader of the status, or of a body it only looks at: what a 200
  // says once it reads no more (at the headers, or at its bound); none for a
  // reader that keeps the body, which fails one past its bound.
  std::optional<std::string> answered;
  // For a reader that follows no redirect: what the redirect's status says.
  std::optional<std::string> redirected;
  // Where its replies are read, once the transfer has started; none for the GUI thread.
  std::function<QObject*()> thread;
};

struct Fixture {
  TemporaryFolder folder;
  UserDefaults defaults{QString::fromStdString((folder.path / "settings.conf").string())};
  RefreshTicker ticker;
  std::unique_ptr<ConferenceState> conference;
  std::unique_ptr<TranscriptState> transcript;
  std::unique_ptr<BackupConnectionCheck> check;
  std::unique_ptr<QtNoticeSender> notice;
  std::unique_ptr<StreamOutbox> outbox;
  std::unique_ptr<OutboxStream> stream;
  std::unique_ptr<BackgroundUploader> uploader;
  void useCloud(const std::string& base) {
    defaults.setValue(QString::fromLatin1(CloudServiceAddress::settingsKey), QString::fromStdString(base));
  }
  // Ends every transfer still running, so that a service held in a send
  // meets a closed connection.
  void endReaders() {
    conference.reset();
    transcript.reset();
    check.reset();
    notice.reset();
    stream.reset();
    outbox.reset();
    uploader.reset();
  }
};

std::vector<Reader> readers(Fixture& f) {
  const auto silent = [](const std::string&) {};
  const std::string tooLarge = ReplyReader::tooLargeText;
  const std::string timedOut = ReplyReader::timedOutText;
  return {
      {"event list", static_cast<qint64>(LiteGetResponseModel::maxListBytes),
       [&f, silent](const std::string& base, int, std::chrono::milliseconds deadline) {
         f.useCloud(base);
         f.conference = std::make_unique<ConferenceState>(f.defaults, silent);
         f.conference->setTimeout(deadline);
         auto ended = std::make_shared<bool>(false);
         QObject::connect(f.conference.get(), &ConferenceState::fetchFinished, [ended] { *ended = true; });
         f.conference->refreshLiveStreams();
         return std::function<std::optional<std::string>()>([&f, ended]() -> std::optional<std::string> {
           if (!*ended) return std::nullopt;
           return f.conference->secondaryErrorMessage().toStdString() +
                  (f.conference->numberOfLiveStreams() ? " (list taken in)" : "");
         });
       },
       tooLarge, timedOut, " (list taken in)"},
      {"transcript poll", static_cast<qint64>(LiteGetResponseModel::maxRecordBytes),
       [&f, silent](const std::string& base, int, std::chrono::milliseconds deadline) {
         f.useCloud(base);
         LiteAddRequestModel details;
         details.roomName = "Main hall";
         f.transcript = std::make_unique<TranscriptState>(details, f.defaults, nullptr, f.ticker, silent);
         f.transcript->setTimeout(deadline);
         auto ended = std::make_shared<bool>(false);
         QObject::connect(f.transcript.get(), &TranscriptState::pollFinished, [ended] { *ended = true; });
         f.transcript->pollStream();
         return std::function<std::optional<std::string>()>([&f, ended]() -> std::optional<std::string> {
           if (!*ended) return std::nullopt;
           return f.transcript->secondaryErrorMessage().toStdString() +
                  (f.transcript->displayedTranscript().isEmpty() ? "" : " (record taken in)");
         });
       },
       tooLarge, timedOut, " (record taken in)"},
      {"Check Connection", 0,
       [&f](const std::string&, int port, std::chrono::milliseconds deadline) {
         f.check = std::make_unique<BackupConnectionCheck>(port, deadline);
         f.check->check(QStringLiteral("127.0.0.1"));
         return std::function<std::optional<std::string>()>([&f]() -> std::optional<std::string> {
           if (f.check->isChecking()) return std::nullopt;
           return f.check->succeeded().value_or(true) ? "succeeded" : "failed";
         });
       },
       "failed", "failed", "succeeded", "succeeded", "failed"},
      {"fail-over notice", 0,
       [&f](const std::string& base, int, std::chrono::milliseconds deadline) {
         f.notice = std::make_unique<QtNoticeSender>();
         auto outcome = std::make_shared<std::optional<std::string>>();
         f.notice->post(QUrl(QString::fromStdString(base + "/email/sendemail?recipient=a")), deadline,
                        [outcome](const NoticeSender::Outcome& o) { *outcome = o.delivered ? "delivered" : o.error; });
         return std::function<std::optional<std::string>()>([outcome] { return *outcome; });
       },
       tooLarge, timedOut, "delivered", "delivered"},
      {"stream outbox", 0,
       [&f](const std::string& base, int, std::chrono::milliseconds deadline) {
         StreamOutbox::Timing timing;
         timing.firstRetryDelay = 60s;  // one attempt is watched
         timing.transferTimeout = deadline;
         f.outbox = std::make_unique<StreamOutbox>([](const std::string&) {}, timing);
         f.stream = f.outbox->openStream(QStringLiteral("Main hall"));
         auto outcome = std::make_shared<std::optional<std::string>>();
         QObject::connect(f.stream->events(), &OutboxStreamEvents::finished, &f.ticker,
                          [outcome](bool succeeded, const QString& error) {
                            if (!*outcome) *outcome = succeeded ? "delivered" : error.toStdString();
                          });
         f.stream->publish(QUrl(QString::fromStdString(base + "/stream/LiteSmartTranslationAdd")), "{}");
         return std::function<std::optional<std::string>()>([outcome] { return *outcome; });
       },
       tooLarge, timedOut, "delivered", "delivered", "HTTP status 302",
       [&f] { return static_cast<QObject*>(f.stream->events()); }},
      {"background uploader", static_cast<qint64>(ResponseModel::maxReplyBytes),
       [&f](const std::string& base, int, std::chrono::milliseconds deadline) {
         f.uploader = std::make_unique<BackgroundUploader>([](const std::string&) {});
         auto ended = std::make_shared<bool>(false);
         QObject::connect(f.uploader.get(), &BackgroundUploader::transferFinished, [ended] { *ended = true; });
         ReplyRequest request{QUrl(QString::fromStdString(base + "/stream/LiteSmartTranslationAdd"))};
         request.headers = {{"Content-Type", "application/json"}};
         request.idleTimeout = deadline;
         f.uploader->post(request, "{}");
         return std::function<std::optional<std::string>()>([&f, ended]() -> std::optional<std::string> {
           if (!*ended) return std::nullopt;
           const std::string message = f.uploader->secondaryErrorMessage().toStdString();
           return message.empty() ? "completed" : message;
         });
       },
       tooLarge, timedOut, "completed", "completed", "The server answered with HTTP status 302"},
  };
}

// What `reader` tells the user of a reply that misbehaves so.
const std::string tooManyRedirects = ReplyReader::tooManyRedirectsText;
// Any text that tells why, and nothing taken in.
const std::string failedWithCause = "(a failure that says why)";

std::string expectedOutcome(const Reader& reader, Misbehaviour misbehaviour) {
  switch (misbehaviour) {
    case Misbehaviour::OneBytePerSecond: return reader.statusOnly() ? *reader.answered : reader.timedOut;
    case Misbehaviour::RedirectEndless: return reader.redirected.value_or(tooManyRedirects);
    case Misbehaviour::AnswerAfter5_5s:
    case Misbehaviour::AnswerAfter20s:
    case Misbehaviour::Headers65KiB: return reader.wellFormed;
    case Misbehaviour::ResetMidBody: return reader.statusOnly() ? *reader.answered : failedWithCause;
    case Misbehaviour::BrotliBomb: return reader.statusOnly() ? *reader.answered : ReplyReader::unofferedEncodingText;
    case Misbehaviour::HeaderFlood:
    case Misbehaviour::Headers300KiB: return reader.statusOnly() ? *reader.answered : reader.tooLarge;
    case Misbehaviour::EndlessInterim: return reader.tooLarge;
    case Misbehaviour::DecompressionBomb:
    case Misbehaviour::AnnouncedPastBound:
    case Misbehaviour::ChunkedEndless:
    case Misbehaviour::Deep64MiB: break;
  }
  return reader.answered.value_or(reader.tooLarge);
}

// When a well-formed answer comes, after the request.
std::chrono::milliseconds answerDelay(Misbehaviour misbehaviour) {
  if (misbehaviour == Misbehaviour::AnswerAfter5_5s) return 5500ms;
  if (misbehaviour == Misbehaviour::AnswerAfter20s) return 20000ms;
  return 0ms;
}

// Whether the outcome waits for the whole transfer's deadline.
std::optional<std::chrono::milliseconds> deadlineOf(const Reader& reader, Misbehaviour misbehaviour,
                                                    std::chrono::milliseconds transferTimeout) {
  if (misbehaviour == Misbehaviour::OneBytePerSecond && !reader.statusOnly()) return transferTimeout;
  return std::nullopt;
}

}  // namespace

// Prints one line a reader and reply: stall, peak memory growth and time to the outcome.
TEST(RepliesFromElsewhere, EveryReaderEndsAMisbehavingReplyAtItsBoundOrDeadlineAndSaysWhy) {
  const int scale = sayline_test::kSanitizerTimeScale;
  const auto slowDeadline = 1500ms;  // of the trickle; the others' never comes into play
  const auto sizeDeadline = 30s;
  const std::size_t count = [] {
    Fixture names;
    return readers(names).size();
  }();
  for (std::size_t index = 0; index < count; ++index) {
    for (const Misbehaviour misbehaviour : everyMisbehaviour) {
      Fixture f;
      const Reader reader = readers(f)[index];
      SCOPED_TRACE(std::string(reader.name) + ", " + nameOf(misbehaviour));
      HostileService service(misbehaviour, reader.bound);
      const bool slow = misbehaviour == Misbehaviour::OneBytePerSecond;
      const auto deadline = deadlineOf(reader, misbehaviour, slowDeadline);
      std::optional<std::string> seen;
      PeakMemory peak;
      ASSERT_TRUE(peak.started()) << "the process's peak memory could not be started again";
      GuiWatch watch;
      const auto started = Clock::now();
      const auto outcome = reader.start(service.baseUrl(), service.port(), slow ? slowDeadline : sizeDeadline);
      // Long enough for a reader that never ends its reply to show it.
      const auto giveUp = started + answerDelay(misbehaviour) + (deadline ? *deadline + 5s : 10s) * scale;
      while (!(seen = outcome()) && Clock::now() < giveUp) QTest::qWait(5);
      const auto ended = Clock::now();
      const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(ended - started);
      std::printf("%-20s %-24s stall %4lld ms (busy %5.1f ms)  peak +%6.1f MiB  outcome after %5lld ms: %s\n",
                  reader.name, nameOf(misbehaviour), static_cast<long long>(watch.longestStallMilliseconds()),
                  watch.busiestStallMilliseconds(), peak.growthMiB(), static_cast<long long>(waited.count()),
                  seen.value_or("(none)").c_str());
      if (!seen) {
        ADD_FAILURE() << "no outcome after " << waited.count() << " ms";
        continue;
      }
      const std::string expected = expectedOutcome(reader, misbehaviour);
      if (expected == failedWithCause) {
        EXPECT_FALSE(seen->empty() || seen->find("taken in") != std::string::npos || *seen == "completed") << *seen;
      } else {
        EXPECT_EQ(*seen, expected);
      }
      // What the GUI thread itself spends, within one gap: a reader that
      // took in a whole reply there took it for seconds. A loaded machine
      // adds up to about 100 ms at times, to any reader, and with the
      // sanitizers up to 0.7 s.
      EXPECT_LE(watch.busiestStallMilliseconds(), scale == 1 ? 250.0 : 1500.0);
      EXPECT_LE(peak.growthMiB(), 32.0 * scale);
      // Cut near its bound: what the loopback connection buffers (a few MiB)
      // and what the network layer's own thread reads before the cut reaches
      // it (19.6 MB once, under the sanitizers on a loaded machine) aside,
      // nothing more was taken. A reader that took a 64 MiB reply whole
      // passes either bound.
      // Each redirect followed leaves what its own connection buffered
      // (a few MiB on loopback) before it was closed unread.
      const qint64 slack = (scale == 1 ? qint64(16) << 20 : qint64(32) << 20) +
                           (qint64(4) << 20) * std::max(0, service.requests() - 1);
      EXPECT_LE(service.bodySent(), reader.bound + slack) << service.bodySent() << " bytes taken";
      if (deadline) {
        EXPECT_GE(waited, *deadline - 100ms);
        EXPECT_LE(waited, *deadline + 1000ms * scale);
      } else {
        // From the bound being passed, or from the start for a reply ended
        // at its headers or by the network layer's error, which comes at once.
        // The network layer reads headers a byte a call, which a loaded
        // machine has stretched to 1.6 s for 80 KB; a reader that waited for
        // the headers' deadline instead takes longer in every build.
        const auto passed = service.boundPassed().value_or(started);
        EXPECT_LE(std::chrono::duration_cast<std::chrono::milliseconds>(ended - std::max(passed, started)),
                  scale == 1 ? 3000ms : 4500ms);
      }
      // The outbox's thread and the readers end here, before the service,
      // once it sends no more: a reply still running would hold the service
      // in a send. A session ends its transfers at once; what else ends here
      // is the readers' threads, whose end under the sanitizers took 1.9 s
      // once on a loaded machine. A session that waited for its transfers
      // (5 s) fails either bound.
      service.stopSending();
      const auto ending = Clock::now();
      f.endReaders();
      EXPECT_LT(Clock::now() - ending, 1s * scale) << "a transfer did not end with its session";
    }
  }
}

// A reader's thread busy with other work right after its transfer started
// (a window, or the outbox's thread on a machine too loaded to run it) must
// not let a reply pile up meanwhile, whether its request has a body or not:
// the network layer holds back what the reader has not taken, from the
// answer's first byte. The peak is the kernel's, which no held thread can
// miss.
TEST(RepliesFromElsewhere, AReplyDoesNotPileUpWhileItsReadersThreadIsBusy) {
  const int scale = sayline_test::kSanitizerTimeScale;
  const std::size_t count = [] {
    Fixture names;
    return readers(names).size();
  }();
  QObject guiThread;
  for (std::size_t index = 0; index < count; ++index) {
    Fixture f;
    const Reader reader = readers(f)[index];
    SCOPED_TRACE(reader.name);
    Gate answer;
    HostileService service(Misbehaviour::ChunkedEndless, reader.bound, &answer);
    PeakMemory peak;
    ASSERT_TRUE(peak.started()) << "the process's peak memory could not be started again";
    const auto outcome = reader.start(service.baseUrl(), service.port(), 30s);
    // Once the request has come, its reader's thread is held; the answer
    // goes only then, so none of it is read before the hold.
    const auto giveUp = Clock::now() + 10s * scale;
    while (!answer.waitUntilReached(0ms) && Clock::now() < giveUp) QTest::qWait(1);
    ASSERT_TRUE(answer.waitUntilReached(0ms)) << "the request never came";
    QObject* thread = reader.thread ? reader.thread() : &guiThread;
    QMetaObject::invokeMethod(
        thread,
        [&answer] {
          answer.open();
          std::this_thread::sleep_for(1500ms);
        },
        Qt::QueuedConnection);
    std::optional<std::string> seen;
    while (!(seen = outcome()) && Clock::now() < giveUp) QTest::qWait(5);
    const double growth = peak.growthMiB();
    const qint64 taken = service.bodySent();
    std::printf("%-20s held 1.5 s  peak +%6.1f MiB  taken %6.1f MiB: %s\n", reader.name, growth,
                static_cast<double>(taken) / (1024.0 * 1024.0), seen.value_or("(none)").c_str());
    EXPECT_LE(growth, 32.0 * scale) << "MiB taken in while the reader's thread was held";
    EXPECT_LE(taken, reader.bound + (qint64(16) << 20) * scale) << taken << " bytes taken";
    EXPECT_EQ(seen.value_or("(none)"), reader.answered.value_or(reader.tooLarge));
    service.stopSending();
    f.endReaders();
  }
}

namespace {

// A service on 127.0.0.1 that keeps its connections and answers every
// request with an interim status first and its own answer 100 ms later: a
// record is taken (204), the caption page answers 200 the first time and 503
// after, a poll answers with a record whose transcript counts the polls.
class InterimService {
 public:
  // With no interim status, each answer goes at once; `recordAnswer` answers a record.
  explicit InterimService(std::string interim, std::string recordAnswer = "HTTP/1.1 204 No Content\r\n\r\n")
      : interim_(std::move(interim)), recordAnswer_(std::move(recordAnswer)) {
    listener_ = listenOnLoopback(port_);
    acceptor_ = std::thread([this] {
      while (true) {
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) return;
        ++accepted_;
        std::lock_guard lock(mutex_);
        connections_.emplace_back([this, client] {
          serve(client);
          ::close(client);
        });
      }
    });
  }
  ~InterimService() {
    stopping_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    for (auto& thread : connections_) thread.join();
    ::close(listener_);
  }
  int port() const { return port_; }
  std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::vector<std::string> records() const {
    std::lock_guard lock(mutex_);
    return records_;
  }
  int connections() const { return accepted_; }

 private:
  // One request's head and body; false once the connection has gone.
  bool read(int client, std::string& buffer, std::string& head, std::string& body) {
    while (buffer.find("\r\n\r\n") == std::string::npos || buffer.size() < requestLength(buffer)) {
      pollfd readable{client, POLLIN, 0};
      if (stopping_) return false;
      if (::poll(&readable, 1, 100) <= 0) continue;
      char bytes[65536];
      const ssize_t n = ::recv(client, bytes, sizeof bytes, 0);
      if (n <= 0) return false;
      buffer.append(bytes, static_cast<std::size_t>(n));
    }
    const std::size_t length = requestLength(buffer);
    const std::size_t headEnd = buffer.find("\r\n\r\n") + 4;
    head = buffer.substr(0, headEnd);
    body = buffer.substr(headEnd, length - headEnd);
    buffer.erase(0, length);
    return true;
  }
  static std::size_t requestLength(const std::string& buffer) {
    const std::size_t headEnd = buffer.find("\r\n\r\n");
    if (headEnd == std::string::npos) return std::string::npos;
    std::size_t length = headEnd + 4;
    std::string lower = buffer.substr(0, headEnd);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (const std::size_t at = lower.find("\r\ncontent-length:"); at != std::string::npos)
      length += std::stoul(lower.substr(at + 17));
    return length;
  }

  void serve(int client) {
    std::string buffer;
    std::string head;
    std::string body;
    while (read(client, buffer, head, body)) {
      const std::string target = head.substr(head.find(' ') + 1, head.find(' ', head.find(' ') + 1) - head.find(' ') - 1);
      std::string answer;
      if (target.starts_with("/index.html")) {
        answer = ++checks_ == 1 ? "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"
                                : "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\n\r\n";
      } else if (target.starts_with("/stream/LiteGetStream")) {
        const std::string record = R"({"timestamp":"2026-01-01T10:00:00.0000000","roomName":"Main hall",)"
                                   R"("description":"d","transcript":"poll )" +
                                   std::to_string(++polls_) +
                                   R"(","translation":"x","inputLanguage":"en","outputLanguage":"es",)"
                                   R"("isActivelyStreaming":true})";
        answer = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                 std::to_string(record.size()) + "\r\n\r\n" + record;
      } else {
        std::lock_guard lock(mutex_);
        records_.push_back(body);
        answer = recordAnswer_;
      }
      if (!interim_.empty()) {
        const std::string interim = "HTTP/1.1 " + interim_ + "\r\nLink: </style.css>; rel=preload\r\n\r\n";
        if (::send(client, interim.data(), interim.size(), MSG_NOSIGNAL) <= 0) return;
        std::this_thread::sleep_for(100ms);
      }
      if (::send(client, answer.data(), answer.size(), MSG_NOSIGNAL) <= 0) return;
    }
  }

  const std::string interim_;
  const std::string recordAnswer_;
  std::atomic<int> accepted_{0};
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int> checks_{0};
  std::atomic<int> polls_{0};
  mutable std::mutex mutex_;
  std::vector<std::string> records_;
  std::vector<std::thread> connections_;
  std::thread acceptor_;
};

}  // namespace

// An interim answer (1xx) before each real one: a record counts as delivered
// only once the service has answered that record, and every later transfer
// on a session reads its own answer, not what was left of an earlier one.
TEST(RepliesFromElsewhere, AnInterimAnswerIsNeverTakenForTheAnswer) {
  for (const std::string_view interim : {"103 Early Hints", "102 Processing"}) {
    SCOPED_TRACE(std::string(interim));
    InterimService service{std::string(interim)};
    Fixture f;
    f.useCloud(service.baseUrl());
    // The outbox: a record a second.
    StreamOutbox::Timing timing;
    timing.firstRetryDelay = 60s;
    f.outbox = std::make_unique<StreamOutbox>([](const std::string&) {}, timing);
    f.stream = f.outbox->openStream(QStringLiteral("Main hall"));
    std::vector<std::pair<bool, std::size_t>> finished;  // delivered, and records the service held then
    QObject::connect(f.stream->events(), &OutboxStreamEvents::finished, &f.ticker,
                     [&](bool succeeded, const QString&) { finished.emplace_back(succeeded, service.records().size()); });
    const QUrl url(QString::fromStdString(service.baseUrl() + "/stream/LiteSmartTranslationAdd"));
    for (int i = 1; i <= 3; ++i) {
      f.stream->publish(url, QByteArray("{\"n\":") + QByteArray::number(i) + "}");
      QTest::qWait(1000);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.size() == 3; }, 10000)) << finished.size() << " records ended";
    EXPECT_EQ(service.records(), (std::vector<std::string>{"{\"n\":1}", "{\"n\":2}", "{\"n\":3}"}));
    for (std::size_t i = 0; i < finished.size(); ++i) {
      EXPECT_TRUE(finished[i].first) << "record " << i + 1 << " reported not delivered";
      EXPECT_GE(finished[i].second, i + 1) << "record " << i + 1 << " reported delivered before the service had it";
    }
    // Two checks: the page answers 200, then 503.
    f.check = std::make_unique<BackupConnectionCheck>(service.port(), 5000ms);
    for (const bool expected : {true, false}) {
      f.check->check(QStringLiteral("127.0.0.1"));
      ASSERT_TRUE(QTest::qWaitFor([&] { return !f.check->isChecking(); }, 10000));
      EXPECT_EQ(f.check->succeeded(), expected);
    }
    // Two polls, each shown by its own answer.
    LiteAddRequestModel details;
    details.roomName = "Main hall";
    f.transcript = std::make_unique<TranscriptState>(details, f.defaults, nullptr, f.ticker, [](const std::string&) {});
    for (const QString& expected : {QStringLiteral("poll 1"), QStringLiteral("poll 2")}) {
      QSignalSpy polled(f.transcript.get(), &TranscriptState::pollFinished);
      f.transcript->pollStream();
      ASSERT_TRUE(polled.wait(10000));
      EXPECT_EQ(f.transcript->displayedTranscript(), expected) << f.transcript->secondaryErrorMessage().toStdString();
    }
    f.endReaders();
  }
}

// A reader of the status reads and drops a small body, so that one
// connection serves a stream's records one after another: 20 records, one
// connection.
TEST(RepliesFromElsewhere, AReaderOfTheStatusKeepsItsConnectionAcrossSmallAnswers) {
  InterimService service{"", "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n{}"};
  Fixture f;
  f.outbox = std::make_unique<StreamOutbox>([](const std::string&) {});
  f.stream = f.outbox->openStream(QStringLiteral("Main hall"));
  int delivered = 0;
  QObject::connect(f.stream->events(), &OutboxStreamEvents::finished, &f.ticker,
                   [&](bool succeeded, const QString&) { delivered += succeeded ? 1 : 0; });
  const QUrl url(QString::fromStdString(service.baseUrl() + "/stream/LiteSmartTranslationAdd"));
  for (int i = 1; i <= 20; ++i) {
    f.stream->publish(url, QByteArray("{\"n\":") + QByteArray::number(i) + "}");
    ASSERT_TRUE(QTest::qWaitFor([&] { return delivered == i; }, 5000)) << "record " << i << " not delivered";
  }
  std::printf("20 records with a small answer each: %d connection(s)\n", service.connections());
  EXPECT_EQ(service.records().size(), 20u);
  EXPECT_EQ(service.connections(), 1);
  f.endReaders();
}

namespace {

// A service on 127.0.0.1 that takes in what comes at `bytesPerSecond`
// through a small window, as a slow uplink lets it through, and answers
// 204 once a request is whole.
class SlowUplinkService {
 public:
  explicit SlowUplinkService(qint64 bytesPerSecond) : bytesPerSecond_(bytesPerSecond) {
    listener_ = listenOnLoopback(port_, 64 * 1024);
    acceptor_ = std::thread([this] {
      while (true) {
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) return;
        std::lock_guard lock(mutex_);
        connections_.emplace_back([this, client] {
          serve(client);
          ::close(client);
        });
      }
    });
  }
  ~SlowUplinkService() {
    stopping_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    for (auto& thread : connections_) thread.join();
    ::close(listener_);
  }
  std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }
  // The sizes of the bodies of the requests it took whole.
  std::vector<std::size_t> taken() const {
    std::lock_guard lock(mutex_);
    return taken_;
  }

 private:
  void serve(int client) {
    std::string buffer;
    const auto started = Clock::now();
    qint64 read = 0;
    while (!stopping_) {
      const std::size_t headEnd = buffer.find("\r\n\r\n");
      if (headEnd != std::string::npos) {
        std::string lower = buffer.substr(0, headEnd);
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        const std::size_t at = lower.find("\r\ncontent-length:");
        const std::size_t length = at == std::string::npos ? 0 : std::stoul(lower.substr(at + 17));
        if (buffer.size() >= headEnd + 4 + length) {
          {
            std::lock_guard lock(mutex_);
            taken_.push_back(length);
          }
          buffer.erase(0, headEnd + 4 + length);
          const std::string answer = "HTTP/1.1 204 No Content\r\n\r\n";
          if (::send(client, answer.data(), answer.size(), MSG_NOSIGNAL) <= 0) return;
          continue;
        }
      }
      // No faster than the uplink: what has been read by now at its rate.
      const auto elapsed = std::chrono::duration<double>(Clock::now() - started).count();
      if (read > static_cast<qint64>(elapsed * static_cast<double>(bytesPerSecond_))) {
        std::this_thread::sleep_for(10ms);
        continue;
      }
      pollfd readable{client, POLLIN, 0};
      if (::poll(&readable, 1, 100) <= 0) continue;
      char bytes[1024];
      const ssize_t n = ::recv(client, bytes, sizeof bytes, 0);
      if (n <= 0) return;
      buffer.append(bytes, static_cast<std::size_t>(n));
      read += n;
    }
  }

  const qint64 bytesPerSecond_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::vector<std::size_t> taken_;
  std::vector<std::thread> connections_;
  std::thread acceptor_;
};

}  // namespace

// A record that takes several times its time-out to go up, its bytes moving
// all along, is delivered, once: the time-out is how long nothing may move.
// (A 400 KiB record at 50 KiB/s with a 2 s time-out stands for one at
// 5 KiB/s with the 60 s one; a loaded machine keeps the service's own
// pacing from some reads for over a second.)
TEST(RepliesFromElsewhere, ARecordOnASlowUplinkIsDeliveredOnce) {
  const int scale = sayline_test::kSanitizerTimeScale;
  SlowUplinkService service(50 * 1024);
  Fixture f;
  StreamOutbox::Timing timing;
  timing.firstRetryDelay = 100ms;  // a record that fails goes again soon, and would reach the service twice
  timing.transferTimeout = 2000ms * scale;
  f.outbox = std::make_unique<StreamOutbox>([](const std::string&) {}, timing);
  f.stream = f.outbox->openStream(QStringLiteral("Main hall"));
  std::vector<std::pair<bool, QString>> finished;
  QObject::connect(f.stream->events(), &OutboxStreamEvents::finished, &f.ticker,
                   [&](bool succeeded, const QString& error) { finished.emplace_back(succeeded, error); });
  const QByteArray record(400 * 1024, 'a');
  const auto started = Clock::now();
  f.stream->publish(QUrl(QString::fromStdString(service.baseUrl() + "/stream/LiteSmartTranslationAdd")), record);
  const bool ended = QTest::qWaitFor([&] { return !finished.empty() && finished.back().first; }, 30000 * scale);
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started);
  std::printf("400 KiB at 50 KiB/s, time-out %d ms: delivered %s after %lld ms, %zu attempt(s) ended, service took %zu\n",
              2000 * scale, ended ? "yes" : "no", static_cast<long long>(took.count()), finished.size(),
              service.taken().size());
  ASSERT_TRUE(ended) << (finished.empty() ? "no attempt ended" : finished.front().second.toStdString());
  EXPECT_EQ(finished.size(), 1u) << finished.front().second.toStdString();
  EXPECT_EQ(service.taken(), std::vector<std::size_t>{static_cast<std::size_t>(record.size())});
  f.endReaders();
}

// A transfer ended or deleted from within its own callbacks: `done` that
// deletes its session, and a delivery that aborts its transfer, deletes
// it, or deletes its session. Each ends at once, and nothing of it is
// touched after (the sanitizers' build sees any use).
TEST(RepliesFromElsewhere, ATransferEndsSafelyFromWithinItsOwnCallbacks) {
  HostileService service(Misbehaviour::ChunkedEndless, 0);
  const ReplyRequest request{QUrl(QString::fromStdString(service.baseUrl() + "/stream/LiteGetAll"))};
  const ReplyBounds delivering{1 << 30, 10s, ReplyBounds::Body::Deliver};
  QObject context;
  {
    HostileService answering(Misbehaviour::Headers65KiB, 0);
    auto* session = new ReplySession;
    bool done = false;
    ReplyReader::get(*session, ReplyRequest{QUrl(QString::fromStdString(answering.baseUrl() + "/stream/LiteGetAll"))},
                     {1 << 20, 10s, ReplyBounds::Body::Keep}, &context, [&](ReplyOutcome outcome) {
                       done = true;
                       EXPECT_EQ(outcome.httpStatus, 200);
                       delete session;
                     });
    EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 10000)) << "done deleting its session";
    QTest::qWait(50);
    answering.stopSending();
  }
  enum class Ending { Abort, DeleteTransfer, DeleteSession };
  for (const Ending ending : {Ending::Abort, Ending::DeleteTransfer, Ending::DeleteSession}) {
    SCOPED_TRACE(static_cast<int>(ending));
    auto session = std::make_unique<ReplySession>();
    std::optional<ReplyOutcome> outcome;
    int deliveries = 0;
    ReplyTransfer* transfer = nullptr;
    transfer = ReplyReader::get(
        *session, request, delivering, &context, [&](ReplyOutcome o) { outcome = std::move(o); },
        [&](const QByteArray&) {
          if (++deliveries != 2) return;
          switch (ending) {
            case Ending::Abort: transfer->abort(); break;
            case Ending::DeleteTransfer: delete transfer; break;
            case Ending::DeleteSession: session.reset(); break;
          }
        });
    const bool ended = QTest::qWaitFor([&] { return outcome.has_value() || deliveries >= 2; }, 10000);
    ASSERT_TRUE(ended) << "no delivery";
    QTest::qWait(200);
    EXPECT_EQ(deliveries, 2) << "deliveries after the transfer ended";
    if (ending == Ending::Abort) {
      ASSERT_TRUE(outcome.has_value());
      EXPECT_EQ(outcome->error, ReplyError::Canceled);
    } else {
      EXPECT_FALSE(outcome.has_value()) << "done ran for a deleted transfer";
    }
  }
  service.stopSending();
}

// A name whose lookup never answers: whether its transfer ends at its
// time-out, by abort(), or with its transfer or session deleted, the
// thread that ends it goes on at once, never waiting for the lookup.
TEST(RepliesFromElsewhere, ALookupThatNeverAnswersHoldsNoThread) {
  const int scale = sayline_test::kSanitizerTimeScale;
  const auto held = 100ms * scale;  // what a loaded machine may keep the thread at times
  sayline_test::StalledLookups stalled;
  {
    GuiWatch watch;
    BackupConnectionCheck check(8080, 1000ms);
    const auto started = Clock::now();
    check.check(QString::fromLatin1(sayline_test::stalledHost));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !check.isChecking(); }, 10000 * scale));
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started);
    std::printf("Check Connection, a lookup that never answers: result after %lld ms, GUI thread held %lld ms\n",
                static_cast<long long>(took.count()), static_cast<long long>(watch.longestStallMilliseconds()));
    EXPECT_EQ(check.succeeded(), false);
    EXPECT_GE(took, 900ms);
    EXPECT_LE(took, 1000ms + 1000ms * scale);
    EXPECT_LE(watch.longestStallMilliseconds(), held.count());
  }
  enum class Ending { Abort, DeleteTransfer, DeleteSession };
  QObject context;
  for (const Ending ending : {Ending::Abort, Ending::DeleteTransfer, Ending::DeleteSession}) {
    SCOPED_TRACE(static_cast<int>(ending));
    auto session = std::make_unique<ReplySession>();
    std::optional<ReplyOutcome> outcome;
    const int before = stalled.begun();
    ReplyTransfer* transfer = ReplyReader::get(
        *session, ReplyRequest{QUrl(QStringLiteral("http://%1:8080/index.html").arg(sayline_test::stalledHost))},
        {0, 60s, ReplyBounds::Body::Discard}, &context, [&](ReplyOutcome o) { outcome = std::move(o); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return stalled.begun() > before; }, 5000)) << "no lookup began";
    const auto started = Clock::now();
    switch (ending) {
      case Ending::Abort: transfer->abort(); break;
      case Ending::DeleteTransfer: delete transfer; break;
      case Ending::DeleteSession: session.reset(); break;
    }
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started);
    std::printf("ending a transfer whose lookup never answers (%d): %lld ms\n", static_cast<int>(ending),
                static_cast<long long>(took.count()));
    EXPECT_LE(took, held);
    if (ending == Ending::Abort) {
      EXPECT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 1000));
      EXPECT_EQ(outcome.value_or(ReplyOutcome{}).error, ReplyError::Canceled);
    }
  }
}

namespace {

inline const bool kProxyVariablesPresent = sayline_test::presentFromStart("https_proxy", "") &&
                                           sayline_test::presentFromStart("no_proxy", "") &&
                                           sayline_test::presentFromStart("NO_PROXY", "") &&
                                           sayline_test::presentFromStart("SSL_CERT_FILE", "");

// nginx on 127.0.0.1, in a folder of its own, with the server blocks given:
// "%PORT%" in them is its port and "%DIR%" its folder. Its access log has
// one line a request: the address, the status and the body bytes it sent.
class Nginx {
 public:
  explicit Nginx(std::string servers) {
    const int probe = listenOnLoopback(port_);
    ::close(probe);
    const std::string dir = folder_.path.string();
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"%PORT%", std::to_string(port_)}, {"%DIR%", dir}})
      for (std::size_t at; (at = servers.find(from)) != std::string::npos;) servers.replace(at, from.size(), to);
    std::ofstream(folder_.path / "nginx.conf")
        << "daemon off;\nmaster_process off;\npid " << dir << "/nginx.pid;\nerror_log " << dir << "/error.log;\n"
        << "events {}\nhttp {\n  log_format sizes '$request_uri $status $body_bytes_sent';\n  access_log " << dir
        << "/access.log sizes;\n";
    std::ofstream(folder_.path / "nginx.conf", std::ios::app)
        << "  client_body_temp_path " << dir << "/body;\n  proxy_temp_path " << dir << "/proxy;\n  fastcgi_temp_path "
        << dir << "/fastcgi;\n  uwsgi_temp_path " << dir << "/uwsgi;\n  scgi_temp_path " << dir << "/scgi;\n"
        << servers << "\n}\n";
    const std::string conf = dir + "/nginx.conf";
    const char* arguments[] = {"nginx", "-p", dir.c_str(), "-c", conf.c_str(), nullptr};
    if (::posix_spawn(&pid_, "/usr/sbin/nginx", nullptr, nullptr, const_cast<char* const*>(arguments), environ) != 0) {
      pid_ = -1;
      ADD_FAILURE() << "nginx did not start";
      return;
    }
    // Up once it takes a connection.
    for (const auto giveUp = Clock::now() + 10s; Clock::now() < giveUp; std::this_thread::sleep_for(10ms)) {
      const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
      sockaddr_in address{};
      address.sin_family = AF_INET;
      address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      address.sin_port = htons(static_cast<std::uint16_t>(port_));
      const bool up = ::connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
      ::close(probe);
      if (up) return;
    }
    ADD_FAILURE() << "nginx took no connection";
  }
  ~Nginx() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  const std::filesystem::path& folder() const { return folder_.path; }
  int port() const { return port_; }
  // Its access log's lines whose address starts with `prefix`.
  std::vector<std::string> served(const std::string& prefix) const {
    std::vector<std::string> lines;
    std::ifstream log(folder_.path / "access.log");
    for (std::string line; std::getline(log, line);)
      if (line.starts_with(prefix)) lines.push_back(line);
    return lines;
  }

 private:
  TemporaryFolder folder_;
  int port_ = 0;
  pid_t pid_ = -1;
};

// A certificate for 127.0.0.1 that signs itself, made for the test.
bool makeCertificate(const std::filesystem::path& folder) {
  const std::string command = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 "
                              "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout '" +
                              (folder / "key.pem").string() + "' -out '" + (folder / "cert.pem").string() +
                              "' >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

// An HTTP proxy on 127.0.0.1 that opens tunnels (CONNECT) to 127.0.0.1, as
// a company's or a venue's network has them.
class TunnelProxy {
 public:
  TunnelProxy() {
    listener_ = listenOnLoopback(port_);
    acceptor_ = std::thread([this] {
      while (true) {
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) return;
        std::lock_guard lock(mutex_);
        tunnels_.emplace_back([this, client] {
          tunnel(client);
          ::close(client);
        });
      }
    });
  }
  ~TunnelProxy() {
    stopping_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    for (auto& thread : tunnels_) thread.join();
    ::close(listener_);
  }
  std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }
  int tunnels() const { return opened_; }

 private:
  void tunnel(int client) {
    std::string head;
    char bytes[16384];
    while (head.find("\r\n\r\n") == std::string::npos) {
      const ssize_t n = ::recv(client, bytes, sizeof bytes, 0);
      if (n <= 0) return;
      head.append(bytes, static_cast<std::size_t>(n));
    }
    if (!head.starts_with("CONNECT 127.0.0.1:")) return;
    const int port = std::stoi(head.substr(18));
    const int service = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    const std::string established = "HTTP/1.1 200 Connection established\r\n\r\n";
    if (::connect(service, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::send(client, established.data(), established.size(), MSG_NOSIGNAL) <= 0) {
      ::close(service);
      return;
    }
    ++opened_;
    pollfd both[] = {{client, POLLIN, 0}, {service, POLLIN, 0}};
    while (!stopping_) {
      if (::poll(both, 2, 100) <= 0) continue;
      bool open = true;
      for (int from = 0; from < 2 && open; ++from) {
        if (!both[from].revents) continue;
        const ssize_t n = ::recv(both[from].fd, bytes, sizeof bytes, 0);
        open = n > 0 && ::send(both[1 - from].fd, bytes, static_cast<std::size_t>(n), MSG_NOSIGNAL) == n;
      }
      if (!open) break;
    }
    ::close(service);
  }

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int> opened_{0};
  std::mutex mutex_;
  std::vector<std::thread> tunnels_;
  std::thread acceptor_;
};

}  // namespace

// Behind an HTTPS proxy, only the service's own answer is an outcome: a
// record, or a fail-over notice, counts as delivered when the service took
// it, and fails with its status when the service refused it, whatever the
// proxy said of the tunnel. A proxy that cannot be reached is named.
TEST(RepliesFromElsewhere, BehindAProxyOnlyTheServicesOwnAnswerCounts) {
  ASSERT_TRUE(kProxyVariablesPresent);
  TemporaryFolder certificate;
  ASSERT_TRUE(makeCertificate(certificate.path)) << "openssl could not make a certificate";
  const std::string pem = certificate.path.string();
  Nginx service("server {\n  listen 127.0.0.1:%PORT% ssl;\n  ssl_certificate " + pem +
                "/cert.pem;\n  ssl_certificate_key " + pem +
                "/key.pem;\n  location /refusing/ { return 503; }\n  location / { return 204; }\n}\n");
  TunnelProxy proxy;
  const sayline_test::EnvironmentValue trusted("SSL_CERT_FILE", (certificate.path / "cert.pem").c_str());
  const sayline_test::EnvironmentValue noExceptions("no_proxy", "");
  const sayline_test::EnvironmentValue noExceptionsEither("NO_PROXY", "");
  int closedPort = 0;
  ::close(listenOnLoopback(closedPort));
  const std::string downProxy = "127.0.0.1 port " + std::to_string(closedPort);
  struct Row {
    const char* name;
    std::string proxy;
    const char* path;
    std::string record;  // what the outbox tells of a record ("delivered" or its failure)
    std::string notice;
  };
  const Row rows[] = {
      {"service refuses", proxy.address(), "/refusing", "HTTP status 503", "The service answered with status 503"},
      {"service takes", proxy.address(), "/taking", "delivered", "delivered"},
      {"proxy down", "http://127.0.0.1:" + std::to_string(closedPort), "/taking", downProxy, downProxy},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const sayline_test::EnvironmentValue proxied("https_proxy", row.proxy.c_str());
    const std::string base = "https://127.0.0.1:" + std::to_string(service.port()) + row.path;
    const std::size_t servedBefore = service.served(row.path).size();
    Fixture f;
    StreamOutbox::Timing timing;
    timing.firstRetryDelay = 60s;  // one attempt is watched
    f.outbox = std::make_unique<StreamOutbox>([](const std::string&) {}, timing);
    f.stream = f.outbox->openStream(QStringLiteral("Main hall"));
    std::optional<std::string> record;
    QObject::connect(f.stream->events(), &OutboxStreamEvents::finished, &f.ticker,
                     [&](bool succeeded, const QString& error) { record = succeeded ? "delivered" : error.toStdString(); });
    f.stream->publish(QUrl(QString::fromStdString(base + "/stream/LiteSmartTranslationAdd")), "{}");
    f.notice = std::make_unique<QtNoticeSender>();
    std::optional<std::string> notice;
    f.notice->post(QUrl(QString::fromStdString(base + "/email/sendemail?recipient=a")), 10s,
                   [&](const NoticeSender::Outcome& o) { notice = o.delivered ? "delivered" : o.error; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return record && notice; }, 15000));
    std::printf("behind a proxy, %s: record %s; notice %s\n", row.name, record->c_str(), notice->c_str());
    if (row.record.starts_with("127.0.0.1")) {
      EXPECT_NE(record->find(row.record), std::string::npos) << *record;
      EXPECT_NE(notice->find(row.notice), std::string::npos) << *notice;
      EXPECT_EQ(service.served(row.path).size(), servedBefore);
    } else {
      EXPECT_EQ(*record, row.record);
      EXPECT_EQ(*notice, row.notice);
      // The service answered both: each went through the tunnel.
      EXPECT_EQ(service.served(row.path).size(), servedBefore + 2);
    }
    f.endReaders();
  }
  EXPECT_GE(proxy.tunnels(), 4);
}

namespace {

// A list of `count` idle streams, as the service sends it: "[{...},...]".
std::string idleStreams(int count) {
  std::string list = "[";
  for (int i = 0; i < count; ++i) {
    char record[512];
    std::snprintf(record, sizeof record,
                  R"(%s{"timestamp":"2026-01-01T10:%02d:00.0000000","roomName":"Room %d",)"
                  R"("description":"A talk on the day's theme","transcript":"","translation":"",)"
                  R"("inputLanguage":"en","outputLanguage":"es","isActivelyStreaming":false})",
                  i == 0 ? "" : ",", i / 5 % 60, i / 5);
    list += record;
  }
  return list + "]";
}

}  // namespace

// The event list behind nginx with gzip on, which sends a compressed list
// in chunked framing: an honest list of 5,000 streams (about 70 times its
// compressed size) is shown, and a list longer than the list's bounds read
// (over 262,144 values) says so rather than showing nothing.
TEST(RepliesFromElsewhere, TheEventListShowsAnHonestCompressedListAndSaysWhenOneIsTooLong) {
  const std::string honest = idleStreams(5000);
  const std::string tooLong = idleStreams(30000);
  Nginx service(
      "server {\n  listen 127.0.0.1:%PORT%;\n  gzip on;\n  gzip_types application/json;\n  default_type "
      "application/json;\n  location = /honest/stream/LiteGetAll { alias %DIR%/honest.json; }\n"
      "  location = /long/stream/LiteGetAll { alias %DIR%/long.json; }\n}\n");
  std::ofstream(service.folder() / "honest.json") << honest;
  std::ofstream(service.folder() / "long.json") << tooLong;
  struct Row {
    const char* path;
    std::size_t size;
    int streams;
    std::string message;
  };
  for (const Row& row : {Row{"/honest", honest.size(), 5000, ""},
                         Row{"/long", tooLong.size(), 0, ReplyReader::tooLargeText}}) {
    SCOPED_TRACE(row.path);
    Fixture f;
    f.useCloud("http://127.0.0.1:" + std::to_string(service.port()) + row.path);
    f.conference = std::make_unique<ConferenceState>(f.defaults, [](const std::string&) {});
    QSignalSpy fetched(f.conference.get(), &ConferenceState::fetchFinished);
    const auto started = Clock::now();
    f.conference->refreshLiveStreams();
    // Reading the long list to its bound took 1.4 s here, and 87 s under the sanitizers on a loaded machine.
    ASSERT_TRUE(fetched.wait(sayline_test::kSanitizerTimeScale == 1 ? 30000 : 240000));
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started);
    const auto served = service.served(std::string(row.path) + "/");
    ASSERT_EQ(served.size(), 1u);
    const double sent = std::stod(served[0].substr(served[0].rfind(' ') + 1));
    std::printf("event list, %s: %zu bytes sent as %.0f (%.1f times): %d streams, message \"%s\", after %lld ms\n",
                row.path, row.size, sent, static_cast<double>(row.size) / sent, f.conference->numberOfLiveStreams(),
                f.conference->secondaryErrorMessage().toStdString().c_str(), static_cast<long long>(took.count()));
    if (row.streams) {
      EXPECT_GT(static_cast<double>(row.size) / sent, 50.0) << "not a row the old count trips on";
    }
    EXPECT_EQ(f.conference->numberOfLiveStreams(), row.streams);
    EXPECT_EQ(f.conference->secondaryErrorMessage().toStdString(), row.message);
  }
}
