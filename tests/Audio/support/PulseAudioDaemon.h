#pragma once
// A private PulseAudio server for one test: its own runtime folder, only the
// native protocol loaded, no session bus needed. The server runs as a child
// of the test's process; it is stopped and reaped, and its folder removed,
// when the object goes.
//
// The sound clients of the test process reach it through PULSE_SERVER, which
// names a link of the process's own: start() points the link at the new
// server's socket, and the server's end removes it, so with no server
// running a client finds none. PULSE_SERVER is set once, before main starts
// any thread, by programs that link PrivateSoundServerClients.cpp: changing
// the environment while other threads read it (Qt starting a thread,
// libpulse, getenv anywhere) can crash them, so nothing here changes it
// afterwards.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PulseAudioDaemon {
 public:
  // Points this process's sound clients at the link (sets PULSE_SERVER).
  // Only before any other thread runs; the link's folder goes at exit.
  static void pointClientsAtPrivateServers();

  // Starts a server and returns once it says it is ready, however long a
  // loaded machine makes that take; null with the reason in `why` (what it
  // waited for, and the server's log) when the server ends first or has not
  // answered in two minutes. `spawned` (tests of the start itself) is told
  // the server's pid as soon as it runs, before it is ready.
  static std::unique_ptr<PulseAudioDaemon> start(std::string& why, const std::function<void(int pid)>& spawned = {});
  ~PulseAudioDaemon();

  const std::string& runtimeDir() const { return runtimeDir_; }
  // Adds a virtual microphone fed through the FIFO at `fifoPath` (s16le,
  // 16 kHz mono unless told otherwise) and makes it the default input.
  // False on failure.
  bool addPipeSource(const std::string& sourceName, const std::string& fifoPath, int rate = 16000, int channels = 1);
  // Runs pactl against this server; true on exit status 0.
  bool pactl(const std::vector<std::string>& arguments) const;
  // Kills the server at once (SIGKILL), as a crash would: its clients see
  // the connection drop. The folder stays until the object goes.
  void kill();
  // Holds the server (SIGSTOP), as a machine too loaded to run it would: its
  // clients' calls wait until resume() (SIGCONT).
  void hold();
  void resume();

 private:
  PulseAudioDaemon() = default;
  // The server's exit status once it has ended (it is then reaped); none
  // while it runs.
  std::optional<int> reapIfEnded();
  // Waits for the server to end, killing it after `grace`, and reaps it.
  void reap(std::chrono::milliseconds grace);
  std::string runtimeDir_;
  std::string linkTarget_;
  int pid_ = 0;
};

// Floats (interleaved for several channels) as a pipe source reads them:
// s16le, clamped.
std::vector<std::int16_t> pipeSourceSamples(const std::vector<float>& samples);

// Writes floats (interleaved for several channels) into a pipe source's FIFO
// as s16le, as a microphone would deliver them. Blocks until the source
// reads, so only while the source exists. False when the FIFO cannot be opened.
bool writeToPipeSource(const std::string& fifoPath, const std::vector<float>& samples);

// Speaks `samples` into the pipe source at `fifoPath` (writeToPipeSource) on
// a thread of its own while `wait` runs, and returns what `wait` returned
// once the speaker is done. The speaker is joined however `wait` ends: an
// exception out of it fails the test instead of aborting the program.
bool speakWhile(const std::string& fifoPath, const std::vector<float>& samples, const std::function<bool()>& wait);

// Runs a program with an argument list (no shell) and the given extra
// environment entries ("NAME=value"), without this process's PULSE_SERVER;
// returns its exit status, -1 when it could not run or was killed, and kills
// it after `timeoutSeconds`.
int runProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {},
               double timeoutSeconds = 30.0);
