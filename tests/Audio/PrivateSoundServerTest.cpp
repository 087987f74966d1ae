// The private sound server's hold on the test process: it must not change
// the environment, which other threads read at any moment (Qt reads it as
// each of its threads starts, libpulse and getenv as they please), and the
// process's clients reach it only while it runs. Its start waits for the
// server's own word, however long a loaded machine keeps it from running,
// and a server that ends first fails it with what it waited for. A test
// that dies leaves its output to the test runner, which reads it to its end.
// A speaker at its virtual microphone is done before the test goes on,
// however the test's wait for the words ends.

#include <gtest/gtest.h>

#include <csignal>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "common/TemporaryFolder.h"
#include "support/PulseAudioDaemon.h"

extern char** environ;

namespace {

std::vector<std::string> environmentEntries() {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry; ++entry) entries.emplace_back(*entry);
  return entries;
}

TEST(PrivateSoundServer, LeavesTheEnvironmentAsItWasAndIsReachedOnlyWhileItRuns) {
  const char* const server = std::getenv("PULSE_SERVER");
  ASSERT_NE(server, nullptr) << "the program points its clients at the private servers";
  TemporaryFolder home;
  // pactl as a client of this process: with its PULSE_SERVER.
  const auto reached = [&, clients = std::string(server)] {
    return runProgram({"pactl", "info"}, {"PULSE_SERVER=" + clients, "HOME=" + home.path.string()}) == 0;
  };
  char** const array = environ;
  const auto entries = environmentEntries();
  EXPECT_FALSE(reached()) << "no server runs yet";

  std::string why;
  auto first = PulseAudioDaemon::start(why);
  ASSERT_TRUE(first) << why;
  EXPECT_EQ(environ, array) << "moved, and the old array freed under a reader";
  EXPECT_TRUE(environmentEntries() == entries) << "changed";  // values unprinted: they may hold secrets
  EXPECT_TRUE(reached());

  // A second server takes the link over; the first one's end leaves it be.
  auto second = PulseAudioDaemon::start(why);
  ASSERT_TRUE(second) << why;
  first.reset();
  EXPECT_TRUE(reached());
  second.reset();
  EXPECT_FALSE(reached()) << "none runs any more";

  EXPECT_EQ(environ, array) << "moved, and the old array freed under a reader";
  EXPECT_TRUE(environmentEntries() == entries) << "changed";
}

// Kept off the cores longer than a fixed wait of a quarter minute allowed,
// as a machine loaded far over could.
TEST(PrivateSoundServer, AServerKeptFromRunningAtItsStartIsWaitedFor) {
  using namespace std::chrono_literals;
  std::jthread resume;
  std::string why;
  const auto before = std::chrono::steady_clock::now();
  auto server = PulseAudioDaemon::start(why, [&](int pid) {
    ::kill(pid, SIGSTOP);
    resume = std::jthread([pid] {
      std::this_thread::sleep_for(16s);
      ::kill(pid, SIGCONT);
    });
  });
  ASSERT_TRUE(server) << why;
  EXPECT_GE(std::chrono::steady_clock::now() - before, 16s);
  EXPECT_TRUE(server->pactl({"info"}));
}

TEST(PrivateSoundServer, AServerThatEndsBeforeItIsReadyFailsTheStartSayingWhatItWaitedFor) {
  std::string why;
  int killed = 0;
  auto server = PulseAudioDaemon::start(why, [&](int pid) {
    killed = pid;
    ::kill(pid, SIGKILL);
  });
  EXPECT_FALSE(server);
  EXPECT_NE(why.find("pulseaudio (pid " + std::to_string(killed) + ") to say READY=1"), std::string::npos) << why;
  EXPECT_NE(why.find("killed by signal 9"), std::string::npos) << why;
}

// A test killed while its server runs (a sanitizer's report, a crash): the
// runner reads the test's output until no process holds it any more, so a
// server left holding it would keep the runner waiting until its time-out.
TEST(PrivateSoundServer, ATestThatDiesLeavesItsOutputToTheRunner) {
  int output[2];
  int told[2];
  ASSERT_EQ(::pipe2(output, O_CLOEXEC), 0);
  ASSERT_EQ(::pipe2(told, O_CLOEXEC), 0);
  const pid_t test = ::fork();
  ASSERT_GE(test, 0);
  if (test == 0) {
    ::dup2(output[1], STDERR_FILENO);
    std::string why;
    int serverPid = 0;
    auto server = PulseAudioDaemon::start(why, [&](int pid) { serverPid = pid; });
    const std::string message =
        server ? std::to_string(serverPid) + " " + server->runtimeDir() : std::to_string(serverPid) + " - " + why;
    [[maybe_unused]] const auto written = ::write(told[1], message.data(), message.size());
    ::kill(::getpid(), SIGKILL);
  }
  ::close(output[1]);
  ::close(told[1]);
  int status = 0;
  ASSERT_EQ(::waitpid(test, &status, 0), test);
  std::string message;
  char buffer[4096];
  for (ssize_t length; (length = ::read(told[0], buffer, sizeof buffer)) > 0;) message.append(buffer, length);
  ::close(told[0]);
  int serverPid = 0;
  std::string runtimeDir;
  std::istringstream(message) >> serverPid >> runtimeDir;

  // The dead test's descriptors are closed by the time it is reaped, so
  // the end of its output can only wait for someone else holding it.
  bool ended = false;
  for (pollfd waiting{output[0], POLLIN, 0}; ::poll(&waiting, 1, 1000) > 0;) {
    const ssize_t length = ::read(output[0], buffer, sizeof buffer);
    if (length <= 0) {
      ended = length == 0;
      break;
    }
  }
  ::close(output[0]);
  if (serverPid > 0) ::kill(serverPid, SIGKILL);  // no longer this process's child: nobody else stops it
  if (runtimeDir != "-" && !runtimeDir.empty()) std::filesystem::remove_all(runtimeDir);

  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the test did not die as killed";
  ASSERT_NE(runtimeDir, "-") << message;
  EXPECT_TRUE(ended) << "the server still held the dead test's output";
}

// An exception out of the wait for the words (a thread the app could not
// start, say) while the speaker is mid-speech: it reaches the test, as the
// test's failure, once the speaker is done. A speaker's thread left running
// would end the program in std::terminate, the test unnamed.
TEST(SpeakerAtAPipeSource, AnExceptionOutOfTheWaitReachesTheTestOnceTheSpeakerIsDone) {
  const TemporaryFolder folder;
  const std::string fifo = (folder.path / "microphone").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Four seconds: more than the FIFO holds, so the speaker still speaks when the wait gives up.
  const std::vector<float> speech(4 * 16000, 0.25f);
  std::atomic<bool> heardSome{false};
  std::atomic<bool> waitEnded{false};
  std::size_t heard = 0;
  std::jthread listener([&] {
    const int fd = ::open(fifo.c_str(), O_RDONLY | O_CLOEXEC);
    char buffer[4096];
    for (ssize_t length; fd >= 0 && (length = ::read(fd, buffer, sizeof buffer)) > 0;) {
      heard += static_cast<std::size_t>(length);
      if (!heardSome.exchange(true)) {
        heardSome.notify_all();
        waitEnded.wait(false);
      }
    }
    if (fd >= 0) ::close(fd);
    heardSome = true;
    heardSome.notify_all();
  });

  EXPECT_THROW(speakWhile(fifo, speech,
                          [&]() -> bool {
                            heardSome.wait(false);
                            waitEnded = true;
                            waitEnded.notify_all();
                            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again),
                                                    "a thread could not start");
                          }),
               std::system_error);
  listener.join();
  EXPECT_EQ(heard, speech.size() * sizeof(std::int16_t)) << "the speaker said all of it before the test went on";
}

}  // namespace
