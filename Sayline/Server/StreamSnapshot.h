#pragma once
// The reply to GET "/stream/LiteGetStream": the snapshot's JSON bytes and
// its headers, built once from the panel's values and never changed after.
//
// Layout: "{", a line feed, one member per line (four spaces, the quoted key,
// ": ", the value), members joined by "," and a line feed, then a line feed
// and "}" with no line feed at the end. Text values are written by a JSON
// string encoder (quotes, backslashes and control characters escaped, other
// characters as UTF-8, invalid UTF-8 replaced by U+FFFD), so the bytes are
// always valid JSON. The transcript and the four translations have their
// double quotes turned into apostrophes first; the speaker language and the
// first translation language have "_" turned into "-".
//
// Thread: build on any thread (the main thread builds one per change); a built
// snapshot is immutable and may be read from any number of threads.

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Sayline/Server/StreamSnapshotValues.h"

namespace sayline {

class StreamSnapshot {
 public:
  using Header = std::pair<std::string, std::string>;

  // `now` becomes the "timestamp" member (UTC, "yyyy-MM-dd HH:mm:ss +0000").
  static std::shared_ptr<const StreamSnapshot> make(const StreamSnapshotValues& values,
                                                    std::chrono::system_clock::time_point now);

  // The JSON text of `values` at `now`.
  static std::string encode(const StreamSnapshotValues& values, std::chrono::system_clock::time_point now);

  // The reply's status is always 200 "OK".
  static constexpr int status = 200;
  const std::string& body() const { return body_; }
  // "Content-Type", then the four cross-origin headers, in reply order.
  // "Content-Length" is the server's to add.
  const std::vector<Header>& headers() const { return headers_; }

 private:
  explicit StreamSnapshot(std::string body);

  std::string body_;
  std::vector<Header> headers_;
};

}  // namespace sayline
