/*
 * Runs a private dbus-daemon on a socket in a temporary folder and, when asked to serve, answers
 * on it as org.freedesktop.PackageKit from a worker thread. The constructor starts the daemon,
 * then waits for the worker to take the bus name; the destructor stops the worker's loop and joins
 * it. A client calls CreateTransaction, gets a new object path, and calls Resolve or
 * InstallPackages there; onCall records the request and emits signals that end with Finished. The
 * worker writes the recorded lists and the test reads them, both under one mutex.
 */
#include "support/FakePackageKit.h"

#include <gio/gio.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "Platform/Translation/ChildProcess.h"
#include "common/TemporaryFolder.h"

namespace {

// The order of the interfaces matters: serve() registers interfaces[0] for the main object and
// onCall registers interfaces[1] for each transaction. The signal signatures have to match the
// tuples built in onCall.
constexpr const char* kIntrospection = R"(
<node>
  <interface name="org.freedesktop.PackageKit">
    <method name="CreateTransaction"><arg type="o" name="object_path" direction="out"/></method>
  </interface>
  <interface name="org.freedesktop.PackageKit.Transaction">
    <method name="SetHints"><arg type="as" name="hints" direction="in"/></method>
    <method name="Resolve">
      <arg type="t" name="filter" direction="in"/><arg type="as" name="packages" direction="in"/>
    </method>
    <method name="InstallPackages">
      <arg type="t" name="transaction_flags" direction="in"/><arg type="as" name="package_ids" direction="in"/>
    </method>
    <signal name="Package"><arg type="u"/><arg type="s"/><arg type="s"/></signal>
    <signal name="ErrorCode"><arg type="u"/><arg type="s"/></signal>
    <signal name="Finished"><arg type="u"/><arg type="u"/></signal>
  </interface>
</node>)";

// "&s" borrows each string from the array and emplace_back copies it, so the result outlives the
// unref that callers do next.
std::vector<std::string> strings(GVariant* array) {
  std::vector<std::string> out;
  GVariantIter iter;
  g_variant_iter_init(&iter, array);
  const gchar* s = nullptr;
  while (g_variant_iter_next(&iter, "&s", &s)) out.emplace_back(s);
  return out;
}

}  // namespace

struct FakePackageKit::Impl {
  Options options;
  TemporaryFolder dir;
  std::string address;
  platform::translation::ChildProcess daemon;
  std::thread thread;
  GMainContext* context = nullptr;
  std::atomic<bool> stop{false};
  GDBusConnection* connection = nullptr;
  GDBusNodeInfo* node = nullptr;
  // Set by the worker once RequestName is answered, or by the constructor when there is no worker;
  // atomic because another thread polls it.
  std::atomic<bool> ready{false};
  // Guards installs, resolved and hints. The transactions counter needs no lock, as only onCall on
  // the worker thread touches it.
  mutable std::mutex mutex;
  std::vector<Install> installs;
  std::vector<std::string> resolved;
  std::vector<std::string> hints;
  int transactions = 0;

  void emit(const char* path, const char* signal, GVariant* parameters) {
    g_dbus_connection_emit_signal(connection, nullptr, path, "org.freedesktop.PackageKit.Transaction",
                                  signal, parameters, nullptr);
  }

  static void onCall(GDBusConnection*, const gchar*, const gchar* path, const gchar*,
                     const gchar* method, GVariant* parameters, GDBusMethodInvocation* invocation,
                     gpointer data) {
    auto* self = static_cast<Impl*>(data);
    const std::string name = method;
    if (name == "CreateTransaction") {
      const std::string transaction = "/" + std::to_string(++self->transactions);
      // Registered before the path is returned, so the client's first call on "/1", "/2" and so on
      // finds an object there. Its calls come back to this same handler.
      g_dbus_connection_register_object(self->connection, transaction.c_str(), self->node->interfaces[1],
                                        &vtable, self, nullptr, nullptr);
      g_dbus_method_invocation_return_value(invocation, g_variant_new("(o)", transaction.c_str()));
      return;
    }
    // The remaining methods have no out arguments, hence the null value. Replying first means the
    // client sees its call return before the signals that report the outcome.
    g_dbus_method_invocation_return_value(invocation, nullptr);
    std::lock_guard lock(self->mutex);
    if (name == "SetHints") {
      GVariant* list = g_variant_get_child_value(parameters, 0);
      self->hints = strings(list);
      g_variant_unref(list);
    } else if (name == "Resolve") {
      GVariant* list = g_variant_get_child_value(parameters, 1);
      for (const std::string& package : strings(list)) {
        self->resolved.push_back(package);
        // The id has four fields joined by semicolons: package "foo" becomes "foo;1.0;all;debian".
        const std::string id = package + ";1.0;all;debian";
        // The first value tells the client whether the package is already there: 1 with
        // alreadyInstalled, otherwise 2. The floating variant is consumed by the emit, so it needs
        // no unref.
        self->emit(path, "Package", g_variant_new("(uss)", self->options.alreadyInstalled ? 1u : 2u,
                                                  id.c_str(), "translation data"));
      }
      g_variant_unref(list);
      self->emit(path, "Finished", g_variant_new("(uu)", 1u, 5u));
    } else if (name == "InstallPackages") {
      Install install;
      GVariant* flags = g_variant_get_child_value(parameters, 0);
      install.flags = g_variant_get_uint64(flags);
      g_variant_unref(flags);
      GVariant* list = g_variant_get_child_value(parameters, 1);
      install.packageIds = strings(list);
      g_variant_unref(list);
      // Stored before any signal goes out, so a test that has seen Finished finds the request in
      // installs(), even when it was refused.
      self->installs.push_back(install);
      if (self->options.refuseInstall) {
        // A refusal sends the error first and then Finished with 2, where the accepted path sends
        // 1; Finished closes the transaction in both cases.
        self->emit(path, "ErrorCode", g_variant_new("(us)", 4u, "Not authorised"));
        self->emit(path, "Finished", g_variant_new("(uu)", 2u, 5u));
      } else {
        self->emit(path, "Finished", g_variant_new("(uu)", 1u, 5u));
      }
    }
  }

  static const GDBusInterfaceVTable vtable;

  void serve() {
    // GDBus delivers method calls to the context that is the thread default at registration.
    // Without this push, onCall would not be run by the loop below.
    g_main_context_push_thread_default(context);
    GError* error = nullptr;
    connection = g_dbus_connection_new_for_address_sync(
        address.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    if (connection) {
      node = g_dbus_node_info_new_for_xml(kIntrospection, nullptr);
      // The object goes up before the name is requested, so a client that sees the name owned can
      // call CreateTransaction at once.
      g_dbus_connection_register_object(connection, "/org/freedesktop/PackageKit", node->interfaces[0],
                                        &vtable, this, nullptr, nullptr);
      GVariant* reply = g_dbus_connection_call_sync(
          connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
          "RequestName", g_variant_new("(su)", "org.freedesktop.PackageKit", 0u), nullptr,
          G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
      if (reply) {
        g_variant_unref(reply);
        ready = true;
      }
    }
    if (error) g_error_free(error);
    while (!stop) g_main_context_iteration(context, TRUE);
    // Reached once stop is set. With no connection the loop above still waits for stop, so the
    // thread ends the same way whether or not the set-up worked.
    if (connection) {
      g_dbus_connection_close_sync(connection, nullptr, nullptr);
      g_object_unref(connection);
    }
    if (node) g_dbus_node_info_unref(node);
    g_main_context_pop_thread_default(context);
  }
};

// Property handlers stay null because the introspection declares no properties.
const GDBusInterfaceVTable FakePackageKit::Impl::vtable = {FakePackageKit::Impl::onCall, nullptr, nullptr, {}};

FakePackageKit::FakePackageKit(Options options) : impl_(std::make_unique<Impl>()) {
  impl_->options = options;
  const std::string socket = (impl_->dir.path / "bus").string();
  impl_->address = "unix:path=" + socket;
  impl_->daemon = platform::translation::ChildProcess::spawn(
      {"dbus-daemon", "--session", "--nofork", "--address=" + impl_->address}, -1, -1);
  // Polls for the socket file for up to 200 x 10 ms, about 2 seconds, then goes on regardless.
  for (int i = 0; i < 200 && !std::filesystem::exists(socket); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Created in both modes, because the destructor wakes and releases the context without asking
  // whether a worker ran.
  impl_->context = g_main_context_new();
  if (!options.serve) {
    impl_->ready = std::filesystem::exists(socket);
    return;
  }
  impl_->thread = std::thread([this] { impl_->serve(); });
  // Waits about 2 seconds at most. The constructor returns either way, so callers check running().
  for (int i = 0; i < 200 && !impl_->ready; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

FakePackageKit::~FakePackageKit() {
  // The flag has to be set before the wakeup: a loop woken first could still read false and block
  // again. A wakeup that arrives between iterations makes the next one return without blocking.
  impl_->stop = true;
  g_main_context_wakeup(impl_->context);
  // Not joinable when the bus was started without a worker. The context is released only after the
  // join, since the worker iterates it until then.
  if (impl_->thread.joinable()) impl_->thread.join();
  g_main_context_unref(impl_->context);
}

const std::string& FakePackageKit::address() const { return impl_->address; }
bool FakePackageKit::running() const { return impl_->ready; }

// Returns a copy taken under the lock, so the caller can go through it while the worker keeps
// appending.
std::vector<FakePackageKit::Install> FakePackageKit::installs() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->installs;
}
std::vector<std::string> FakePackageKit::resolved() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->resolved;
}
std::vector<std::string> FakePackageKit::hints() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->hints;
}
