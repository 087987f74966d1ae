/*
 * Answers Inhibit calls with the write end of a new pipe and counts how many of those ends are
 * still open. The bus service hands each call to onCall, which records the request and stores the
 * pipe's read end. The test reads both lists through inhibitions() and heldCount(). Calls arrive
 * on the bus service's thread, so a mutex guards the lists.
 */
#include "support/FakeLogind.h"

#include <gio/gio.h>
#include <gio/gunixfdlist.h>
#include <poll.h>
#include <unistd.h>

#include <mutex>
#include <optional>

#include "support/PrivateBusService.h"

namespace {

constexpr const char* kLogindIntrospection = R"(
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
  mutable std::mutex mutex;
  std::vector<Inhibition> inhibitions;
  std::vector<int> readEnds;

  static void onCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant* parameters,
                     GDBusMethodInvocation* invocation, gpointer data) {
    auto* self = static_cast<Impl*>(data);
    const gchar *what, *who, *why, *mode;
    // The & in the format borrows the strings from parameters instead of copying them; the
    // Inhibition stored below makes its own copies.
    g_variant_get(parameters, "(&s&s&s&s)", &what, &who, &why, &mode);
    {
      std::lock_guard lock(self->mutex);
      // Recorded before the refusal is decided, so refused requests show up in inhibitions() as
      // well.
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
    const int index = g_unix_fd_list_append(fds, ends[1], nullptr);
    // The list holds a duplicate of the descriptor. If this one stayed open, the pipe would never
    // hang up and heldCount() would never fall.
    close(ends[1]);
    {
      // Stored before the reply is sent, so a caller that has its answer is already counted.
      std::lock_guard lock(self->mutex);
      self->readEnds.push_back(ends[0]);
    }
    // The "h" value is an index into the descriptor list, not a descriptor number.
    g_dbus_method_invocation_return_value_with_unix_fd_list(invocation, g_variant_new("(h)", index), fds);
    g_object_unref(fds);
  }

  static const GDBusInterfaceVTable vtable;

  // Last, so its thread stops before the rest of the stand-in goes.
  std::optional<PrivateBusService> bus;
};

const GDBusInterfaceVTable FakeLogind::Impl::vtable = {FakeLogind::Impl::onCall, nullptr, nullptr, {}};

FakeLogind::FakeLogind(Options options) : impl_(std::make_unique<Impl>()) {
  impl_->options = options;
  std::optional<PrivateBusService::Service> service;
  if (options.serve) {
    // The callback keeps a bare pointer to Impl, which stays valid because the destructor stops
    // the bus before Impl goes.
    service = PrivateBusService::Service{
        "org.freedesktop.login1", kLogindIntrospection, [impl = impl_.get()](GDBusConnection* connection, GDBusNodeInfo* node) {
          g_dbus_connection_register_object(connection, "/org/freedesktop/login1", node->interfaces[0], &Impl::vtable,
                                            impl, nullptr, nullptr);
        }};
  }
  impl_->bus.emplace(std::move(service));
}

FakeLogind::~FakeLogind() {
  // Stopping the bus first means no onCall can add to readEnds while the loop closes them without
  // the lock.
  impl_->bus.reset();
  for (int fd : impl_->readEnds) close(fd);
}

const std::string& FakeLogind::address() const { return impl_->bus->address(); }
bool FakeLogind::running() const { return impl_->bus->running(); }

std::vector<FakeLogind::Inhibition> FakeLogind::inhibitions() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->inhibitions;
}

int FakeLogind::heldCount() const {
  std::lock_guard lock(impl_->mutex);
  int held = 0;
  for (int fd : impl_->readEnds) {
    // With a timeout of 0, poll returns 0 at once while a write end is open and nothing was
    // written, and 1 after the hang-up. Two pipes with one let go count as 1.
    pollfd entry{fd, POLLIN, 0};
    // A pipe whose every write end is closed reads as hung up.
    if (poll(&entry, 1, 0) == 0) ++held;
  }
  return held;
}
