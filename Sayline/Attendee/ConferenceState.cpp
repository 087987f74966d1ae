#include "Sayline/Attendee/ConferenceState.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <optional>

#include "Sayline/Attendee/CloudReply.h"
#include "Sayline/Cloud/RecordDecodingError.h"

namespace sayline {
namespace {

// Requests wait as long as the platform's default session would.
constexpr int kRequestTimeoutMilliseconds = 60000;

// The readable records of a JSON array, in order; nothing when the body is
// not a JSON array.
std::optional<std::vector<LiteGetResponseModel>> readableRecords(const QByteArray& body) {
  const nlohmann::json parsed = nlohmann::json::parse(body.constBegin(), body.constEnd(), nullptr, false);
  if (parsed.is_discarded() || !parsed.is_array()) return std::nullopt;
  std::vector<LiteGetResponseModel> records;
  records.reserve(parsed.size());
  for (const nlohmann::json& element : parsed) {
    try {
      records.push_back(LiteGetResponseModel::fromJson(element));
    } catch (const RecordDecodingError&) {
      // One bad record costs only its own row.
    }
  }
  return records;
}

}  // namespace

ConferenceState::ConferenceState(UserDefaults& defaults, LinePrinter print, QObject* parent)
    : QObject(parent), defaults_(defaults), print_(std::move(print)) {}

void ConferenceState::refreshLiveStreams() {
  setBusy(true);
  fetchLiveStreams();
}

void ConferenceState::fetchLiveStreams() {
  if (!serviceConfigured()) {
    QMetaObject::invokeMethod(this, [this] { endFetch(); }, Qt::QueuedConnection);
    return;
  }
  const QString address = CloudServiceAddress::read(defaults_) + QStringLiteral("/stream/LiteGetAll");
  print_(address.toStdString());
  QNetworkRequest request{QUrl(address)};
  request.setTransferTimeout(kRequestTimeoutMilliseconds);
  QNetworkReply* reply = session_.get(request);
  connect(reply, &QNetworkReply::finished, this, [this, reply] { finish(reply); });
}

void ConferenceState::finish(QNetworkReply* reply) {
  reply->deleteLater();
  const CloudReply result = CloudReply::read(*reply);
  if (result.failure) {
    print_(result.failure->toStdString());
    secondaryErrorMessage_ = *result.failure;
  } else if (auto records = readableRecords(result.body)) {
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
