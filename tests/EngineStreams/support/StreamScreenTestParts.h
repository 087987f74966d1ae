#pragma once
// What both engine stream screens' widget fixtures give their screen the same
// way: a notice sender that never sends, the local server on loopback with an
// ephemeral port, and a fixed LAN address for the QR code.

#include <chrono>
#include <optional>
#include <string>

#include "Sayline/Server/LocalServerSettings.h"
#include "Sayline/Server/NoticeSender.h"

namespace enginestreams {

// No notice ever leaves.
struct SilentNoticeSender : sayline::NoticeSender {
  void post(const QUrl&, std::chrono::milliseconds, Completion done) override { done({false, "not sent"}); }
};

inline sayline::LocalServerSettings loopbackServerSettings() {
  sayline::LocalServerSettings server;
  server.port = 0;
  server.bindAddress = "127.0.0.1";
  server.stopOnSignals = false;
  return server;
}

// The made screen's server reports one LAN address; the screen gets a size
// that shows all of its cards.
template <typename View>
void settleOnTestDesk(View& view) {
  view.server().setAddressLookup([] { return std::optional<std::string>("192.168.1.20"); });
  view.resize(1100, 1400);
}

}  // namespace enginestreams
