#include "support/PrivateBusService.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>

#include "Platform/System/FileDescriptor.h"

PrivateBusService::PrivateBusService(std::optional<Service> service) {
  const std::string socket = (dir_.path / "bus").string();
  address_ = "unix:path=" + socket;
  context_ = g_main_context_new();
  // Generous bounds: on a loaded machine the daemon and the service's
  // connection can take seconds; each wait ends as soon as its step is done.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // The socket file appears when the daemon binds it, a moment before it
  // listens: a connection in between is refused. The daemon prints its
  // address once it listens, so that line is the sign it is up.
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return;
  platform::system::FileDescriptor readEnd(ends[0]);
  platform::system::FileDescriptor writeEnd(ends[1]);
  daemon_ = platform::translation::ChildProcess::spawn(
      {"dbus-daemon", "--session", "--nofork", "--print-address", "--address=" + address_}, -1, writeEnd.get());
  writeEnd.reset();
  bool listening = false;
  std::string printed;
  while (!listening && std::chrono::steady_clock::now() < deadline) {
    pollfd entry{readEnd.get(), POLLIN, 0};
    if (poll(&entry, 1, 100) <= 0) continue;
    char buffer[256];
    const ssize_t n = read(readEnd.get(), buffer, sizeof buffer);
    if (n <= 0) break;  // the daemon ended without listening
    printed.append(buffer, static_cast<size_t>(n));
    listening = printed.find('\n') != std::string::npos;
  }
  if (!listening) return;
  if (!service) {
    ready_ = true;
    return;
  }
  thread_ = std::thread([this, service = std::move(*service)] { serve(service); });
  while (!settled_ && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

PrivateBusService::~PrivateBusService() {
  stop_ = true;
  g_main_context_wakeup(context_);
  if (thread_.joinable()) thread_.join();
  g_main_context_unref(context_);
}

void PrivateBusService::serve(const Service& service) {
  g_main_context_push_thread_default(context_);
  GError* error = nullptr;
  connection_ = g_dbus_connection_new_for_address_sync(
      address_.c_str(),
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, &error);
  if (connection_) {
    node_ = g_dbus_node_info_new_for_xml(service.introspection, nullptr);
    service.registerObjects(connection_, node_);
    GVariant* reply = g_dbus_connection_call_sync(
        connection_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
        g_variant_new("(su)", service.busName.c_str(), 0u), nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
    if (reply) {
      g_variant_unref(reply);
      ready_ = true;
    }
  }
  if (error) g_error_free(error);
  settled_ = true;
  while (!stop_) g_main_context_iteration(context_, TRUE);
  if (connection_) {
    g_dbus_connection_close_sync(connection_, nullptr, nullptr);
    g_object_unref(connection_);
  }
  if (node_) g_dbus_node_info_unref(node_);
  g_main_context_pop_thread_default(context_);
}
