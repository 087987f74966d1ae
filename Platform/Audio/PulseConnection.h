#pragma once
// Internal: one connection to the PulseAudio server (PipeWire speaks the same
// protocol) with its own event thread. Callbacks of the library run on that
// thread with the loop lock held; every other call takes the lock first.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct pa_threaded_mainloop;
struct pa_context;
struct pa_operation;

namespace platform::audio {

// One source as the server lists it.
struct PulseSource {
  std::string name;         // the server's stable name, e.g. "alsa_input.pci-0000_00_1f.3.analog-stereo"
  std::string description;  // the human name
  std::uint32_t channelCount = 0;
  std::uint32_t sampleRate = 0;
  bool isMonitor = false;   // a monitor of an output, not an input
};

class PulseConnection {
 public:
  // Connects without spawning a server. Throws AudioError when no server answers.
  explicit PulseConnection(const char* clientName);
  ~PulseConnection();
  PulseConnection(const PulseConnection&) = delete;
  PulseConnection& operator=(const PulseConnection&) = delete;

  pa_threaded_mainloop* mainloop() const { return mainloop_; }
  pa_context* context() const { return context_; }

  // Holds the loop lock for its lifetime. Never taken on the event thread.
  class Lock {
   public:
    explicit Lock(const PulseConnection& connection);
    ~Lock();
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

   private:
    pa_threaded_mainloop* mainloop_;
  };

  // With the lock held: waits until the operation finishes and releases it.
  // False when the operation could not be started (null).
  bool await(pa_operation* operation) const;

  // The server's sources in its own order. Throws AudioError. Takes the lock.
  std::vector<PulseSource> sources() const;
  // One source by name; "@DEFAULT_SOURCE@" names the default. Throws AudioError. Takes the lock.
  PulseSource source(const std::string& name) const;

  // The server's default source name; none when the server names none.
  // Throws AudioError when the server does not answer. Takes the lock.
  std::optional<std::string> defaultSourceName() const;

  // Whether the connection still stands (not failed or ended). Takes the lock.
  bool isConnected() const;

  // Text of the context's last error.
  std::string lastError() const;
  int lastErrorCode() const;

 private:
  pa_threaded_mainloop* mainloop_ = nullptr;
  pa_context* context_ = nullptr;
};

}  // namespace platform::audio
