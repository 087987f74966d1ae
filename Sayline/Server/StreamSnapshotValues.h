#pragma once
// The panel's values that the live snapshot serves: the embedding screen's
// bindings, the panel's display mode and the values captured when the server
// started. A plain value; the main thread fills it and builds a snapshot.

#include <string>

namespace sayline {

struct StreamSnapshotValues {
  std::string roomName;
  std::string transcript;
  bool isActivelyStreaming = false;
  std::string translation;
  std::string translation2;
  std::string inputLanguage;
  std::string outputLanguage;
  std::string outputLanguage2;
  std::string outputLanguage3;
  std::string translation3;
  std::string outputLanguage4;
  std::string translation4;
  int displayMode = 0;  // 0 at creation, 1 after "hide", 2 after "show"
  std::string backupIPAddress;
  int maxRetriesBeforeFailover = 4;

  bool operator==(const StreamSnapshotValues&) const = default;
};

}  // namespace sayline
