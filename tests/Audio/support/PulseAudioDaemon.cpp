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
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;


bool isZombie(int pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  const auto close = line.rfind(')');
  return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z';
}

// The server is not our child and nobody may reap it: a zombie counts as gone.
bool processAlive(int pid) { return pid > 0 && ::kill(pid, 0) == 0 && !isZombie(pid); }

int readPid(const std::string& path) {
  std::ifstream file(path);
  int pid = 0;
  file >> pid;
  return pid;
}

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

int runProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& environment, double timeoutSeconds) {
  std::vector<char*> argv;
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  // The child's own environment: the server and pactl find theirs through
  // XDG_RUNTIME_DIR, not the link the tests' clients use.
  const auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
  std::vector<std::string> names{"PULSE_SERVER"};
  for (const auto& entry : environment) names.push_back(nameOf(entry));
  std::vector<char*> envp;
  for (char** entry = environ; *entry; ++entry)
    if (std::find(names.begin(), names.end(), nameOf(*entry)) == names.end()) envp.push_back(*entry);
  for (const auto& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
  envp.push_back(nullptr);
  // Spawned, not forked: a fork copies this process's page tables (it maps
  // gigabytes under the sanitizers) on the calling thread, and every page
  // written after it faults once, whichever thread writes it.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = -1;
  const int spawned = ::posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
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

std::unique_ptr<PulseAudioDaemon> PulseAudioDaemon::start(std::string& why) {
  char pattern[] = "/tmp/sayline-pulse-XXXXXX";
  if (!::mkdtemp(pattern)) {
    why = "cannot create a runtime folder";
    return nullptr;
  }
  std::unique_ptr<PulseAudioDaemon> daemon(new PulseAudioDaemon());
  daemon->runtimeDir_ = pattern;

  const std::string home = daemon->runtimeDir_ + "/home";
  std::filesystem::create_directories(home);
  // Only the native protocol: no hardware, bus or session modules that a CI
  // container lacks. Anonymous access spares the cookie exchange.
  const int status = runProgram({"pulseaudio", "--daemonize=yes", "-n", "--exit-idle-time=-1", "--use-pid-file=yes",
                                 "--disable-shm=yes", "--log-target=file:" + daemon->runtimeDir_ + "/pulse.log",
                                 "-L", "module-native-protocol-unix auth-anonymous=1"},
                                {"XDG_RUNTIME_DIR=" + daemon->runtimeDir_, "HOME=" + home}, 30.0);
  daemon->pid_ = readPid(daemon->runtimeDir_ + "/pulse/pid");
  if (status != 0 || !processAlive(daemon->pid_)) {
    why = "pulseaudio did not start (status " + std::to_string(status) + ")";
    return nullptr;
  }
  // Ready when pactl gets an answer.
  const auto deadline = Clock::now() + std::chrono::seconds(15);
  while (!daemon->pactl({"info"})) {
    if (Clock::now() > deadline) {
      why = "pulseaudio did not answer";
      return nullptr;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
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

PulseAudioDaemon::~PulseAudioDaemon() {
  if (processAlive(pid_)) {
    ::kill(pid_, SIGTERM);
    ::kill(pid_, SIGCONT);  // a held server ends too
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (processAlive(pid_) && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (processAlive(pid_)) ::kill(pid_, SIGKILL);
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
  return runProgram(command, {"XDG_RUNTIME_DIR=" + runtimeDir_, "HOME=" + runtimeDir_ + "/home"}, 15.0) == 0;
}

void PulseAudioDaemon::hold() {
  if (pid_ > 0) ::kill(pid_, SIGSTOP);
}

void PulseAudioDaemon::resume() {
  if (pid_ > 0) ::kill(pid_, SIGCONT);
}

void PulseAudioDaemon::kill() {
  if (processAlive(pid_)) ::kill(pid_, SIGKILL);
  const auto deadline = Clock::now() + std::chrono::seconds(5);
  while (processAlive(pid_) && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  pid_ = 0;
}

bool PulseAudioDaemon::addPipeSource(const std::string& sourceName, const std::string& fifoPath, int rate, int channels) {
  return pactl({"load-module", "module-pipe-source", "source_name=" + sourceName, "file=" + fifoPath, "format=s16le",
                "rate=" + std::to_string(rate), "channels=" + std::to_string(channels),
                "source_properties=device.description=VirtualMic"}) &&
         pactl({"set-default-source", sourceName});
}

bool writeToPipeSource(const std::string& fifoPath, const std::vector<float>& samples) {
  std::vector<std::int16_t> pcm(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i)
    pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(samples[i], -1.0f, 32767.0f / 32768.0f) * 32768.0f));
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
