/*
 * Builds the addresses of a stream's public, questions and local caption pages as plain strings.
 * The web root is read from the settings first, because the page builders append to it without
 * adding a slash.
 */
#include "Sayline/Cloud/StreamPageAddress.h"

#include <QCoreApplication>

#include "Sayline/Cloud/CloudServiceAddress.h"

namespace sayline::StreamPageAddress {

namespace {
QString encoded(const QString& value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); }
}  // namespace

QString webRoot(const UserDefaults& defaults, StoredSpacing spacing) {
  QString root = defaults.stringValue(QString::fromLatin1(webRootKey), {});
  if (spacing == StoredSpacing::trimmed) root = root.trimmed();
  // Tested after the trim, so with trimmed spacing a stored value of only spaces also falls back
  // to the default.
  if (root.isEmpty()) root = QString::fromLatin1(defaultWebRoot);
  if (!root.endsWith(QLatin1Char('/'))) root += QLatin1Char('/');
  return root;
}

QString publicStreamUrl(const QString& webRoot, const QString& streamName) {
  // Lower-cased before encoding: "My Talk" becomes "my%20talk", the same address as for "my talk".
  return webRoot + encoded(streamName.toLower());
}

QString questionsPageUrl(const QString& webRoot, const QString& uid, const QString& streamName) {
  return webRoot + QStringLiteral("questions/?uid=") + encoded(uid) + QStringLiteral("&streamName=") +
         encoded(streamName.toLower());
}

QString invitation(const QString& address) {
  return QCoreApplication::translate("MultilingualStreamView", invitationText) + address;
}

QString localCaptionHostPath(const QString& localAddress, std::uint16_t port) {
  return localAddress + QLatin1Char(':') + QString::number(port) + QStringLiteral("/index.html");
}

QString localCaptionPage(const QString& localAddress, std::uint16_t port) {
  // Without a local address there is no host to name, and qrCodeAddress passes the empty result
  // on.
  if (localAddress.isEmpty()) return {};
  return QStringLiteral("http://") + localCaptionHostPath(localAddress, port);
}

QString qrCodeAddress(const UserDefaults& defaults, const QString& publicPage, const QString& localAddress,
                      std::uint16_t localPort) {
  return CloudServiceAddress::isConfigured(defaults) ? publicPage : localCaptionPage(localAddress, localPort);
}

}  // namespace sayline::StreamPageAddress
