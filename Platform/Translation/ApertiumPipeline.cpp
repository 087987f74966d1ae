#include "Platform/Translation/ApertiumPipeline.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <utility>

#include "Platform/Translation/StreamFormat.h"
#include "Platform/Translation/TranslationError.h"

namespace platform::translation {

using system::FileDescriptor;

namespace {

void makePipe(FileDescriptor& readEnd, FileDescriptor& writeEnd) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    throw TranslationError(std::string("Cannot make a pipe: ") + std::strerror(errno));
  }
  readEnd.reset(fds[0]);
  writeEnd.reset(fds[1]);
}

void setNonBlocking(int fd) { ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK); }

// How often a request that waits for its answer checks that every stage is
// still alive.
constexpr std::chrono::milliseconds kLivenessCheck{50};

}  // namespace

std::string ungeneratedLocaleOfEnvironment() {
  const auto missing = [](int mask, const char* variable) -> std::string {
    const char* name = std::getenv(variable);
    if (!name || !*name) return {};
    locale_t made = ::newlocale(mask, name, static_cast<locale_t>(nullptr));
    if (made) {
      ::freelocale(made);
      return {};
    }
    return name;
  };
  const char* all = std::getenv("LC_ALL");
  if (all && *all) return missing(LC_ALL_MASK, "LC_ALL");
  const std::pair<int, const char*> categories[] = {
      {LC_CTYPE_MASK, "LC_CTYPE"},       {LC_NUMERIC_MASK, "LC_NUMERIC"}, {LC_TIME_MASK, "LC_TIME"},
      {LC_COLLATE_MASK, "LC_COLLATE"},   {LC_MONETARY_MASK, "LC_MONETARY"}, {LC_MESSAGES_MASK, "LC_MESSAGES"},
      {LC_ALL_MASK, "LANG"}};
  for (const auto& [mask, variable] : categories) {
    if (std::string name = missing(mask, variable); !name.empty()) return name;
  }
  return {};
}

ApertiumPipeline::ApertiumPipeline(std::string name, std::vector<StageArguments> stages,
                                   std::chrono::milliseconds timeout)
    : name_(std::move(name)), stages_(std::move(stages)), timeout_(timeout) {}

ApertiumPipeline::~ApertiumPipeline() { stop(); }

void ApertiumPipeline::start() {
  stop();
  // The first stage reads from a socket rather than a pipe: a send with
  // MSG_NOSIGNAL to a dead chain fails with EPIPE instead of raising SIGPIPE
  // in the whole application.
  int sockets[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0) {
    throw TranslationError(std::string("Cannot make a socket pair: ") + std::strerror(errno));
  }
  FileDescriptor ours(sockets[0]);
  FileDescriptor stageInput(sockets[1]);
  ::shutdown(ours.get(), SHUT_RD);

  std::vector<ChildProcess> started;
  try {
    for (std::size_t i = 0; i < stages_.size(); ++i) {
      FileDescriptor nextInput;
      FileDescriptor stageOutput;
      makePipe(nextInput, stageOutput);
      started.push_back(ChildProcess::spawn(stages_[i], stageInput.get(), stageOutput.get()));
      stageInput = std::move(nextInput);
    }
  } catch (const TranslationError& error) {
    throw TranslationError("Cannot start the translation chain " + name_ + ": " + error.what());
  }
  // stageInput now holds the read end of the last stage's output.
  fromChain_ = std::move(stageInput);
  toChain_ = std::move(ours);
  setNonBlocking(toChain_.get());
  setNonBlocking(fromChain_.get());
  processes_ = std::move(started);
  pending_.clear();
  ++startCount_;
}

void ApertiumPipeline::stop() {
  // Closing our ends first lets stages that are still alive see the end of
  // their input; killing then makes sure none lingers.
  toChain_.reset();
  fromChain_.reset();
  for (ChildProcess& process : processes_) process.kill();
  processes_.clear();
  pending_.clear();
}

std::vector<pid_t> ApertiumPipeline::processIds() const {
  std::vector<pid_t> ids;
  for (const ChildProcess& process : processes_) ids.push_back(process.pid());
  return ids;
}

bool ApertiumPipeline::everyStageRuns() {
  bool running = !processes_.empty();
  for (ChildProcess& process : processes_) {
    if (process.hasExited()) running = false;
  }
  return running;
}

ApertiumPipeline::Exchange ApertiumPipeline::exchange(const std::string& request,
                                                      std::string& response) {
  const auto deadline = std::chrono::steady_clock::now() + timeout_;
  std::size_t written = 0;
  // Reading while writing: a long text must not fill every pipe of the chain
  // while nobody drains its end.
  for (;;) {
    const std::size_t end = pending_.find('\0');
    if (end != std::string::npos) {
      response = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      return Exchange::answered;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return Exchange::timedOut;

    pollfd fds[2] = {{fromChain_.get(), POLLIN, 0}, {toChain_.get(), POLLOUT, 0}};
    const nfds_t count = written < request.size() ? 2 : 1;
    const int ready = ::poll(fds, count, static_cast<int>(std::min(left, kLivenessCheck).count()));
    if (ready < 0) {
      if (errno == EINTR) continue;
      return Exchange::broken;
    }
    // A stage that died may leave the rest of the chain waiting for input
    // for ever rather than ending it: no answer is coming then.
    if (ready == 0) {
      if (!everyStageRuns()) return Exchange::broken;
      continue;
    }
    if (count == 2 && (fds[1].revents & (POLLOUT | POLLERR | POLLHUP))) {
      const ssize_t n = ::send(toChain_.get(), request.data() + written, request.size() - written,
                               MSG_NOSIGNAL);
      if (n > 0) {
        written += static_cast<std::size_t>(n);
      } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
        return Exchange::broken;
      }
    }
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
      char buffer[8192];
      const ssize_t n = ::read(fromChain_.get(), buffer, sizeof buffer);
      if (n > 0) {
        pending_.append(buffer, static_cast<std::size_t>(n));
      } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
        return Exchange::broken;
      }
    }
  }
}

std::string ApertiumPipeline::translate(std::string_view text) {
  // A stage that dies makes the stages after it flush and print a "\0" of
  // their own, which reads like an answer, and it may do so before the dead
  // stage can be seen to have ended. So every request ends in a format block
  // of its own, which each stage passes on unchanged after the text: only an
  // answer that ends in it went through the whole chain.
  const std::string marker = "[#" + std::to_string(++requestCount_) + "]";
  std::string request = escapeForStream(text);
  request += marker;
  request += '\n';
  request += '\0';

  for (int attempt = 0;; ++attempt) {
    if (!everyStageRuns()) start();
    std::string response;
    Exchange outcome = exchange(request, response);
    if (outcome == Exchange::answered) {
      const std::size_t at = response.rfind(marker);
      const std::string_view after =
          at == std::string::npos ? std::string_view() : std::string_view(response).substr(at + marker.size());
      if (at != std::string::npos && (after.empty() || after == "\n")) {
        response.resize(at);
        return unescapeFromStream(response);
      }
      outcome = Exchange::broken;
    }
    stop();
    if (outcome == Exchange::timedOut) {
      throw TranslationError("The translation chain " + name_ + " did not answer within " +
                             std::to_string(timeout_.count()) + " ms");
    }
    if (attempt > 0) {
      // Apertium's tools abort at start under a locale the system lacks.
      const std::string locale = ungeneratedLocaleOfEnvironment();
      if (!locale.empty()) {
        throw TranslationError("The translation chain " + name_ + " stopped: the locale \"" + locale +
                                   "\" is not generated on this computer",
                               locale);
      }
      throw TranslationError("The translation chain " + name_ + " stopped while translating");
    }
  }
}

}  // namespace platform::translation
