#pragma once
// One audio input device as the user picks it.

#include <cstdint>
#include <functional>
#include <string>

namespace kestrun {

// Device id: stable for one device across restarts of the app and the sound server.
using DeviceID = std::uint32_t;

struct AudioDevice {
  DeviceID id = 0;
  std::string name;  // human name

  friend bool operator==(const AudioDevice&, const AudioDevice&) = default;
};

}  // namespace kestrun

template <>
struct std::hash<kestrun::AudioDevice> {
  std::size_t operator()(const kestrun::AudioDevice& device) const noexcept {
    return std::hash<std::uint32_t>{}(device.id) ^ (std::hash<std::string>{}(device.name) << 1);
  }
};
