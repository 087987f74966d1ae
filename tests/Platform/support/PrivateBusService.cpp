#include "support/PrivateBusService.h"

#include <chrono>
#include <filesystem>

PrivateBusService::PrivateBusService(std::optional<Service> service) {
  const std::string socket = (dir_.path / "bus").string();
  address_ = "unix:path=" + socket;
  daemon_ = platform::translation::ChildProcess::spawn(
      {"dbus-daemon", "--session", "--nofork", "--address=" + address_}, -1, -1);
  // Generous bounds: on a loaded machine the daemon and the service's
  // connection can take seconds; each wait ends as soon as its step is done.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!std::filesystem::exists(socket) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  context_ = g_main_context_new();
  if (!service) {
    ready_ = std::filesystem::exists(socket);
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
