#include "Sayline/Server/LocalNetworkOrigin.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <string>

namespace sayline {
namespace {

bool isLocalIPv4(const std::string& host) {
  std::array<std::uint8_t, 4> a{};
  if (inet_pton(AF_INET, host.c_str(), a.data()) != 1) return false;
  return a[0] == 127 || a[0] == 10 || (a[0] == 172 && (a[1] & 0xF0) == 16) || (a[0] == 192 && a[1] == 168) ||
         (a[0] == 169 && a[1] == 254);
}

bool isLocalIPv6(const std::string& host) {
  std::array<std::uint8_t, 16> a{};
  if (inet_pton(AF_INET6, host.c_str(), a.data()) != 1) return false;
  const std::array<std::uint8_t, 16> loopback{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  return a == loopback || (a[0] & 0xFE) == 0xFC || (a[0] == 0xFE && (a[1] & 0xC0) == 0x80);
}

bool isPort(std::string_view text) {
  if (text.empty() || text.size() > 5) return false;
  unsigned value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  return value <= 65535;
}

bool sameText(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

}  // namespace

std::string machineHostName() {
  std::array<char, 256> name{};
  if (::gethostname(name.data(), name.size() - 1) != 0) return {};
  return name.data();
}

bool isOwnHost(std::string_view host, const OwnHostNames& names) {
  std::string_view name = host;
  std::string_view port;
  if (!host.empty() && host.front() == '[') {
    const auto close = host.find(']');
    if (close == std::string_view::npos) return false;
    std::array<std::uint8_t, 16> address{};
    if (inet_pton(AF_INET6, std::string(host.substr(1, close - 1)).c_str(), address.data()) != 1) return false;
    port = host.substr(close + 1);
    return port.empty() || (port.front() == ':' && isPort(port.substr(1)));
  }
  const auto colon = host.find(':');
  if (colon != std::string_view::npos) {
    name = host.substr(0, colon);
    if (!isPort(host.substr(colon + 1))) return false;
  }
  if (name.empty()) return false;
  std::array<std::uint8_t, 4> address{};
  if (inet_pton(AF_INET, std::string(name).c_str(), address.data()) == 1) return true;
  if (sameText(name, "localhost")) return true;
  const std::string_view machine = names.machine;
  if (!machine.empty()) {
    const std::string local = std::string(machine.substr(0, machine.find('.'))) + ".local";
    if (sameText(name, machine) || sameText(name, local)) return true;
  }
  return !names.backup.empty() && sameText(name, names.backup);
}

bool isLocalNetworkOrigin(std::string_view origin) {
  constexpr std::string_view scheme = "http://";
  if (origin.substr(0, scheme.size()) != scheme) return false;
  std::string_view rest = origin.substr(scheme.size());
  std::string_view host;
  bool v6 = false;
  if (!rest.empty() && rest.front() == '[') {
    const auto close = rest.find(']');
    if (close == std::string_view::npos) return false;
    host = rest.substr(1, close - 1);
    rest = rest.substr(close + 1);
    v6 = true;
  } else {
    const auto colon = rest.find(':');
    host = rest.substr(0, colon);
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon);
  }
  if (!rest.empty() && (rest.front() != ':' || !isPort(rest.substr(1)))) return false;
  const std::string hostText(host);
  return v6 ? isLocalIPv6(hostText) : isLocalIPv4(hostText);
}

bool mayInform(const platform::http::HttpRequest& request, const OwnHostNames& names) {
  // A page of a site whose name now leads here is same-origin with this
  // server: it sends neither "Origin" nor fetch metadata that would tell it
  // apart, and may set any header. Only the name it asked for does.
  const std::string* host = request.header("Host");
  if (host == nullptr || !isOwnHost(*host, names)) return false;
  // A cross-origin CORS request names its page, and any other request that
  // names one is judged by it too.
  if (const std::string* origin = request.header("Origin")) return isLocalNetworkOrigin(*origin);
  // A page cannot set this header without CORS, which would have named the
  // page above: the request comes from one of our own pages.
  if (request.header(informHeaderName)) return true;
  // Where the browser says what the request is, only a page of this server
  // asking through fetch may: no <img>, <script>, frame, link or no-cors fetch
  // of another page.
  if (const std::string* site = request.header("Sec-Fetch-Site")) {
    const std::string* mode = request.header("Sec-Fetch-Mode");
    return *site == "same-origin" && mode && *mode == "cors";
  }
  // Over plain http to a network address a browser sends neither, so a
  // browser is told by its user agent, which a page cannot change outside
  // CORS; any other client may ask plainly.
  const std::string* agent = request.header("User-Agent");
  return agent == nullptr || agent->rfind("Mozilla/", 0) != 0;
}

}  // namespace sayline
