#pragma once
// The process's limit of open descriptors, which bounds how many connections
// a server can hold: the usual desktop soft limit (1,024) is far below what
// the hard limit allows.

#include <cstddef>

namespace platform::http {

// Raises the soft limit of open descriptors to the hard limit and returns
// the soft limit now in force (0 when it cannot be read). Call once at start,
// before threads open descriptors.
std::size_t raiseOpenFileLimit();

// The soft limit of open descriptors now in force (0 when it cannot be read;
// SIZE_MAX for no limit).
std::size_t openFileLimit();

}  // namespace platform::http
