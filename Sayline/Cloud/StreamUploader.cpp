/*
 * Keeps one transfer in flight and at most one record parked behind it. A record comes in through
 * submit, directly or from a settled PendingRecord, and either goes to send or lands in waiting_;
 * when the reply finishes, complete sends the parked record, starts retryTimer_ for it or finds
 * nothing left. An uploader whose owner goes while work is left moves to the process-wide
 * ownerless list, through which a later stream of that name or the quit reaches it. Such an
 * uploader deletes itself once nothing is undelivered.
 */
#include "Sayline/Cloud/StreamUploader.h"

#include <QCoreApplication>
#include <QNetworkRequest>
#include <QPointer>
#include <algorithm>
#include <vector>

#include "Sayline/Cloud/LastAttempts.h"
#include "Sayline/Common/StreamToast.h"

namespace sayline {
namespace {

// Uploaders whose screens have gone while they still had a record to deliver.
std::vector<QPointer<StreamUploader>>& ownerless() {
  // The entries do not own: an uploader that deletes itself leaves a null QPointer here, so walks
  // over the list test for null.
  static std::vector<QPointer<StreamUploader>> list;
  return list;
}

bool cannotReachTheNetwork(QNetworkReply::NetworkError error) {
  switch (error) {
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:  // the socket's "network/host unreachable"
      return true;
    default:
      return false;
  }
}

}  // namespace

void StreamUploader::Release::operator()(StreamUploader* uploader) const {
  if (!uploader) return;
  if (!uploader->hasUndelivered()) {
    delete uploader;
    return;
  }
  uploader->finishOnItsOwn();
}

StreamUploader::StreamUploader(QObject* parent) : QObject(parent) {
  retryTimer_.setSingleShot(true);
  connect(&retryTimer_, &QTimer::timeout, this, &StreamUploader::retryNow);
}

// PendingRecords share link_ and can outlive the uploader, so it is cut before the members are
// destroyed.
StreamUploader::~StreamUploader() { link_->cut(); }

StreamUploader::PendingRecord::~PendingRecord() { settle(std::nullopt); }

void StreamUploader::PendingRecord::deliver(const QUrl& url, const QByteArray& body) {
  settle(std::make_pair(url, body));
}

void StreamUploader::PendingRecord::settle(std::optional<std::pair<QUrl, QByteArray>> record) {
  // The first call wins, so the destructor after a deliver does nothing and expected_ drops once
  // per record.
  if (settled_.exchange(true)) return;
  link_->post([record = std::move(record)](StreamUploader& uploader) { uploader.expectationSettled(record); });
}

std::shared_ptr<StreamUploader::PendingRecord> StreamUploader::expectRecord() {
  // Counted before the worker gets the object, so an owner that goes at once already finds
  // something undelivered.
  ++expected_;
  return std::make_shared<PendingRecord>(link_);
}

void StreamUploader::expectationSettled(std::optional<std::pair<QUrl, QByteArray>> record) {
  --expected_;
  if (record) submit(record->first, record->second);
  // Tested after submit, so a record just sent or parked keeps the uploader; one given up with
  // nothing else left ends it.
  if (ownerGone_ && !hasUndelivered()) deleteLater();
}

QString StreamUploader::failureDescription(QNetworkReply::NetworkError error, const QString& errorString,
                                           std::optional<int> httpStatus) {
  if (error == QNetworkReply::OperationCanceledError) return QString::fromLatin1(StreamToast::timedOutText);
  if (error != QNetworkReply::NoError && !httpStatus) {
    return cannotReachTheNetwork(error) ? QString::fromLatin1(offlineMessage) : errorString;
  }
  if (httpStatus && (*httpStatus < 200 || *httpStatus > 299))
    return QString::fromLatin1(StreamToast::httpStatusText).arg(*httpStatus);
  return {};
}

void StreamUploader::submit(const QUrl& url, const QByteArray& body) {
  if (quitting_ || inFlight_ || retryTimer_.isActive()) {
    waiting_ = Record{url, body};
    return;
  }
  send(Record{url, body});
}

void StreamUploader::startStream(const QString& streamName) {
  streamName_ = streamName;
  // submit parks records while this timer runs, so stopping it also lets the new stream's first
  // record go at once.
  if (retryTimer_.isActive()) {
    retryTimer_.stop();
    waiting_.reset();
  }
  // Only a retry is given up on failure; a record on its first attempt (attempts is 1) may still
  // be retried.
  if (inFlight_ && current_.attempts > 1) current_.dropOnFailure = true;
  supersedeOwnerless(streamName);
}

void StreamUploader::supersedeOwnerless(const QString& streamName) {
  const QString name = streamName.toLower();
  auto& list = ownerless();
  // Moved out of the list first, so no uploader is deleted while the list is being walked.
  std::vector<QPointer<StreamUploader>> superseded;
  for (auto left = list.begin(); left != list.end();) {
    if (!left->isNull() && (*left)->streamName_.toLower() != name) {
      ++left;
      continue;
    }
    superseded.push_back(*left);
    left = list.erase(left);
  }
  for (const QPointer<StreamUploader>& left : superseded) {
    if (!left) continue;
    left->retryTimer_.stop();
    left->waiting_.reset();
    // A transfer on its way ends by itself; the uploader goes with it.
    left->current_.dropOnFailure = true;
    if (!left->inFlight_) delete left.data();
  }
}

void StreamUploader::dropOwnerless() {
  // The names are copied because supersedeOwnerless erases from the list. With "Talk" and "talk"
  // the first call drops both and the second finds nothing.
  std::vector<QString> names;
  for (const QPointer<StreamUploader>& left : ownerless())
    if (left) names.push_back(left->streamName_);
  for (const QString& name : names) supersedeOwnerless(name);
  ownerless().clear();
}

void StreamUploader::handOverAtQuit(LastAttempts& lastAttempts) {
  const std::vector<QPointer<StreamUploader>> left = ownerless();
  for (const QPointer<StreamUploader>& uploader : left) {
    if (!uploader) continue;
    // Set before the queued calls run, so a record they hand in is parked by submit and picked up
    // by takeUndelivered below.
    uploader->quitting_ = true;
    // Only this uploader's queued calls (a worker's record handed in), not
    // the rest of the GUI thread's events.
    QCoreApplication::sendPostedEvents(uploader, QEvent::MetaCall);
    if (!uploader) continue;
    if (auto record = uploader->takeUndelivered())
      lastAttempts.send(uploader->streamName_, record->url, record->body);
  }
}

std::optional<StreamUploader::Record> StreamUploader::takeUndelivered() {
  retryTimer_.stop();
  // The parked record is newer than the one in flight, so that one is taken only when nothing is
  // parked.
  std::optional<Record> record = std::exchange(waiting_, std::nullopt);
  if (QNetworkReply* reply = std::exchange(inFlight_, nullptr)) {
    // abort emits finished synchronously; still connected, it would run complete with inFlight_
    // already null.
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
    if (!record && !current_.dropOnFailure) record = current_;
  }
  return record;
}

QNetworkRequest StreamUploader::recordRequest(const QUrl& url) {
  QNetworkRequest request(url);
  request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray(contentType));
  request.setRawHeader("Accept", contentType);
  request.setTransferTimeout(timeoutMilliseconds);
  // A redirect would drop the body of a POST; treat it as the failure it is.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  return request;
}

void StreamUploader::send(Record record) {
  const bool wasBusy = isBusy();
  if (record.attempts++ == 0) emit sending(record.url, record.body);
  current_ = std::move(record);
  inFlight_ = session_.post(recordRequest(current_.url), current_.body);
  connect(inFlight_, &QNetworkReply::finished, this, &StreamUploader::complete);
  if (!wasBusy) emit busyChanged(true);
}

void StreamUploader::complete() {
  QNetworkReply* reply = inFlight_;
  inFlight_ = nullptr;
  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  const QString error = failureDescription(reply->error(), reply->errorString(),
                                           status.isNull() ? std::nullopt : std::optional<int>(status.toInt()));
  reply->deleteLater();
  const bool succeeded = error.isEmpty();
  bool outageBegins = false;
  if (succeeded) {
    inOutage_ = false;
    retryDelay_ = firstRetryDelay;
  } else {
    outageBegins = !inOutage_;
    inOutage_ = true;
    // The failed record goes again, unless a newer one already waits.
    if (!waiting_ && !current_.dropOnFailure) waiting_ = current_;
  }

  if (waiting_ && succeeded) {
    send(*std::exchange(waiting_, std::nullopt));
  } else {
    if (waiting_) {
      // The delay is used before it doubles: failures in a row wait 1, 2, 4, 8, 16 and then 30 s,
      // since 32 is capped.
      retryTimer_.start(retryDelay_);
      retryDelay_ = std::min(retryDelay_ * 2, longestRetryDelay);
    }
    emit busyChanged(false);
  }
  if (outageBegins) emit outageBegan(error);
  emit finished(succeeded, error);
  // deleteLater rather than delete, because this runs inside the reply's own signal.
  if (ownerGone_ && !hasUndelivered()) deleteLater();
}

void StreamUploader::retryNow() {
  if (waiting_ && !inFlight_) send(*std::exchange(waiting_, std::nullopt));
}

// The disconnect drops only connections from this uploader's own signals; those of the timer and
// the reply still reach retryNow and complete, so retries go on.
void StreamUploader::finishOnItsOwn() {
  // Nobody listens any more; the application keeps the uploader until its
  // record is delivered or superseded.
  disconnect(this, nullptr, nullptr, nullptr);
  ownerGone_ = true;
  if (QCoreApplication* application = QCoreApplication::instance()) setParent(application);
  auto& list = ownerless();
  list.erase(std::remove_if(list.begin(), list.end(), [](const QPointer<StreamUploader>& left) { return left.isNull(); }),
             list.end());
  list.push_back(this);
}

}  // namespace sayline
