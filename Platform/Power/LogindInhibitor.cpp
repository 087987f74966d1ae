/*
 * Makes one blocking D-Bus call to logind and turns the descriptor in its reply into an
 * `InhibitLock`. The steps run in order: find the bus address, connect, call, close the
 * connection, take the descriptor. A failing step ends the call with its reason, and the smart
 * pointers free what was obtained so far.
 */
#include "Platform/Power/LogindInhibitor.h"

#include <gio/gio.h>
#include <gio/gunixfdlist.h>

#include <memory>

#include "Platform/System/CDeleter.h"

namespace platform::power {
namespace {

using system::CDeleter;
using Connection = std::unique_ptr<GDBusConnection, CDeleter<g_object_unref>>;
using FdList = std::unique_ptr<GUnixFDList, CDeleter<g_object_unref>>;
using Variant = std::unique_ptr<GVariant, CDeleter<g_variant_unref>>;
using Error = std::unique_ptr<GError, CDeleter<g_error_free>>;
using Text = std::unique_ptr<gchar, CDeleter<g_free>>;

std::optional<InhibitLock> fail(std::string* failure, const std::string& reason) {
  if (failure) *failure = reason;
  return std::nullopt;
}

std::string message(const Error& error) { return error && error->message ? error->message : "unknown error"; }

}  // namespace

std::optional<InhibitLock> LogindInhibitor::inhibit(const InhibitRequest& request, std::string* failure,
                                                    std::chrono::milliseconds timeout) {
  GError* raw = nullptr;
  Text address(g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SYSTEM, nullptr, &raw));
  Error error(raw);
  if (!address) return fail(failure, "no system bus: " + message(error));

  // A private connection: the shared one would end the process if the bus went away.
  raw = nullptr;
  Connection connection(g_dbus_connection_new_for_address_sync(
      address.get(),
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, &raw));
  error.reset(raw);
  if (!connection) return fail(failure, "no system bus: " + message(error));

  // GLib expects the error pointer to be null on entry, so it is cleared before each call; `error`
  // takes over the result afterwards and frees the one before.
  raw = nullptr;
  GUnixFDList* rawFds = nullptr;
  Variant reply(g_dbus_connection_call_with_unix_fd_list_sync(
      connection.get(), "org.freedesktop.login1", "/org/freedesktop/login1", "org.freedesktop.login1.Manager",
      "Inhibit",
      g_variant_new("(ssss)", request.what.c_str(), request.who.c_str(), request.why.c_str(), request.mode.c_str()),
      G_VARIANT_TYPE("(h)"), G_DBUS_CALL_FLAGS_NONE, static_cast<gint>(timeout.count()), nullptr, &rawFds, nullptr,
      &raw));
  FdList fds(rawFds);
  error.reset(raw);
  // The reply and its descriptor list are already in this process, so closing the connection does
  // not affect them.
  g_dbus_connection_close_sync(connection.get(), nullptr, nullptr);
  if (!reply) return fail(failure, "logind refused: " + message(error));

  gint32 index = -1;
  // The "h" value is an index into the descriptor list sent along with the reply, not a
  // descriptor: with a list of one, only 0 passes the check below.
  g_variant_get(reply.get(), "(h)", &index);
  if (!fds || index < 0 || index >= g_unix_fd_list_get_length(fds.get()))
    return fail(failure, "logind answered without a descriptor");
  raw = nullptr;
  // The list closes its own copy when `fds` goes out of scope, while the duplicate keeps the
  // inhibitor open.
  const int fd = g_unix_fd_list_get(fds.get(), index, &raw);  // a duplicate we own
  error.reset(raw);
  if (fd < 0) return fail(failure, "cannot take the descriptor: " + message(error));
  return InhibitLock(fd);
}

}  // namespace platform::power
