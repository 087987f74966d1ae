/*
 * Connects a client to a LocalServer in both directions. attachLocalServer first pushes the
 * client's settings, callbacks and bindings into the server, then subscribes to later changes on
 * either side, and last replays an address the server already has. The awaited actions reach the
 * client through a guarded pointer, since the server may hold the callbacks longer than the client
 * lives.
 */
#include "Sayline/Server/LocalServerClient.h"

#include <QPointer>
#include <utility>

namespace sayline {

void LocalServerClient::onPrompt(const QString&) {}
LocalServerSettings LocalServerClient::serverSettings(LocalServerSettings base) const { return base; }
void LocalServerClient::setLocalUrl(const QString&) {}
void LocalServerClient::setDeviceRole(const QString&) {}

LocalServer::Callbacks localServerCallbacks(LocalServerClient& client) {
  QPointer<LocalServerClient> self(&client);
  const auto guarded = [self](void (LocalServerClient::*action)(LocalServer::Completion)) {
    // The pointer is tested when the callback runs, not when it is made. With the client gone,
    // `done` must still be called, because the server's reply waits for it.
    return [self, action](LocalServer::Completion done) {
      if (self)
        (self.data()->*action)(std::move(done));
      else
        done();
    };
  };
  LocalServer::Callbacks callbacks;
  callbacks.onStart = guarded(&LocalServerClient::onStart);
  callbacks.onStop = guarded(&LocalServerClient::onStop);
  callbacks.onTranslate = [self](const LocalTranslationModel& model, LocalServer::Completion done) {
    if (self)
      self->onTranslate(model, std::move(done));
    else
      done();
  };
  callbacks.onSwap = guarded(&LocalServerClient::onSwap);
  callbacks.onRestart = guarded(&LocalServerClient::onRestart);
  return callbacks;
}

void attachLocalServer(LocalServer& server, LocalServerClient& client) {
  server.setSettings(client.serverSettings(server.settings()));
  server.setCallbacks(localServerCallbacks(client));
  server.setBindings(client.serverBindings());
  // The server is the context object and the client the sender, so destroying either one drops the
  // connection and the captured references are not used afterwards.
  QObject::connect(&client, &LocalServerClient::bindingsChanged, &server,
                   [&server, &client] { server.setBindings(client.serverBindings()); });
  // The port before the address: the client shows both when the address comes.
  QObject::connect(&server, &LocalServer::localUrlChanged, &client, [&server, &client](const QString& address) {
    client.localPort_ = server.port();
    client.setLocalUrl(address);
  });
  QObject::connect(&server, &LocalServer::deviceRoleChanged, &client, &LocalServerClient::setDeviceRole);
  QObject::connect(&server, &LocalServer::aiInputChanged, &client, &LocalServerClient::onPrompt);
  // An address set before the connections above were made was not signalled to this client, so it
  // is handed over here, port first again. A port of 0 leaves localPort_ as it was, 8080 for a new
  // client.
  if (!server.localUrl().isEmpty()) {
    if (server.port() != 0) client.localPort_ = server.port();
    client.setLocalUrl(server.localUrl());
  }
}

}  // namespace sayline
