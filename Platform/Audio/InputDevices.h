#pragma once
// The machine's audio input devices as the sound server lists them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::audio {

struct InputDevice {
  // Stable across restarts of the app and the server: derived from sourceName.
  std::uint32_t id = 0;
  std::string name;        // human name ("Built-in Audio Analog Stereo")
  std::string sourceName;  // the server's own name of the source
  std::uint32_t channelCount = 0;
  std::uint32_t sampleRate = 0;
};

// The id of the device with this server name: 32-bit FNV-1a of the name,
// never 0.
std::uint32_t inputDeviceId(std::string_view sourceName);

struct InputDeviceList {
  bool serverReachable = false;  // false: no sound server answered
  bool listed = false;           // false: the server did not give its list
  std::string error;             // why not, when either is false
  std::vector<InputDevice> devices;
};

// The server's sources that are inputs (monitors of outputs are left out),
// in the server's order. Never throws. Thread-safe (each call has its own
// connection).
InputDeviceList listInputDevices();

// The id of the server's default input (inputDeviceId of its name), whether
// or not that source is listed; none when no server answers or it names no
// default. Never throws. Thread-safe.
std::optional<std::uint32_t> defaultInputDeviceId();

}  // namespace platform::audio
