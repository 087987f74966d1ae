/*
 * Names error kinds as text and tells callers whether a caught exception stands for a given kind
 * of hub failure. Both questions share one recursive search that starts at the outermost exception
 * and goes inward through nested ones. The first HubError met decides, whatever lies below it.
 */
#include "Platform/Hub/HubError.h"

#include <algorithm>
#include <exception>
#include <initializer_list>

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

namespace {

// Whether `error`, or an error nested in it, is a HubError of one of `kinds`.
bool isOfKind(const std::exception& error, std::initializer_list<HubError::Kind> kinds) {
  // A network error wrapping an unreachable one therefore gives false for isUnreachable.
  if (const auto* hub = dynamic_cast<const HubError*>(&error))
    return std::find(kinds.begin(), kinds.end(), hub->kind()) != kinds.end();
  // Nothing is thrown when `error` carries no nested exception, and control reaches the false
  // below.
  try {
    std::rethrow_if_nested(error);
  } catch (const std::exception& nested) {
    return isOfKind(nested, kinds);
  } catch (...) {
  }
  return false;
}

}  // namespace

bool isUnreachable(const std::exception& error) { return isOfKind(error, {HubError::Kind::unreachable}); }

bool isRefusedFile(const std::exception& error) { return isOfKind(error, {HubError::Kind::integrity}); }

}  // namespace platform::hub
