#pragma once
// The addresses the engine stream screen shows, copies, encodes in QR codes
// and opens: the public stream page, the attendees' questions page and the
// share invitation. The web root of the stream service's
// pages is configuration ("CloudWebRoot", an address ending in "/").
//
// Every outside value that goes into an address (the stream name, the user
// id) is percent-encoded, so a name with spaces, "#", "?" or "&" still names
// the one page it should.
//
// Thread: webRoot and qrCodeAddress read the store (main thread); the rest
// are pure.

#include <QString>
#include <QUrl>
#include <cstdint>

#include "Sayline/Settings/SettingKeys.h"
#include "Sayline/Settings/UserDefaults.h"

namespace sayline::StreamPageAddress {

inline constexpr const char* webRootKey = SettingKeys::cloudWebRoot;
inline constexpr const char* defaultWebRoot = "https://sayline.app/";
inline constexpr const char* invitationText =
    QT_TRANSLATE_NOOP("MultilingualStreamView", "Hi! Follow along my stream in real-time at: ");

// Whether spaces around a stored root are dropped before it is used. The
// engine stream screens drop them; the system-speech screen keeps them.
enum class StoredSpacing { trimmed, kept };

// The stored root with a "/" added where it lacks one; the default root when
// none or an empty one is stored (empty after trimming, with `trimmed`).
QString webRoot(const UserDefaults& defaults, StoredSpacing spacing = StoredSpacing::trimmed);
// The root followed by the stream name in lower case, percent-encoded.
QString publicStreamUrl(const QString& webRoot, const QString& streamName);
// "questions/?uid=<uid>&streamName=<name in lower case>" under the root, both
// values percent-encoded.
QString questionsPageUrl(const QString& webRoot, const QString& uid, const QString& streamName);
// The invitation followed by `address`, the stream's address to share.
QString invitation(const QString& address);

// The caption page of this computer's local server, which listens on `port`,
// without its scheme: "<address>:<port>/index.html".
QString localCaptionHostPath(const QString& localAddress, std::uint16_t port);
// The same with "http://" before it; empty while the address is unknown.
QString localCaptionPage(const QString& localAddress, std::uint16_t port);
// What a stream screen's QR codes carry. With a cloud stream service set up,
// the public stream page; without one nothing is uploaded and that page never
// gets the stream, so the local caption page (empty while this computer's
// address is unknown).
QString qrCodeAddress(const UserDefaults& defaults, const QString& publicPage, const QString& localAddress,
                      std::uint16_t localPort);

}  // namespace sayline::StreamPageAddress
