/*
 * Puts its own getaddrinfo in front of the system's and holds lookups of one name on a condition
 * variable. The objects and the lookup threads share the state below, guarded by the mutex.
 */
#include "common/StalledLookup.h"

#include <dlfcn.h>
#include <netdb.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>

namespace {

std::mutex mutex;
std::condition_variable released;
bool stalling = false;
int generation = 0;  // of the StalledLookups that holds the lookups
int lookupsBegun = 0;

}  // namespace

namespace sayline_test {

StalledLookups::StalledLookups() {
  std::lock_guard lock(mutex);
  stalling = true;
  ++generation;
  lookupsBegun = 0;
}

StalledLookups::~StalledLookups() {
  {
    std::lock_guard lock(mutex);
    stalling = false;
  }
  released.notify_all();
}

int StalledLookups::begun() const {
  std::lock_guard lock(mutex);
  return lookupsBegun;
}

}  // namespace sayline_test

// Takes the place of the C library's for the whole program (libcurl's
// lookup threads included).
extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints, addrinfo** result) {
  if (node && std::strcmp(node, sayline_test::stalledHost) == 0) {
    std::unique_lock lock(mutex);
    if (stalling) {
      ++lookupsBegun;
      // Remembering the generation frees this lookup even if a new StalledLookups sets stalling
      // again before the thread wakes.
      const int held = generation;
      released.wait_for(lock, std::chrono::seconds(30), [held] { return !stalling || generation != held; });
    }
    return EAI_AGAIN;
  }
  using Lookup = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
  // RTLD_NEXT finds the definition after this one; a call by name would come straight back here.
  static const auto system = reinterpret_cast<Lookup>(::dlsym(RTLD_NEXT, "getaddrinfo"));
  return system(node, service, hints, result);
}
