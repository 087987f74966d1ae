#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Platform/System/DiskSpace.h"

namespace sys = platform::system;

// The figures of a full disk's message read as they are: the need rounded
// up and the room down, so that freeing the difference is enough and a need
// above the room never reads as equal to it; a need not wholly known says so.
TEST(DiskSpace, AFullDisksMessageShowsANeedAboveTheRoomAsAboveIt) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path();
  struct Case {
    std::uint64_t needed;
    std::optional<std::uint64_t> free;
    bool atLeast;
    std::string figures;  // after "WHAT needs "
  };
  const std::vector<Case> cases = {
      {152'900'000, 64'900'000, false, "152.9 MB there, 64.9 MB are free"},
      {152'900'001, 152'899'999, false, "153.0 MB there, 152.8 MB are free"},
      {1'000'040, 999'990, false, "1.1 MB there, 999.9 kB are free"},
      {34'600'000, 0, true, "at least 34.6 MB there, 0 bytes are free"},
      {2'500, std::nullopt, false, "2.5 kB there"},
      {2'501, std::nullopt, false, "2.6 kB there"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sys::diskFullMessage(folder, "the download", c.needed, c.free, c.atLeast),
              "The disk holding " + folder.string() + " is full: the download needs " + c.figures);
  }
}
