/*
 * Plays the PackageKit service on a private bus and records what a client asks for.
 * CreateTransaction registers a new transaction object, whose calls arrive in the same handler as
 * those of the main object. The handler replies at once, stores the arguments under a mutex and
 * reports results through signals that end with Finished. Tests read the stored requests through
 * getters that take the same mutex.
 */
#include "support/FakePackageKit.h"

#include <gio/gio.h>

#include <optional>

#include "support/PrivateBusService.h"

namespace {

// The order of the interfaces matters: the code picks them by position, 0 for the main object and
// 1 for a transaction. GDBus checks incoming arguments against these signatures, so the handler
// can take them apart without testing their types.
constexpr const char* kPackageKitIntrospection = R"(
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

// "&s" lends pointers into the variant instead of copying, so the strings are copied here while
// the caller still holds the array.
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
  // Guards the three request lists, which the handler fills while a test may be reading them.
  mutable std::mutex mutex;
  std::vector<Install> installs;
  std::vector<std::string> resolved;
  std::vector<std::string> hints;
  int transactions = 0;

  // A null destination broadcasts the signal. It is sent from the path of the transaction that was
  // called, so a client can tell its own results from those of another. The new variant passed in
  // is floating and is consumed by the call.
  void emit(const char* path, const char* signal, GVariant* parameters) {
    g_dbus_connection_emit_signal(bus->connection(), nullptr, path, "org.freedesktop.PackageKit.Transaction",
                                  signal, parameters, nullptr);
  }

  static void onCall(GDBusConnection*, const gchar*, const gchar* path, const gchar*,
                     const gchar* method, GVariant* parameters, GDBusMethodInvocation* invocation,
                     gpointer data) {
    auto* self = static_cast<Impl*>(data);
    const std::string name = method;
    if (name == "CreateTransaction") {
      // Counts up before use, so the paths are "/1", "/2" and so on, which are valid object paths.
      const std::string transaction = "/" + std::to_string(++self->transactions);
      // Registered before the path is returned, because the client may call the new object as soon
      // as it has the reply.
      g_dbus_connection_register_object(self->bus->connection(), transaction.c_str(), self->bus->node()->interfaces[1],
                                        &vtable, self, nullptr, nullptr);
      g_dbus_method_invocation_return_value(invocation, g_variant_new("(o)", transaction.c_str()));
      return;
    }
    // These methods return nothing; their results follow as signals after the reply.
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
        // The name comes first and fixed fields follow: "apertium-eng-cat" gives
        // "apertium-eng-cat;1.0;all;debian".
        const std::string id = package + ";1.0;all;debian";
        // The first value tells an installed package (1) from one that still has to be installed
        // (2).
        self->emit(path, "Package", g_variant_new("(uss)", self->options.alreadyInstalled ? 1u : 2u,
                                                  id.c_str(), "translation data"));
      }
      g_variant_unref(list);
      // Comes after the last Package signal, so the client has the full list when the transaction
      // ends.
      self->emit(path, "Finished", g_variant_new("(uu)", 1u, 5u));
    } else if (name == "InstallPackages") {
      Install install;
      GVariant* flags = g_variant_get_child_value(parameters, 0);
      install.flags = g_variant_get_uint64(flags);
      g_variant_unref(flags);
      GVariant* list = g_variant_get_child_value(parameters, 1);
      install.packageIds = strings(list);
      g_variant_unref(list);
      // Stored before the refusal is decided, so a refused request shows up in installs() as well.
      self->installs.push_back(install);
      if (self->options.refuseInstall) {
        // The reason goes out before Finished, since a client may stop listening once the
        // transaction ends. Finished then carries 2 instead of the 1 sent on success.
        self->emit(path, "ErrorCode", g_variant_new("(us)", 4u, "Not authorised"));
        self->emit(path, "Finished", g_variant_new("(uu)", 2u, 5u));
      } else {
        self->emit(path, "Finished", g_variant_new("(uu)", 1u, 5u));
      }
    }
  }

  static const GDBusInterfaceVTable vtable;

  // Last, so its thread stops before the rest of the stand-in goes.
  std::optional<PrivateBusService> bus;
};

const GDBusInterfaceVTable FakePackageKit::Impl::vtable = {FakePackageKit::Impl::onCall, nullptr, nullptr, {}};

FakePackageKit::FakePackageKit(Options options) : impl_(std::make_unique<Impl>()) {
  // Set before the bus exists, because the handler reads the options as soon as calls can arrive.
  impl_->options = options;
  std::optional<PrivateBusService::Service> service;
  if (options.serve) {
    service = PrivateBusService::Service{
        "org.freedesktop.PackageKit", kPackageKitIntrospection,
        [impl = impl_.get()](GDBusConnection* connection, GDBusNodeInfo* node) {
          g_dbus_connection_register_object(connection, "/org/freedesktop/PackageKit", node->interfaces[0],
                                            &Impl::vtable, impl, nullptr, nullptr);
        }};
  }
  impl_->bus.emplace(std::move(service));
}

// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares it.
FakePackageKit::~FakePackageKit() = default;

const std::string& FakePackageKit::address() const { return impl_->bus->address(); }
bool FakePackageKit::running() const { return impl_->bus->running(); }

std::vector<FakePackageKit::Install> FakePackageKit::installs() const {
  // The lock covers the copy, so the caller gets a consistent snapshot that later calls don't
  // change.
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
