/*
 * Answers device queries over a connection opened for that one call, turning an AudioError into
 * result fields or an empty optional. The ids are computed from source names, so CaptureEngine can
 * find a device again by hashing the names it lists.
 */
#include "Platform/Audio/InputDevices.h"

#include <memory>

#include "Platform/Audio/AudioError.h"
#include "Platform/Audio/PulseConnection.h"

namespace platform::audio {

std::uint32_t inputDeviceId(std::string_view sourceName) {
  std::uint32_t hash = 2166136261u;
  for (const char c : sourceName) {
    // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
    // change the id.
    hash ^= static_cast<std::uint8_t>(c);
    hash *= 16777619u;
  }
  return hash == 0 ? 1 : hash;
}

InputDeviceList listInputDevices() {
  InputDeviceList list;
  std::unique_ptr<PulseConnection> connection;
  try {
    connection = std::make_unique<PulseConnection>("Sayline device list");
  } catch (const AudioError& error) {
    list.error = error.what();
    return list;
  }
  list.serverReachable = true;
  try {
    for (const PulseSource& source : connection->sources()) {
      if (source.isMonitor) continue;
      list.devices.push_back({inputDeviceId(source.name), source.description, source.name, source.channelCount, source.sampleRate});
    }
    list.listed = true;
  } catch (const AudioError& error) {
    // Here serverReachable stays true and listed false, which tells this failure from a missing
    // server.
    list.error = error.what();
    list.devices.clear();
  }
  return list;
}

std::optional<std::uint32_t> defaultInputDeviceId() {
  try {
    const PulseConnection connection("Sayline device list");
    const std::optional<std::string> name = connection.defaultSourceName();
    if (!name) return std::nullopt;
    return inputDeviceId(*name);
  } catch (const AudioError&) {
    return std::nullopt;
  }
}

}  // namespace platform::audio
