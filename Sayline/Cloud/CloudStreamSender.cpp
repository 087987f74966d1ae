#include "Sayline/Cloud/CloudStreamSender.h"

#include "Sayline/Cloud/CloudServiceAddress.h"

namespace sayline {

std::optional<QUrl> CloudStreamSender::send(const UserDefaults& defaults, StreamUploader& uploader,
                                            const std::function<LiteAddRequestModel()>& record) {
  if (!CloudServiceAddress::isConfigured(defaults)) return std::nullopt;
  const QUrl address(CloudServiceAddress::read(defaults) + QLatin1String(uploadPath));
  uploader.submit(address, QByteArray::fromStdString(record().encode()));
  return address;
}

}  // namespace sayline
