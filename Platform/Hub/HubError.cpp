#include "Platform/Hub/HubError.h"

#include <exception>

namespace platform::hub {

const char* toString(HubError::Kind kind) {
  switch (kind) {
    case HubError::Kind::invalidName: return "invalidName";
    case HubError::Kind::network: return "network";
    case HubError::Kind::unreachable: return "unreachable";
    case HubError::Kind::httpStatus: return "httpStatus";
    case HubError::Kind::invalidResponse: return "invalidResponse";
    case HubError::Kind::fileSystem: return "fileSystem";
    case HubError::Kind::integrity: return "integrity";
    case HubError::Kind::cancelled: return "cancelled";
  }
  return "unknown";
}

bool isUnreachable(const std::exception& error) {
  if (const auto* hub = dynamic_cast<const HubError*>(&error)) return hub->kind() == HubError::Kind::unreachable;
  try {
    std::rethrow_if_nested(error);
  } catch (const std::exception& nested) {
    return isUnreachable(nested);
  } catch (...) {
  }
  return false;
}

}  // namespace platform::hub
