#pragma once
// The local caption server panel that every live-stream screen embeds: the
// view of a LocalServer. On screen it holds the organizer links (the control
// and assistant pages with the control key, marked organizer-only, each with
// a copy button that confirms for a moment under them; hidden until the
// server listens), a plain-words notice
// while the server cannot listen (its port is taken, by another program or
// by this app's other window) and the assistant view,
// which answers the assistant page's prompts with the language model; the
// server runs while the panel is shown.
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

#include <QTimer>
#include <QWidget>

#include "Platform/LanguageModel/LanguageModel.h"
#include "Sayline/Common/Retranslations.h"
#include "Sayline/Server/LocalServer.h"

class QLabel;
class QMessageBox;
class QVBoxLayout;

namespace sayline {

class Smart26View;

class LocalServerSubView : public QWidget {
  Q_OBJECT
 public:
  // The assistant asks the system's language model.
  explicit LocalServerSubView(LocalServer& server, QWidget* parent = nullptr);
  // REQUIRES: `model` outlives the panel.
  LocalServerSubView(LocalServer& server, platform::languagemodel::LanguageModel& model, QWidget* parent = nullptr);
  ~LocalServerSubView() override;

  LocalServer& server() const { return server_; }
  const QString& localUrl() const { return server_.localUrl(); }

  // The hosted assistant view, bound to the server's prompt and answer.
  Smart26View* assistantPanel() const { return assistantPanel_; }

  // The keyed addresses shown on screen; empty while not listening.
  QString controlLink() const;
  QString assistantLink() const;
  // The organizer-only note and both keyed addresses as lines; empty while
  // not listening.
  QString organizerLinesText() const;
  // A screen's tips box, where it shows the local caption link: adds those
  // lines below its text and lets the addresses be selected and copied.
  void addOrganizerLinks(QMessageBox& tips) const;

 signals:
  // This machine's address, once the server listens.
  void localUrlChanged(const QString& address);
  // The role "inform" set ("Primary Device").
  void deviceRoleChanged(const QString& role);

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void refreshLinks();

  LocalServer& server_;
  QVBoxLayout* layout_ = nullptr;
  Smart26View* assistantPanel_ = nullptr;
  QWidget* organizerBox_ = nullptr;
  QLabel* warning_ = nullptr;
  QLabel* problem_ = nullptr;
  QLabel* controlLink_ = nullptr;
  QLabel* assistantLink_ = nullptr;
  QLabel* copied_ = nullptr;
  QTimer confirmationTimer_;
  Retranslations texts_{staticMetaObject.className()};
};

}  // namespace sayline
