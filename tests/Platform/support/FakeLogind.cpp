/*
 * Plays the logind service on a private bus daemon and hands out inhibitor locks as pipe
 * descriptors. A thread of its own connects to the bus, claims the name and runs the main loop
 * that delivers Inhibit calls. A call is recorded and then either refused or answered with the
 * write end of a new pipe, while the read end stays here. The lock lasts as long as the client
 * keeps its end open, which heldCount finds out by polling the read ends.
 */
#include "support/FakeLogind.h"

#include <gio/gio.h>
#include <gio/gunixfdlist.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>

#include "Platform/Translation/ChildProcess.h"
#include "common/TemporaryFolder.h"

namespace {

constexpr const char* kIntrospection = R"(
<node>
  <interface name="org.freedesktop.login1.Manager">
    <method name="Inhibit">
      <arg type="s" name="what" direction="in"/><arg type="s" name="who" direction="in"/>
      <arg type="s" name="why" direction="in"/><arg type="s" name="mode" direction="in"/>
      <arg type="h" name="pipe_fd" direction="out"/>
    </method>
  </interface>
</node>)";

}  // namespace

struct FakeLogind::Impl {
  Options options;
  TemporaryFolder dir;
  std::string address;
  platform::translation::ChildProcess daemon;
  std::thread thread;
  GMainContext* context = nullptr;
  std::atomic<bool> stop{false};
  GDBusConnection* connection = nullptr;
  GDBusNodeInfo* node = nullptr;
  std::atomic<bool> ready{false};
  mutable std::mutex mutex;
  std::vector<Inhibition> inhibitions;
  // The read ends of the granted locks, kept open until the destructor so that a released lock can
  // still be seen as hung up.
  std::vector<int> readEnds;

  static void onCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant* parameters,
                     GDBusMethodInvocation* invocation, gpointer data) {
    auto* self = static_cast<Impl*>(data);
    const gchar *what, *who, *why, *mode;
    g_variant_get(parameters, "(&s&s&s&s)", &what, &who, &why, &mode);
    {
      std::lock_guard lock(self->mutex);
      // Recorded before the refusal, so refused requests are listed too.
      self->inhibitions.push_back({what, who, why, mode});
    }
    if (self->options.refuse) {
      g_dbus_method_invocation_return_dbus_error(invocation, "org.freedesktop.DBus.Error.AccessDenied", "not allowed");
      return;
    }
    int ends[2];
    if (pipe(ends) != 0) {
      g_dbus_method_invocation_return_dbus_error(invocation, "org.freedesktop.DBus.Error.Failed", "no pipe");
      return;
    }
    GUnixFDList* fds = g_unix_fd_list_new();
    // The list stores a duplicate of the descriptor, and the index is what the "(h)" reply
    // carries.
    const int index = g_unix_fd_list_append(fds, ends[1], nullptr);
    // Together with freeing the list below, this leaves the client as the holder of the write end.
    // A copy kept here would make the lock look held forever.
    close(ends[1]);
    {
      std::lock_guard lock(self->mutex);
      // Stored before the reply, so that a client that has its lock is already counted.
      self->readEnds.push_back(ends[0]);
    }
    g_dbus_method_invocation_return_value_with_unix_fd_list(invocation, g_variant_new("(h)", index), fds);
    g_object_unref(fds);
  }

  static const GDBusInterfaceVTable vtable;

  void serve() {
    // GDBus delivers calls to the context that is the thread's default when the object is
    // registered, so this has to come first. The loop below then runs the handler on this thread.
    g_main_context_push_thread_default(context);
    GError* error = nullptr;
    connection = g_dbus_connection_new_for_address_sync(
        address.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    if (connection) {
      node = g_dbus_node_info_new_for_xml(kIntrospection, nullptr);
      // Registered before the name is requested, so that a client who sees the name also finds the
      // object.
      g_dbus_connection_register_object(connection, "/org/freedesktop/login1", node->interfaces[0], &vtable, this,
                                        nullptr, nullptr);
      GVariant* reply = g_dbus_connection_call_sync(
          connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
          g_variant_new("(su)", "org.freedesktop.login1", 0u), nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
      if (reply) {
        g_variant_unref(reply);
        // Set only after the bus has answered the name request, which lets the constructor stop
        // waiting.
        ready = true;
      }
    }
    if (error) g_error_free(error);
    while (!stop) g_main_context_iteration(context, TRUE);
    if (connection) {
      g_dbus_connection_close_sync(connection, nullptr, nullptr);
      g_object_unref(connection);
    }
    if (node) g_dbus_node_info_unref(node);
    g_main_context_pop_thread_default(context);
  }
};

const GDBusInterfaceVTable FakeLogind::Impl::vtable = {FakeLogind::Impl::onCall, nullptr, nullptr, {}};

FakeLogind::FakeLogind(Options options) : impl_(std::make_unique<Impl>()) {
  impl_->options = options;
  const std::string socket = (impl_->dir.path / "bus").string();
  impl_->address = "unix:path=" + socket;
  impl_->daemon = platform::translation::ChildProcess::spawn(
      {"dbus-daemon", "--session", "--nofork", "--address=" + impl_->address}, -1, -1);
  // Waits for the daemon to create its socket, at most 200 times 10 ms, which is two seconds.
  for (int i = 0; i < 200 && !std::filesystem::exists(socket); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // Created even when nothing is served, because the destructor wakes and releases it in both
  // cases.
  impl_->context = g_main_context_new();
  if (!options.serve) {
    // Without a service there is no name to claim, so the socket alone decides whether the bus
    // counts as running.
    impl_->ready = std::filesystem::exists(socket);
    return;
  }
  impl_->thread = std::thread([this] { impl_->serve(); });
  // Waits up to two seconds more. If the name is not claimed by then, running() reports false and
  // the test can stop there.
  for (int i = 0; i < 200 && !impl_->ready; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

FakeLogind::~FakeLogind() {
  // The flag has to be set before the wake-up: the loop blocks in its iteration and looks at the
  // flag only after returning. A wake-up that arrives just before the iteration is not lost, since
  // the next one then returns at once.
  impl_->stop = true;
  g_main_context_wakeup(impl_->context);
  // After the join nothing else uses the context or adds read ends, so both can be released
  // without the lock.
  if (impl_->thread.joinable()) impl_->thread.join();
  g_main_context_unref(impl_->context);
  for (int fd : impl_->readEnds) close(fd);
}

const std::string& FakeLogind::address() const { return impl_->address; }
bool FakeLogind::running() const { return impl_->ready; }

std::vector<FakeLogind::Inhibition> FakeLogind::inhibitions() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->inhibitions;
}

int FakeLogind::heldCount() const {
  std::lock_guard lock(impl_->mutex);
  int held = 0;
  for (int fd : impl_->readEnds) {
    // Nothing is written to the pipes, so poll returns 0 while a write end is open. A hang-up is
    // reported even though only POLLIN is asked for. With two locks granted and one released, the
    // calls return 0 and 1, and the count is 1.
    pollfd entry{fd, POLLIN, 0};
    // A pipe whose every write end is closed reads as hung up.
    if (poll(&entry, 1, 0) == 0) ++held;
  }
  return held;
}
