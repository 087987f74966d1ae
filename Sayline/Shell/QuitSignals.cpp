#include "Sayline/Shell/QuitSignals.h"

#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace sayline {
namespace {

// What the handler reaches: it may run on any thread, at any moment.
std::atomic<int> pipeWriteEnd{-1};
std::atomic<int> signalsReceived{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void onQuitSignal(int number) {
  // Only the first asks for the quit. Those after it (a logout's SIGHUP
  // right behind its SIGTERM) come while the quit delivers what is owed,
  // which its own deadline already bounds.
  if (signalsReceived.fetch_add(1) != 0) return;
  const int savedErrno = errno;
  const int writeEnd = pipeWriteEnd.load();
  const unsigned char byte = static_cast<unsigned char>(number);
  if (writeEnd >= 0 && ::write(writeEnd, &byte, 1) < 0) {
    // A full pipe already holds a signal.
  }
  errno = savedErrno;
}

}  // namespace

const std::vector<int>& QuitSignals::handled() {
  static const std::vector<int> numbers{SIGTERM, SIGINT, SIGHUP};
  return numbers;
}

QuitSignals::QuitSignals(QObject* parent) : QObject(parent) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;  // the signals keep their default
  readEnd_ = ends[0];
  writeEnd_ = ends[1];
  notifier_ = std::make_unique<QSocketNotifier>(readEnd_, QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, &QuitSignals::readPipe);
  previousWriteEnd_ = pipeWriteEnd.exchange(writeEnd_);
  previousCount_ = signalsReceived.exchange(0);

  struct sigaction action {};
  action.sa_handler = onQuitSignal;
  action.sa_flags = SA_RESTART;
  ::sigemptyset(&action.sa_mask);
  for (const int number : handled()) ::sigaddset(&action.sa_mask, number);
  previous_.resize(handled().size());
  for (std::size_t i = 0; i < handled().size(); ++i) ::sigaction(handled()[i], &action, &previous_[i]);
}

QuitSignals::~QuitSignals() {
  if (readEnd_ < 0) return;
  for (std::size_t i = 0; i < handled().size(); ++i) ::sigaction(handled()[i], &previous_[i], nullptr);
  pipeWriteEnd = previousWriteEnd_;
  signalsReceived = previousCount_;
  notifier_.reset();
  ::close(readEnd_);
  ::close(writeEnd_);
}

void QuitSignals::readPipe() {
  unsigned char byte = 0;
  ssize_t got = 0;
  int number = 0;
  while ((got = ::read(readEnd_, &byte, 1)) == 1) number = byte;
  if (number != 0) emit received(number);
}

}  // namespace sayline
