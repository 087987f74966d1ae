/*
 * Lets one process per user serve links over a local socket. claim first tries to pass its link on
 * through handOver, and only when nobody listens does it clear the socket and listen itself. On
 * the listening side acceptConnections collects one UTF-8 line per connection, answers with a line
 * break and emits linkReceived. handOver blocks until that answer arrives, so the listener's event
 * loop must run for a link to be taken.
 */
#include "Sayline/Shell/SingleInstance.h"

#include <QDir>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>

namespace sayline {

SingleInstance::SingleInstance(QString serverName, QObject* parent)
    : QObject(parent), serverName_(std::move(serverName)) {
  connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
}

QString SingleInstance::defaultServerName() {
  // Qt checks that the folder belongs to the user and is closed to others.
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  // An empty name makes claim fail with a message instead of using another folder.
  if (folder.isEmpty()) return {};
  return QDir(folder).filePath(QStringLiteral("sayline.socket"));
}

namespace {

// Only nobodyListens lets claim replace the socket; after refused an instance may still own it.
enum class HandOff { taken, nobodyListens, refused };

HandOff handOver(const QString& serverName, const QString& link, QString* error) {
  QLocalSocket socket;
  socket.connectToServer(serverName);
  if (!socket.waitForConnected(SingleInstance::handOffMilliseconds)) {
    if (error) *error = socket.errorString();
    return HandOff::nobodyListens;
  }
  QByteArray message = link.toUtf8();
  // A line break ends a message, so one inside the link would cut it short. The size limit matches
  // the receiver's.
  if (message.contains('\n') || message.size() >= SingleInstance::maxMessageBytes) {
    if (error) *error = QStringLiteral("The link is too long or spans lines");
    return HandOff::refused;
  }
  message.append('\n');
  socket.write(message);
  // The receipt: a line break once the running instance has taken the link.
  QByteArray answer;
  while (!answer.contains('\n')) {
    if (!socket.waitForReadyRead(SingleInstance::handOffMilliseconds)) {
      if (error) *error = QStringLiteral("The running instance did not take the link: %1").arg(socket.errorString());
      return HandOff::refused;
    }
    answer += socket.readAll();
  }
  socket.disconnectFromServer();
  return HandOff::taken;
}

}  // namespace

bool SingleInstance::send(const QString& serverName, const QString& link, QString* error) {
  return handOver(serverName, link, error) == HandOff::taken;
}

SingleInstance::Role SingleInstance::claim(const QString& link) {
  errorString_.clear();
  if (serverName_.isEmpty()) {
    errorString_ = QStringLiteral("No private runtime folder for the socket");
    return Role::failed;
  }
  QLockFile lock(serverName_ + QStringLiteral(".lock"));
  // Held until claim returns. Without it two simultaneous starts could both find no listener, and
  // the second would remove the socket the first had just opened.
  if (!lock.tryLock(handOffMilliseconds)) {
    errorString_ = QStringLiteral("Cannot lock %1").arg(lock.error() == QLockFile::PermissionError
                                                           ? QStringLiteral("the socket's folder")
                                                           : QStringLiteral("the socket"));
    return Role::failed;
  }
  switch (handOver(serverName_, link, &errorString_)) {
    case HandOff::taken: return Role::forwarded;
    case HandOff::refused: return Role::failed;
    case HandOff::nobodyListens: errorString_.clear(); break;
  }
  // Nobody listens: the socket, if any, is left from an instance that ended.
  QLocalServer::removeServer(serverName_);
  // Set before listen, which creates the socket with this access.
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_.listen(serverName_)) {
    errorString_ = server_.errorString();
    return Role::failed;
  }
  return Role::running;
}

void SingleInstance::acceptConnections() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    socket->setParent(this);
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // A sender that never finishes its message does not keep the connection.
    QTimer::singleShot(handOffMilliseconds, socket, [socket] { socket->abort(); });
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
      const qsizetype end = buffer.indexOf('\n');
      if (end < 0) {
        // Without a line break by this size the message can only be too long, so buffering stops.
        if (buffer.size() >= maxMessageBytes) {
          socket->abort();
        } else {
          socket->setProperty("buffer", buffer);
        }
        return;
      }
      if (end >= maxMessageBytes) {
        socket->abort();
        return;
      }
      socket->setProperty("buffer", QVariant());
      // One link per connection: whatever follows the line break is ignored.
      disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
      const QString link = QString::fromUtf8(buffer.left(end));
      // The receipt goes out before the signal, so the sender does not wait while the receivers
      // open or raise a window.
      socket->write("\n");
      socket->flush();
      emit linkReceived(link);
    });
  }
}

}  // namespace sayline
