#pragma once
// What a local server run takes once, when it starts: the panel's plain
// values and where and how it listens. A later change reaches the server only
// when it starts again.
//
// Thread: a plain value; readPort on the GUI thread (it reads the store).

#include <cstdint>
#include <filesystem>
#include <string>

#include "Sayline/Cloud/StreamPageAddress.h"
#include "Sayline/Settings/UserDefaults.h"

namespace sayline {

struct LocalServerSettings {
  static constexpr const char* portSettingsKey = "LocalServerPort";
  static constexpr std::uint16_t defaultPort = 8080;

  std::string roomName;
  bool isActivelyStreaming = false;
  // Caption pages poll every 250 ms when true, else every 500 ms.
  bool speedPlus = false;

  // 0 picks a free port (tests).
  std::uint16_t port = defaultPort;
  // Every IPv4 interface, plus the IPv6 loopback "::1" where the machine has
  // it (the overlay links use it); tests listen on "127.0.0.1" only.
  std::string bindAddress = "0.0.0.0";
  // Where the page templates are read from ("index.html", ...); empty:
  // PageFolder::defaultPath().
  std::filesystem::path pagesFolder;
  // The cloud web site's root of public stream pages, ending in "/": the
  // pages link the room's public page as this root followed by its name.
  std::string cloudWebRoot = defaultCloudWebRoot;
  static constexpr const char* defaultCloudWebRoot = StreamPageAddress::defaultWebRoot;

  // The port kept in the store; the default when none or an unusable value
  // (outside 1 to 65535) is stored.
  static std::uint16_t readPort(const UserDefaults& defaults);
};

}  // namespace sayline
