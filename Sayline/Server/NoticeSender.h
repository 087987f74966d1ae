#pragma once
// Sends the fail-over notice request to the cloud service: the seam that
// lets FailoverNotifier be tested against any HTTP stand-in.

#include <QUrl>
#include <chrono>
#include <functional>
#include <string>

namespace sayline {

class NoticeSender {
 public:
  struct Outcome {
    bool delivered = false;  // the service answered with a 2xx status
    std::string error;       // why not, when not delivered
  };
  using Completion = std::function<void(const Outcome&)>;

  virtual ~NoticeSender() = default;

  // POSTs to `url` with no body and no extra headers. `done` is called once,
  // on the calling thread, when the outcome is known: the answer's status, a
  // transport error, a reply too large to read
  // (its body is never kept) or `timeout` after the start. A sender destroyed first
  // never calls it.
  virtual void post(const QUrl& url, std::chrono::milliseconds timeout, Completion done) = 0;
};

}  // namespace sayline
