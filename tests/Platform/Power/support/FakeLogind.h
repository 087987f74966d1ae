#pragma once
// logind is a system service outside the app: this stand-in serves
// org.freedesktop.login1.Manager.Inhibit on a private bus daemon that it
// starts and stops itself. Each Inhibit hands out the write end of a fresh
// pipe and keeps the read end, so the test sees when the caller lets go.

#include <memory>
#include <string>
#include <vector>

class FakeLogind {
 public:
  struct Options {
    bool serve = true;   // false: a bare bus on which nobody is logind
    bool refuse = false; // Inhibit answers with an access-denied error
  };

  explicit FakeLogind(Options options);
  ~FakeLogind();

  // The private bus's address.
  const std::string& address() const;
  bool running() const;

  struct Inhibition {
    std::string what, who, why, mode;
  };
  std::vector<Inhibition> inhibitions() const;
  // Inhibitors handed out whose descriptor the caller still holds open.
  int heldCount() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};
