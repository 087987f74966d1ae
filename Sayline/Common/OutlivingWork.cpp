#include "Sayline/Common/OutlivingWork.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <pthread.h>

namespace sayline::outlivingwork {
namespace {

struct Registry {
  std::mutex mutex;
  std::condition_variable changed;
  int running = 0;
};

Registry& registry() {
  // Never destroyed: a thread may count itself out during the process's end.
  static Registry* const shared = new Registry;
  return *shared;
}

}  // namespace

Count::Count() {
  Registry& shared = registry();
  std::lock_guard lock(shared.mutex);
  ++shared.running;
}

Count::~Count() {
  Registry& shared = registry();
  std::lock_guard lock(shared.mutex);
  --shared.running;
  shared.changed.notify_all();
}

void start(const char* name, std::function<void()> work) {
  // Counted before the thread exists, so a quit right now waits for it too.
  auto counted = std::make_unique<Count>();
  std::thread([name, work = std::move(work), counted = std::move(counted)]() mutable {
    pthread_setname_np(pthread_self(), name);
    work();
    // Released before the thread counts itself out.
    work = nullptr;
    counted.reset();
  }).detach();
}

bool waitUntilDone(std::chrono::milliseconds limit) {
  Registry& shared = registry();
  std::unique_lock lock(shared.mutex);
  return shared.changed.wait_for(lock, limit, [&] { return shared.running == 0; });
}

}  // namespace sayline::outlivingwork
