/*
 * Reads the descriptor limits with getrlimit, raises the soft one to the hard one on request, and
 * reports the outcome as a size.
 */
#include "Platform/HttpServer/FileLimit.h"

#include <sys/resource.h>

#include <cstdint>
#include <limits>

namespace platform::http {
namespace {

std::size_t asSize(rlim_t value) {
  if (value == RLIM_INFINITY || value > std::numeric_limits<std::size_t>::max()) {
    return std::numeric_limits<std::size_t>::max();
  }
  return static_cast<std::size_t>(value);
}

}  // namespace

std::size_t raiseOpenFileLimit() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
  if (limit.rlim_cur != limit.rlim_max) {
    rlimit raised = limit;
    raised.rlim_cur = limit.rlim_max;
    // The local copy changes only on success, so after a refused raise the old soft limit is
    // returned.
    if (::setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
  }
  return asSize(limit.rlim_cur);
}

std::size_t openFileLimit() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
  return asSize(limit.rlim_cur);
}

}  // namespace platform::http
