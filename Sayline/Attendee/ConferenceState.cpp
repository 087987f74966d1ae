/*
 * Fetches the stream list and keeps the last result for its listeners. A reply goes from the
 * network callback to a pool of one thread, where the body is decoded, and returns by a queued
 * call to this object's thread, where the members change. Both a missing service address and a
 * taken reply end in endFetch(), which clears the busy flag and emits the two signals.
 */
#include "Sayline/Attendee/ConferenceState.h"

#include <QUrl>
#include <optional>

#include "Sayline/Cloud/RecordDecodingError.h"
#include "Sayline/Common/ReplyReader.h"

namespace sayline {

ConferenceState::ConferenceState(UserDefaults& defaults, LinePrinter print, QObject* parent)
    : QObject(parent), defaults_(defaults), print_(std::move(print)) {
  // One reader: replies are taken in the order they arrived.
  readers_.setMaxThreadCount(1);
  readers_.setObjectName(QStringLiteral("event-list-reader"));
}

// Only this entry sets the busy flag; fetchLiveStreams() called on its own leaves it as it is.
void ConferenceState::refreshLiveStreams() {
  setBusy(true);
  fetchLiveStreams();
}

void ConferenceState::fetchLiveStreams() {
  if (!serviceConfigured()) {
    // Queued although nothing is fetched, so that fetchFinished is emitted after this call has
    // returned and not from inside it.
    QMetaObject::invokeMethod(this, [this] { endFetch(); }, Qt::QueuedConnection);
    return;
  }
  const QString address = CloudServiceAddress::read(defaults_) + QStringLiteral("/stream/LiteGetAll");
  print_(address.toStdString());
  ReplyReader::get(session_, ReplyRequest{QUrl(address)},
                   {static_cast<qint64>(LiteGetResponseModel::maxListBytes), timeout_}, this,
                   [this](ReplyOutcome outcome) { finish(std::move(outcome)); });
}

void ConferenceState::finish(ReplyOutcome outcome) {
  // Failures too pass the reader, so that replies are taken in the order
  // they arrived.
  readers_.start([this, result = CloudReply::from(std::move(outcome))] {
    std::optional<std::vector<LiteGetResponseModel>> records;
    std::optional<QString> failure = result.failure;
    if (!failure) {
      try {
        // The view points into the body without copying it; the lambda owns the result, so the
        // bytes last through the decoding.
        records = LiteGetResponseModel::decodeReadable(std::string_view(result.body.constData(), result.body.size()));
      } catch (const RecordPastBoundsError&) {
        // A list too long to read says so, as a reply past the reader's bounds does.
        failure = QString::fromLatin1(ReplyReader::tooLargeText);
      }
    }
    // Held by pointer so that a copy of the queued call does not copy the records.
    auto taken = std::make_shared<decltype(records)>(std::move(records));
    QMetaObject::invokeMethod(
        this, [this, failure, taken] { take(failure, std::move(*taken)); }, Qt::QueuedConnection);
  });
}

void ConferenceState::take(const std::optional<QString>& failure,
                           std::optional<std::vector<LiteGetResponseModel>> records) {
  if (failure) {
    print_(failure->toStdString());
    secondaryErrorMessage_ = *failure;
  } else if (records) {
    // The size is read before the next line moves the vector away.
    numberOfLiveStreams_ = static_cast<int>(records->size());
    liveStreams_ = std::move(*records);
    secondaryErrorMessage_.clear();
  }
  endFetch();
}

void ConferenceState::endFetch() {
  isBusy_ = false;
  emit changed();
  emit fetchFinished();
}

void ConferenceState::setBusy(bool busy) {
  isBusy_ = busy;
  emit changed();
}

LiteAddRequestModel ConferenceState::streamDetails(const LiteGetResponseModel& record) {
  LiteAddRequestModel details;
  details.roomName = record.roomName;
  details.description = record.description;
  details.isActivelyStreaming = record.isActivelyStreaming;
  return details;
}

}  // namespace sayline
