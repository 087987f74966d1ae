#pragma once
// Every program the app starts: a browser, or the desktop's handler for an
// address. A child often outlives the screen that started it, and the app:
// any descriptor it inherits (the caption server's port, a client's
// connection, a library's socket pair during a download) stays held until it
// quits. So every child starts here, holding none of this process's
// descriptors beyond the standard three, and never through a shell.
//
// Thread: any; both block only until the child has started (or failed to).

#include <QString>
#include <QStringList>
#include <QUrl>

namespace sayline {

// Starts `program` (a full path) with `arguments` as a detached process; false
// when it could not be started.
bool startDetachedWithoutOurDescriptors(const QString& program, const QStringList& arguments);

// Opens `url` with the desktop's handler for it ("xdg-open" on the search
// path), started as above; false when there is none or it could not be
// started. In place of QDesktopServices::openUrl, whose child keeps
// descriptors of ours.
bool openWithDesktopHandler(const QUrl& url);

}  // namespace sayline
