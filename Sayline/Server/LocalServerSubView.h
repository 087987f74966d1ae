#pragma once
// The local caption server panel that every live-stream screen embeds. On
// screen it holds only the assistant panel (none on systems without the
// on-device assistant); its server runs while the panel is shown.
//
// Contract with the embedding screen: it hands over its five awaited
// callbacks, the plain values (stream name, actively streaming, Speed+),
// which the server takes when it starts, and its bound values (transcript,
// translations, languages, fail-over settings) on every change; it receives
// `localUrl` and the device role through the signals.
//
// Lifecycle: showing the panel starts the server; hiding it (the screen is
// left) or destroying it stops the server gracefully. A window being
// minimised or restored does not count.
//
// Thread: GUI thread only.

#include <QWidget>

#include "Sayline/Server/LocalServer.h"

class QVBoxLayout;

namespace sayline {

class LocalServerSubView : public QWidget {
  Q_OBJECT
 public:
  // `notifier` must outlive the panel.
  LocalServerSubView(ControlKey key, FailoverNotifier& notifier, QWidget* parent = nullptr);

  LocalServer& server() { return server_; }
  const QString& localUrl() const { return server_.localUrl(); }

  void setCallbacks(LocalServer::Callbacks callbacks) { server_.setCallbacks(std::move(callbacks)); }
  // Plain values and listening settings; taken when the panel is next shown.
  void setSettings(LocalServerSettings settings) { server_.setSettings(std::move(settings)); }
  // The embedder's current bound values.
  void setBindings(LocalServerBindings bindings) { server_.setBindings(std::move(bindings)); }
  // Places the assistant panel (the panel takes ownership); nullptr removes it.
  void setAssistantPanel(QWidget* panel);
  QWidget* assistantPanel() const { return assistantPanel_; }

 signals:
  // This machine's address, once the server listens.
  void localUrlChanged(const QString& address);
  // The role "inform" set ("Primary Device").
  void deviceRoleChanged(const QString& role);

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  LocalServer server_;
  QVBoxLayout* layout_ = nullptr;
  QWidget* assistantPanel_ = nullptr;
};

}  // namespace sayline
