#include "Platform/Hub/HubError.h"

namespace platform::hub {

const char* toString(HubError::Kind kind) {
  switch (kind) {
    case HubError::Kind::invalidName: return "invalidName";
    case HubError::Kind::network: return "network";
    case HubError::Kind::httpStatus: return "httpStatus";
    case HubError::Kind::invalidResponse: return "invalidResponse";
    case HubError::Kind::fileSystem: return "fileSystem";
    case HubError::Kind::integrity: return "integrity";
    case HubError::Kind::cancelled: return "cancelled";
  }
  return "unknown";
}

}  // namespace platform::hub
