#include "support/PulseAudioDaemon.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "Platform/System/FileDescriptor.h"

namespace {

using Clock = std::chrono::steady_clock;


// How long a server may take to say it is ready, or pactl to get an
// answer, before the wait counts as stuck: a start takes about 0.1 s alone
// and under 2 s beside three busy loops a core.
constexpr std::chrono::seconds answerLimit{120};

// The folder of the link this process's sound clients connect through;
// empty while they are not pointed at it.
std::string& linkFolder() {
  static std::string folder;
  return folder;
}

std::string linkPath() { return linkFolder() + "/native"; }

}  // namespace

void PulseAudioDaemon::pointClientsAtPrivateServers() {
  if (!linkFolder().empty()) return;
  char pattern[] = "/tmp/sayline-pulse-link-XXXXXX";
  if (!::mkdtemp(pattern)) {
    std::perror("cannot create the folder for the sound server's link");
    std::exit(1);
  }
  linkFolder() = pattern;
  ::setenv("PULSE_SERVER", ("unix:" + linkPath()).c_str(), 1);
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(linkFolder(), ignored);
  });
}

namespace {

// The environment of a program the tests start: this process's, without
// PULSE_SERVER (the server and pactl find theirs through XDG_RUNTIME_DIR,
// not the link the tests' clients use) and with `environment`'s entries
// ("NAME=value") in place of those of their names.
std::vector<std::string> childEnvironment(const std::vector<std::string>& environment) {
  const auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
  std::vector<std::string> names{"PULSE_SERVER"};
  for (const auto& entry : environment) names.push_back(nameOf(entry));
  std::vector<std::string> result;
  for (char** entry = environ; *entry; ++entry)
    if (std::find(names.begin(), names.end(), nameOf(*entry)) == names.end()) result.emplace_back(*entry);
  result.insert(result.end(), environment.begin(), environment.end());
  return result;
}

// Starts a program with an argument list (no shell), its input and output
// on /dev/null, its errors appended to `errorPath` unless that is empty;
// its pid, or -1 when it could not start.
pid_t spawnProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                   const std::string& errorPath = {}) {
  std::vector<char*> argv;
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const std::vector<std::string> entries = childEnvironment(environment);
  std::vector<char*> envp;
  for (const auto& entry : entries) envp.push_back(const_cast<char*>(entry.c_str()));
  envp.push_back(nullptr);
  // Spawned, not forked: a fork copies this process's page tables (it maps
  // gigabytes under the sanitizers) on the calling thread, and every page
  // written after it faults once, whichever thread writes it.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  if (!errorPath.empty())
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  pid_t child = -1;
  const int spawned = ::posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? child : -1;
}

// The last lines of a file, for a failure's message.
std::string lastLines(const std::string& path, std::size_t count = 8) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::string text;
  for (std::size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i) text += "\n  " + lines[i];
  return text.empty() ? " (empty)" : text;
}

std::string exitDescription(int status) {
  if (WIFEXITED(status)) return "exited with status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "was killed by signal " + std::to_string(WTERMSIG(status));
  return "ended";
}

}  // namespace

int runProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& environment, double timeoutSeconds) {
  const pid_t child = spawnProgram(arguments, environment);
  if (child < 0) return -1;
  const auto deadline = Clock::now() + std::chrono::duration<double>(timeoutSeconds);
  int status = 0;
  while (true) {
    const pid_t done = ::waitpid(child, &status, WNOHANG);
    if (done == child) break;
    if (done < 0) return -1;
    if (Clock::now() > deadline) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::unique_ptr<PulseAudioDaemon> PulseAudioDaemon::start(std::string& why, const std::function<void(int pid)>& spawned) {
  char pattern[] = "/tmp/sayline-pulse-XXXXXX";
  if (!::mkdtemp(pattern)) {
    why = "cannot create a runtime folder";
    return nullptr;
  }
  std::unique_ptr<PulseAudioDaemon> daemon(new PulseAudioDaemon());
  daemon->runtimeDir_ = pattern;

  const std::string home = daemon->runtimeDir_ + "/home";
  std::filesystem::create_directories(home);
  // The server says itself when it is ready (READY=1, as to a service
  // manager), so no clock decides it: a loaded machine only makes it say so
  // later.
  const std::string readyPath = daemon->runtimeDir_ + "/ready";
  platform::system::FileDescriptor ready(::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0));
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", readyPath.c_str());
  if (!ready.valid() || ::bind(ready.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    why = "cannot make the socket the sound server says it is ready on (" + readyPath + ")";
    return nullptr;
  }
  // In the foreground, as this process's child: it is known from its first
  // moment and reaped when it ends. Only the native protocol: no hardware,
  // bus or session modules that a CI container lacks. Anonymous access
  // spares the cookie exchange. Its errors go to its log, never to this
  // process's output: a test that dies would leave the server holding that
  // open, and the test runner waiting on it until its time-out.
  const std::string log = daemon->runtimeDir_ + "/pulse.log";
  daemon->pid_ = spawnProgram({"pulseaudio", "--daemonize=no", "-n", "--exit-idle-time=-1", "--use-pid-file=no",
                               "--disable-shm=yes", "--log-target=stderr", "-L",
                               "module-native-protocol-unix auth-anonymous=1"},
                              {"XDG_RUNTIME_DIR=" + daemon->runtimeDir_, "HOME=" + home, "NOTIFY_SOCKET=" + readyPath},
                              log);
  if (daemon->pid_ <= 0) {
    daemon->pid_ = 0;
    why = "cannot start pulseaudio";
    return nullptr;
  }
  if (spawned) spawned(daemon->pid_);
  const std::string waitedFor = "pulseaudio (pid " + std::to_string(daemon->pid_) + ") to say READY=1 on " + readyPath +
                                " once its socket " + daemon->runtimeDir_ + "/pulse/native listened";
  const auto deadline = Clock::now() + answerLimit;
  for (;;) {
    pollfd waiting{ready.get(), POLLIN, 0};
    if (::poll(&waiting, 1, 100) > 0) {
      char message[256];
      const ssize_t length = ::recv(ready.get(), message, sizeof message - 1, 0);
      if (length > 0 && std::string(message, static_cast<std::size_t>(length)).find("READY=1") != std::string::npos) break;
    }
    if (const auto status = daemon->reapIfEnded()) {
      why = "waiting for " + waitedFor + ": it " + exitDescription(*status) + " first; its log:" + lastLines(log);
      return nullptr;
    }
    if (Clock::now() > deadline) {
      why = "waited " + std::to_string(answerLimit.count()) + " s for " + waitedFor + " in vain; its log:" + lastLines(log);
      return nullptr;
    }
  }
  // The link is swapped in whole, so a client never finds it half made.
  if (!linkFolder().empty()) {
    const std::string target = daemon->runtimeDir_ + "/pulse/native";
    const std::string fresh = linkPath() + ".new";
    ::unlink(fresh.c_str());
    if (::symlink(target.c_str(), fresh.c_str()) != 0 || ::rename(fresh.c_str(), linkPath().c_str()) != 0) {
      why = "cannot link the sound server's socket";
      return nullptr;
    }
    daemon->linkTarget_ = target;
  }
  return daemon;
}

std::optional<int> PulseAudioDaemon::reapIfEnded() {
  if (pid_ <= 0) return std::nullopt;
  int status = 0;
  if (::waitpid(pid_, &status, WNOHANG) != pid_) return std::nullopt;
  pid_ = 0;
  return status;
}

void PulseAudioDaemon::reap(std::chrono::milliseconds grace) {
  const auto deadline = Clock::now() + grace;
  while (!reapIfEnded() && pid_ > 0) {
    if (Clock::now() > deadline) {
      ::kill(pid_, SIGKILL);
      int status = 0;
      ::waitpid(pid_, &status, 0);
      pid_ = 0;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

PulseAudioDaemon::~PulseAudioDaemon() {
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    ::kill(pid_, SIGCONT);  // a held server ends too
    reap(std::chrono::seconds(5));
  }
  std::error_code ignored;
  // Unless a later server has taken the link over.
  if (!linkTarget_.empty() && std::filesystem::read_symlink(linkPath(), ignored) == linkTarget_)
    std::filesystem::remove(linkPath(), ignored);
  std::filesystem::remove_all(runtimeDir_, ignored);
}

bool PulseAudioDaemon::pactl(const std::vector<std::string>& arguments) const {
  std::vector<std::string> command{"pactl"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return runProgram(command, {"XDG_RUNTIME_DIR=" + runtimeDir_, "HOME=" + runtimeDir_ + "/home"},
                    std::chrono::duration<double>(answerLimit).count()) == 0;
}

void PulseAudioDaemon::hold() {
  if (pid_ > 0) ::kill(pid_, SIGSTOP);
}

void PulseAudioDaemon::resume() {
  if (pid_ > 0) ::kill(pid_, SIGCONT);
}

void PulseAudioDaemon::kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  reap(std::chrono::seconds(5));
}

bool PulseAudioDaemon::addPipeSource(const std::string& sourceName, const std::string& fifoPath, int rate, int channels) {
  return pactl({"load-module", "module-pipe-source", "source_name=" + sourceName, "file=" + fifoPath, "format=s16le",
                "rate=" + std::to_string(rate), "channels=" + std::to_string(channels),
                "source_properties=device.description=VirtualMic"}) &&
         pactl({"set-default-source", sourceName});
}

std::vector<std::int16_t> pipeSourceSamples(const std::vector<float>& samples) {
  std::vector<std::int16_t> pcm(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i)
    pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(samples[i], -1.0f, 32767.0f / 32768.0f) * 32768.0f));
  return pcm;
}

bool writeToPipeSource(const std::string& fifoPath, const std::vector<float>& samples) {
  const std::vector<std::int16_t> pcm = pipeSourceSamples(samples);
  const int fd = ::open(fifoPath.c_str(), O_WRONLY);
  if (fd < 0) return false;
  const auto* bytes = reinterpret_cast<const char*>(pcm.data());
  std::size_t left = pcm.size() * sizeof(std::int16_t);
  while (left > 0) {
    const ssize_t written = ::write(fd, bytes, left);
    if (written <= 0) break;
    bytes += written;
    left -= static_cast<std::size_t>(written);
  }
  ::close(fd);
  return left == 0;
}

bool speakWhile(const std::string& fifoPath, const std::vector<float>& samples, const std::function<bool()>& wait) {
  std::jthread speaker([&] { writeToPipeSource(fifoPath, samples); });
  return wait();
}
