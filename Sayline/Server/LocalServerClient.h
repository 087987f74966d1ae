#pragma once
// What a stream screen gives its LocalServer: the five awaited actions, the
// assistant's prompt, the plain values and the bound values, and where the
// values the server writes back (its address, the device role) go.
//
// A screen's state implements this once; attachLocalServer wires it to a
// server, so the guard against a client that is gone and the refresh of the
// bindings live here rather than in every screen.
//
// Thread: GUI thread only, like LocalServer.

#include <QObject>
#include <QString>
#include <cstdint>

#include "Sayline/Server/LocalServer.h"
#include "Sayline/Server/LocalServerBindings.h"
#include "Sayline/Server/LocalServerSettings.h"
#include "Sayline/Server/LocalTranslationModel.h"

namespace sayline {

class LocalServerClient : public QObject {
  Q_OBJECT
 public:
  using Completion = LocalServer::Completion;

  explicit LocalServerClient(QObject* parent = nullptr) : QObject(parent) {}

  // The awaited actions: each calls `done` once when it has finished (at
  // once or later); the server's reply waits for it.
  virtual void onStart(Completion done) = 0;
  virtual void onStop(Completion done) = 0;
  virtual void onTranslate(const LocalTranslationModel& model, Completion done) = 0;
  virtual void onSwap(Completion done) = 0;
  virtual void onRestart(Completion done) = 0;
  // A new assistant prompt arrived. Default: nothing (the assistant panel
  // answers it from the server itself).
  virtual void onPrompt(const QString& prompt);

  // What the server serves now; bindingsChanged tells when it changes.
  virtual LocalServerBindings serverBindings() const = 0;
  // The plain values, taken at the server's next start, made from `base`
  // (the server's current ones). Default: `base` unchanged.
  virtual LocalServerSettings serverSettings(LocalServerSettings base) const;

  // The server's address once it listens. Default: nothing.
  virtual void setLocalUrl(const QString& address);
  // The port the server listened on when its address last came to
  // setLocalUrl (it may not be the default one); the default port before.
  std::uint16_t localPort() const { return localPort_; }
  // The role "inform" set. Default: nothing (a screen without fail-over).
  virtual void setDeviceRole(const QString& role);

 signals:
  void bindingsChanged();

 private:
  friend void attachLocalServer(LocalServer& server, LocalServerClient& client);
  std::uint16_t localPort_ = LocalServerSettings::defaultPort;
};

// The server's callbacks for `client`; a callback that runs after the client
// is gone only finishes.
LocalServer::Callbacks localServerCallbacks(LocalServerClient& client);

// Gives `server` the client's settings, callbacks and bindings, keeps the
// bindings current and passes the server's address and port (at once when it
// already has them), role changes and prompts to the client. Either may go
// first: the connections go with it, and the callbacks of a client that is
// gone only finish.
void attachLocalServer(LocalServer& server, LocalServerClient& client);

}  // namespace sayline
