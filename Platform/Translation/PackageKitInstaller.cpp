/*
 * Installs a package by driving the PackageKit service over D-Bus and waiting for it. install()
 * connects to a bus, checks that the service runs or can be started, resolves the package name to
 * a package id in one transaction and installs that id in a second. Each transaction gathers its
 * signals into a report while a private main context is iterated until the end signal or a
 * timeout. With no bus or no service the user gets a command instead; failures after that point
 * become TranslationError.
 */
#include "Platform/Translation/PackageKitInstaller.h"

#include <gio/gio.h>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "Platform/System/CDeleter.h"
#include "Platform/Translation/TranslationError.h"

namespace platform::translation {

namespace {

constexpr const char* kService = "org.freedesktop.PackageKit";
constexpr const char* kPath = "/org/freedesktop/PackageKit";
constexpr const char* kTransaction = "org.freedesktop.PackageKit.Transaction";

// PackageKit's enumerations, as its D-Bus interface numbers them.
constexpr guint64 kFilterNone = 1u << 1;         // bitfield of PK_FILTER_ENUM_NONE
constexpr guint64 kFlagOnlyTrusted = 1u << 1;    // bitfield of PK_TRANSACTION_FLAG_ENUM_ONLY_TRUSTED
constexpr guint kInfoInstalled = 1;
constexpr guint kExitSuccess = 1;

using system::CDeleter;
using Connection = std::unique_ptr<GDBusConnection, CDeleter<g_object_unref>>;
using Variant = std::unique_ptr<GVariant, CDeleter<g_variant_unref>>;
using Error = std::unique_ptr<GError, CDeleter<g_error_free>>;

// The private main context of one install, made the thread's default while
// it lives so that signal subscriptions dispatch into it.
class PrivateContext {
 public:
  // Has to exist before any signal subscription, because GDBus delivers signals to the context
  // that was the thread's default when the subscription was made.
  PrivateContext() : context_(g_main_context_new()) { g_main_context_push_thread_default(context_); }
  ~PrivateContext() {
    // GLib wants the pop on the thread that pushed, with this context on top of its stack, so an
    // instance should live as a local variable.
    g_main_context_pop_thread_default(context_);
    g_main_context_unref(context_);
  }
  PrivateContext(const PrivateContext&) = delete;
  PrivateContext& operator=(const PrivateContext&) = delete;
  GMainContext* get() const { return context_; }

 private:
  GMainContext* context_;
};

// Returns null on failure instead of throwing, because install() answers an unreachable bus with
// the command for the user.
Connection connect(const std::string& address) {
  GError* raw = nullptr;
  // The system bus connection is shared within the process and the other one is private, but each
  // comes with a reference that one unref gives back. The message-bus flag makes GDBus register
  // with the bus, which calls to named services depend on.
  GDBusConnection* connection =
      address.empty()
          ? g_bus_get_sync(G_BUS_TYPE_SYSTEM, nullptr, &raw)
          : g_dbus_connection_new_for_address_sync(
                address.c_str(),
                static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                  G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                nullptr, nullptr, &raw);
  Error error(raw);
  return Connection(connection);
}

// A null reply becomes a TranslationError. The -1 selects GDBus's default timeout for this one
// call, and a floating `parameters` is consumed.
Variant call(GDBusConnection* connection, const char* destination, const char* path,
             const char* interface, const char* method, GVariant* parameters,
             const GVariantType* replyType) {
  GError* raw = nullptr;
  Variant reply(g_dbus_connection_call_sync(connection, destination, path, interface, method,
                                            parameters, replyType, G_DBUS_CALL_FLAGS_NONE, -1,
                                            nullptr, &raw));
  Error error(raw);
  if (!reply) {
    throw TranslationError(std::string("PackageKit ") + method + " failed: " +
                           (error ? error->message : "no reply"));
  }
  return reply;
}

// A service that is not running but activatable counts too, since the bus starts it on the first
// call addressed to it. A query that fails counts as no service.
bool serviceRuns(GDBusConnection* connection) {
  try {
    Variant owned = call(connection, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                         "org.freedesktop.DBus", "NameHasOwner", g_variant_new("(s)", kService),
                         G_VARIANT_TYPE("(b)"));
    gboolean hasOwner = FALSE;
    g_variant_get(owned.get(), "(b)", &hasOwner);
    if (hasOwner) return true;
    Variant activatable = call(connection, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                               "org.freedesktop.DBus", "ListActivatableNames", nullptr,
                               G_VARIANT_TYPE("(as)"));
    GVariantIter* names = nullptr;
    g_variant_get(activatable.get(), "(as)", &names);
    bool found = false;
    const gchar* name = nullptr;
    // "&s" lends a pointer into the reply, so `name` is not freed and is valid only while
    // `activatable` lives.
    while (g_variant_iter_loop(names, "&s", &name)) {
      if (std::strcmp(name, kService) == 0) found = true;
    }
    g_variant_iter_free(names);
    return found;
  } catch (const TranslationError&) {
    return false;
  }
}

// What one transaction reported through its signals.
struct TransactionReport {
  std::vector<std::pair<guint, std::string>> packages;  // info, package id
  std::string error;
  guint exit = 0;
  bool finished = false;
  bool timedOut = false;
};

// Runs on the installing thread, from inside the iteration loop of runTransaction(), so the report
// needs no lock. The type of the parameters is checked first because g_variant_get requires a
// matching format; signals with another name or shape are ignored.
void onTransactionSignal(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                         const gchar* signal, GVariant* parameters, gpointer data) {
  auto* report = static_cast<TransactionReport*>(data);
  if (std::strcmp(signal, "Package") == 0 && g_variant_is_of_type(parameters, G_VARIANT_TYPE("(uss)"))) {
    guint info = 0;
    const gchar* id = nullptr;
    const gchar* summary = nullptr;
    g_variant_get(parameters, "(u&s&s)", &info, &id, &summary);
    // `id` belongs to the signal's parameters, so the report stores its own copy for use after the
    // handler returns.
    report->packages.emplace_back(info, id);
  } else if (std::strcmp(signal, "ErrorCode") == 0 && g_variant_is_of_type(parameters, G_VARIANT_TYPE("(us)"))) {
    guint code = 0;
    const gchar* details = nullptr;
    g_variant_get(parameters, "(u&s)", &code, &details);
    report->error = details;
  } else if (std::strcmp(signal, "Finished") == 0 && g_variant_is_of_type(parameters, G_VARIANT_TYPE("(uu)"))) {
    guint runtime = 0;
    g_variant_get(parameters, "(uu)", &report->exit, &runtime);
    report->finished = true;
  }
}

gboolean onTimeout(gpointer data) {
  static_cast<TransactionReport*>(data)->timedOut = true;
  return G_SOURCE_REMOVE;
}

// Runs one transaction method (`parameters` is consumed) and waits for its end.
TransactionReport runTransaction(GDBusConnection* connection, const PrivateContext& context,
                                 const char* method, GVariant* parameters,
                                 std::chrono::seconds timeout) {
  // Sinking the floating reference gives the arguments an owner at once, so they are freed even if
  // CreateTransaction throws before they are sent.
  const Variant arguments(g_variant_ref_sink(parameters));
  Variant created = call(connection, kService, kPath, kService, "CreateTransaction", nullptr,
                         G_VARIANT_TYPE("(o)"));
  const gchar* path = nullptr;
  g_variant_get(created.get(), "(&o)", &path);
  const std::string transaction = path;

  TransactionReport report;
  // Subscribed before the method is called, or a transaction that ends quickly could send its
  // signals unseen and leave the loop waiting for the timeout.
  const guint subscription = g_dbus_connection_signal_subscribe(
      connection, kService, kTransaction, nullptr, transaction.c_str(), nullptr,
      G_DBUS_SIGNAL_FLAGS_NONE, onTransactionSignal, &report, nullptr);
  GSource* timer = g_timeout_source_new_seconds(static_cast<guint>(timeout.count()));
  g_source_set_callback(timer, onTimeout, &report, nullptr);
  // Attached to the private context, the one iterated below. Those iterations block, so this timer
  // is also what wakes the loop when no signal arrives.
  g_source_attach(timer, context.get());
  try {
    // The desktop may ask the user for authorisation.
    const gchar* hints[] = {"interactive=true", nullptr};
    // Hints belong to this transaction and have to be set before the method that starts its work.
    call(connection, kService, transaction.c_str(), kTransaction, "SetHints",
         g_variant_new("(^as)", hints), nullptr);
    call(connection, kService, transaction.c_str(), kTransaction, method, arguments.get(), nullptr);
    while (!report.finished && !report.timedOut) g_main_context_iteration(context.get(), TRUE);
  } catch (...) {
    // The timer and the subscription both hold a raw pointer to the local `report`, so they have
    // to be gone before it is, on this path as on the normal one.
    g_source_destroy(timer);
    g_source_unref(timer);
    g_dbus_connection_signal_unsubscribe(connection, subscription);
    throw;
  }
  g_source_destroy(timer);
  g_source_unref(timer);
  g_dbus_connection_signal_unsubscribe(connection, subscription);
  // A timeout counts even if the end signal was handled in the same iteration.
  if (report.timedOut) {
    throw TranslationError(std::string("PackageKit ") + method + " did not finish in time");
  }
  return report;
}

}  // namespace

PackageKitInstaller::PackageKitInstaller(std::string busAddress, std::chrono::seconds timeout)
    : busAddress_(std::move(busAddress)), timeout_(timeout) {}

std::string PackageKitInstaller::installCommand(const std::string& package) {
  return "sudo apt-get install " + package;
}

InstallOutcome PackageKitInstaller::install(const std::string& package) {
  // Declared before the connection so that it is destroyed after it, with the context still in
  // place while the connection is released.
  PrivateContext context;
  Connection connection = connect(busAddress_);
  if (!connection || !serviceRuns(connection.get())) {
    return {InstallOutcome::Result::commandNeeded, installCommand(package)};
  }

  const gchar* names[] = {package.c_str(), nullptr};
  // The timeout applies to each transaction separately, so with the default of ten minutes the two
  // together may take twenty.
  const TransactionReport resolved = runTransaction(
      connection.get(), context, "Resolve", g_variant_new("(t^as)", kFilterNone, names), timeout_);
  if (resolved.exit != kExitSuccess) {
    throw TranslationError("PackageKit could not find " + package + ": " + resolved.error);
  }
  std::string packageId;
  for (const auto& [info, id] : resolved.packages) {
    // An installed match anywhere in the list ends the work without a second transaction;
    // otherwise the first id reported is the one installed.
    if (info == kInfoInstalled) return {InstallOutcome::Result::installed, ""};
    if (packageId.empty()) packageId = id;
  }
  if (packageId.empty()) throw TranslationError("PackageKit does not know " + package);

  const gchar* ids[] = {packageId.c_str(), nullptr};
  const TransactionReport installed =
      runTransaction(connection.get(), context, "InstallPackages",
                     g_variant_new("(t^as)", kFlagOnlyTrusted, ids), timeout_);
  if (installed.exit != kExitSuccess) {
    throw TranslationError("PackageKit could not install " + package +
                           (installed.error.empty() ? std::string() : ": " + installed.error));
  }
  return {InstallOutcome::Result::installed, ""};
}

}  // namespace platform::translation
