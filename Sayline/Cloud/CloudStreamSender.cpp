/*
 * Turns a stored service address into the upload target and publishes to it, building the record
 * only when there is a target.
 */
#include "Sayline/Cloud/CloudStreamSender.h"

#include "Sayline/Cloud/CloudServiceAddress.h"

namespace sayline {

std::optional<QUrl> CloudStreamSender::address(const UserDefaults& defaults) {
  if (!CloudServiceAddress::isConfigured(defaults)) return std::nullopt;
  // The base ends without a slash and uploadPath starts with one, so one slash joins them.
  return QUrl(CloudServiceAddress::read(defaults) + QLatin1String(uploadPath));
}

std::optional<QUrl> CloudStreamSender::send(const UserDefaults& defaults, OutboxStream& stream,
                                            const std::function<LiteAddRequestModel()>& record) {
  const std::optional<QUrl> url = address(defaults);
  if (url) stream.publish(*url, QByteArray::fromStdString(record().encode()));
  return url;
}

}  // namespace sayline
