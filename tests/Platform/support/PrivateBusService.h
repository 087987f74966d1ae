#pragma once
// A private D-Bus daemon for stand-ins of system services: started here and
// stopped on destruction. With a service, a thread of its own connects to
// the bus, lets the stand-in register its objects, takes the service's well
// known name and dispatches method calls until destruction; without one the
// bus stays bare (nobody owns the name).
//
// Threads: the stand-in's callbacks run on the service thread; connection()
// and node() are for them. address() and running() are for any thread.

#include <gio/gio.h>

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "Platform/Translation/ChildProcess.h"
#include "common/TemporaryFolder.h"

class PrivateBusService {
 public:
  struct Service {
    std::string busName;        // e.g. "org.freedesktop.login1"
    const char* introspection;  // the interfaces, as D-Bus introspection XML
    // Registers the stand-in's objects before the name is taken.
    std::function<void(GDBusConnection* connection, GDBusNodeInfo* node)> registerObjects;
  };

  explicit PrivateBusService(std::optional<Service> service);
  // Stops the service thread, then the daemon.
  ~PrivateBusService();
  PrivateBusService(const PrivateBusService&) = delete;
  PrivateBusService& operator=(const PrivateBusService&) = delete;

  // The bus's address ("unix:path=...").
  const std::string& address() const { return address_; }
  // The bus is up (and, with a service, its name is owned).
  bool running() const { return ready_; }

  GDBusConnection* connection() const { return connection_; }
  GDBusNodeInfo* node() const { return node_; }

 private:
  void serve(const Service& service);

  TemporaryFolder dir_;
  std::string address_;
  platform::translation::ChildProcess daemon_;
  GMainContext* context_ = nullptr;
  GDBusConnection* connection_ = nullptr;
  GDBusNodeInfo* node_ = nullptr;
  std::atomic<bool> stop_{false};
  std::atomic<bool> ready_{false};
  std::atomic<bool> settled_{false};  // the service thread's set-up ended, ready or not
  std::thread thread_;
};
