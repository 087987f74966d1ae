#pragma once
// The local caption server panel that every live-stream screen embeds: the
// view of a LocalServer. On screen it holds the organizer links (the control
// and assistant pages with the control key, marked organizer-only, each with
// a copy button; hidden until the server listens) and the assistant panel
// (none on systems without the on-device assistant); the server runs while
// the panel is shown.
//
// The embedding screen owns the LocalServer and gives it the five awaited
// callbacks, the plain values and its bound values; the panel passes on the
// values the server writes back (`localUrl`, the device role).
//
// Lifecycle: showing the panel starts the server; hiding it (the screen is
// left) or destroying it begins a graceful stop. A window being minimised or
// restored does not count.
//
// Thread: GUI thread only. REQUIRES: the server outlives the panel.

#include <QWidget>

#include "Sayline/Server/LocalServer.h"

class QLabel;
class QVBoxLayout;

namespace sayline {

class LocalServerSubView : public QWidget {
  Q_OBJECT
 public:
  explicit LocalServerSubView(LocalServer& server, QWidget* parent = nullptr);
  ~LocalServerSubView() override;

  LocalServer& server() const { return server_; }
  const QString& localUrl() const { return server_.localUrl(); }

  // Places the assistant panel (the panel takes ownership); nullptr removes it.
  void setAssistantPanel(QWidget* panel);
  QWidget* assistantPanel() const { return assistantPanel_; }

  // The keyed addresses shown on screen; empty while not listening.
  QString controlLink() const;
  QString assistantLink() const;

 signals:
  // This machine's address, once the server listens.
  void localUrlChanged(const QString& address);
  // The role "inform" set ("Primary Device").
  void deviceRoleChanged(const QString& role);

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void refreshLinks();

  LocalServer& server_;
  QVBoxLayout* layout_ = nullptr;
  QWidget* assistantPanel_ = nullptr;
  QWidget* organizerBox_ = nullptr;
  QLabel* controlLink_ = nullptr;
  QLabel* assistantLink_ = nullptr;
};

}  // namespace sayline
