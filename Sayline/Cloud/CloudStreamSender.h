#pragma once
// Sends a stream's upload record to the cloud stream service: when a service
// address is stored (CloudServiceAddress), the record is made, encoded and
// published on the screen's stream in the outbox for the address followed by
// uploadPath; without one nothing is made or sent, and captions stay on the
// local network. The outbox sends in order and retries (StreamOutbox).
//
// Thread: main thread (it reads the store and publishes).

#include <QUrl>
#include <functional>
#include <optional>

#include "Sayline/Cloud/LiteAddRequestModel.h"
#include "Sayline/Cloud/OutboxStream.h"
#include "Sayline/Settings/UserDefaults.h"

namespace sayline {

struct CloudStreamSender {
  static constexpr const char* uploadPath = "/stream/LiteSmartTranslationAdd";

  // The address records go to; none when no service is set up.
  static std::optional<QUrl> address(const UserDefaults& defaults);
  // `record` is called only when a service is set up. Returns the address
  // the record was handed in for; none when no service is set up.
  static std::optional<QUrl> send(const UserDefaults& defaults, OutboxStream& stream,
                                  const std::function<LiteAddRequestModel()>& record);
};

}  // namespace sayline
