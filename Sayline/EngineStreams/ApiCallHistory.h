#pragma once
// The request bodies an engine stream screen has sent to the cloud stream
// service, as the screen shows them on request: "/n" (a slash and an n)
// before the first body, then each body as sent, with nothing between them.
// Only the newest bodies are kept past `limit` characters, whole bodies
// (the newest always).
//
// Thread: GUI thread.

#include <QString>
#include <cstddef>
#include <deque>
#include <string>

namespace sayline {

class ApiCallHistory {
 public:
  explicit ApiCallHistory(std::size_t limit) : limit_(limit) {}

  void append(const std::string& body) {
    bodies_.push_back(body);
    characters_ += body.size();
    while (bodies_.size() > 1 && characters_ > limit_) {
      characters_ -= bodies_.front().size();
      bodies_.pop_front();
    }
  }

  QString text() const {
    if (bodies_.empty()) return {};
    QString text = QStringLiteral("/n");
    for (const auto& body : bodies_) text += QString::fromStdString(body);
    return text;
  }

 private:
  std::size_t limit_;
  std::deque<std::string> bodies_;
  std::size_t characters_ = 0;
};

}  // namespace sayline
