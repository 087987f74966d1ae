#pragma once
// The panel's values that the live snapshot serves: the embedding screen's
// bindings, the panel's display mode and the values captured when the server
// started. A plain value; the main thread fills it and builds a snapshot.

#include <string>

#include "Sayline/Server/LocalServerBindings.h"

namespace sayline {

struct StreamSnapshotValues {
  std::string roomName;
  bool isActivelyStreaming = false;
  int displayMode = 0;  // 0 at creation, 1 after "hide", 2 after "show"
  // The e-mail address and the device role are not served.
  LocalServerBindings bindings;

  bool operator==(const StreamSnapshotValues&) const = default;
};

}  // namespace sayline
