#pragma once
// A host name whose lookup never answers, as a resolver that has gone
// silent: while a StalledLookups lives, the program's own getaddrinfo holds
// each lookup of stalledHost until it ends (30 s at most) and then fails
// it; otherwise that lookup fails at once. Every other name goes to the
// system's resolver.

#include <string>

namespace sayline_test {

inline constexpr const char* stalledHost = "lookup-stalls.test";

class StalledLookups {
 public:
  StalledLookups();
  ~StalledLookups();
  StalledLookups(const StalledLookups&) = delete;
  StalledLookups& operator=(const StalledLookups&) = delete;
  // Lookups of stalledHost begun while it lives.
  int begun() const;
};

}  // namespace sayline_test
