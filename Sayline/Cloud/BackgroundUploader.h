#pragma once
// Follows uploads to the cloud stream service on a network session of its own.
//
// Each delivery of reply bytes is read by itself as a ResponseModel; when it
// is JSON, "Server response: ResponseModel()" is printed. When a transfer
// ends, completion is handed to the main thread (queued), where isBusy is
// cleared and either "Upload completed" is printed or, on failure,
// secondaryErrorMessage is set and "Upload failed: <message>" printed.
// A transfer fails when the network fails or when the server answers with a
// status outside 200..299; a redirect of an upload is followed only when it
// resends the body (307, 308), else it fails with the redirect's status.
// A transfer with nothing arriving or going for its time-out (the
// request's idle time-out, else the session's, else 60 s) fails with the
// message "The request timed out.", as one that trickles past the bound
// ReplyReader sets for it. A reply's body is read
// through ReplyReader up to ResponseModel::maxReplyBytes, delivery by
// delivery, and nothing of it is kept: past that bound (announced or
// arriving) the rest is not read and the status answers, as for any size.
// Headers past ReplyReader's own bound fail with ReplyReader::tooLargeText.
// A later success leaves an earlier message in place.
//
// Thread: create and use on the main thread; the session lives on it.

#include <QObject>
#include <QString>

#include "Sayline/Common/ReplyReader.h"
#include "Sayline/Common/StandardOutput.h"

namespace sayline {

class BackgroundUploader : public QObject {
  Q_OBJECT
 public:
  static const QString timedOutDescription;

  explicit BackgroundUploader(LinePrinter print = standardOutputPrinter(), QObject* parent = nullptr);

  bool isBusy() const { return isBusy_; }
  // Callers mark a transfer of theirs as running; this object only clears it.
  void setBusy(bool busy);
  QString secondaryErrorMessage() const { return secondaryErrorMessage_; }

  // The uploader's session, on which post() starts its transfers.
  ReplySession& session() { return session_; }

  // POSTs `body` on the session and follows the transfer, which the session
  // owns until it has completed.
  ReplyTransfer* post(const ReplyRequest& request, const QByteArray& body);

 signals:
  void isBusyChanged(bool busy);
  void secondaryErrorMessageChanged(const QString& message);
  // After the completion step has run on the main thread.
  void transferFinished(bool succeeded);

 private:
  void receive(const QByteArray& bytes);
  void complete(const ReplyOutcome& outcome);
  void finishOnMainThread(const QString& error);

  bool isBusy_ = false;
  QString secondaryErrorMessage_;
  ReplySession session_;
  LinePrinter print_;
};

}  // namespace sayline
