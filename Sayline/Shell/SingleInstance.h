#pragma once
// One running Sayline per user. The first process listens on a local socket
// in the user's runtime folder (private to the user, and the socket itself is
// opened to the user only); a later process hands its link to it, waits for
// the receipt and exits.
//
// Messages: the link's UTF-8 bytes and a line break (an empty line asks the
// running instance to come forward); the receiver answers with a line break
// once it has taken the link. A message longer than maxMessageBytes, or one
// that does not arrive within the hand-off time, is dropped with its
// connection.
//
// Thread: create and use on one thread with an event loop; claim() blocks that
// thread while it talks to a running instance.

#include <QLocalServer>
#include <QObject>
#include <QString>

namespace sayline {

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  static constexpr qsizetype maxMessageBytes = 64 * 1024;
  static constexpr int handOffMilliseconds = 5000;

  enum class Role {
    running,    // this process listens: it is the running instance
    forwarded,  // another instance runs and has taken the link
    failed,     // neither: no hand-off is possible (errorString() says why)
  };

  // `serverName`: the socket's path; see defaultServerName().
  explicit SingleInstance(QString serverName, QObject* parent = nullptr);

  // "sayline.socket" in the user's runtime folder; empty when the user has
  // no runtime folder that is private to them.
  static QString defaultServerName();

  // Hands `link` to a running instance, or becomes the running instance when
  // none answers. A socket left by an instance that ended without closing it
  // is replaced. Simultaneous claims are serialised by a lock file beside the
  // socket.
  Role claim(const QString& link);
  QString errorString() const { return errorString_; }
  bool isRunning() const { return server_.isListening(); }
  QString serverName() const { return serverName_; }

  // Sends `link` to the instance listening on `serverName` and waits for its
  // receipt; false when nothing listens or no receipt comes.
  static bool send(const QString& serverName, const QString& link, QString* error = nullptr);

 signals:
  // A link handed over by a later process; empty when it gave none.
  void linkReceived(const QString& link);

 private:
  void acceptConnections();

  QString serverName_;
  QString errorString_;
  QLocalServer server_;
};

}  // namespace sayline
