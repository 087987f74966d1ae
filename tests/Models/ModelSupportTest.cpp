/*
 * Checks how model support for a device is worked out, both from the built-in table and from JSON
 * text. Text goes through readConfig, and the reading step merges the built-in groups into the
 * ones it found; groupSupport then answers by zero-based index and modelSupport by device name.
 * The built-in table is the subject of the first tests and the yardstick for the merged results of
 * the later ones. A LogCapture has to exist before the lookup it watches, because falling back to
 * the default shows only as a log line besides the answer itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Kestrun/Core/Constants.h"
#include "Kestrun/Models/ModelSupport.h"
#include "common/LogCapture.h"

using kestrun::DeviceSupport;
using kestrun::ModelSupport;
using kestrun::ModelSupportConfig;
using kestrun::Logging;
namespace Constants = kestrun::Constants;

namespace {

const std::string kLarge = "openai_whisper-large-v3-v20240930";
const std::string kBase = "openai_whisper-base";
const std::string kTiny = "openai_whisper-tiny";

// Either step can throw: parse on malformed text, get on a missing key or a wrong type. Both
// errors derive from nlohmann::json::exception, which is what the refusal test expects.
ModelSupportConfig readConfig(const std::string& text) { return nlohmann::json::parse(text).get<ModelSupportConfig>(); }

}  // namespace

TEST(ModelSupportConfig, BuiltInTableDerivesKnownModelsAndDisabledLists) {
  const auto& config = Constants::fallbackModelSupportConfig();
  EXPECT_EQ(config.repoName, "kestrun-coreml-fallback");
  EXPECT_EQ(config.repoVersion, "0.2");
  const std::vector<std::string> known = {
      "openai_whisper-base", "openai_whisper-base.en", "openai_whisper-tiny", "openai_whisper-tiny.en",
      "openai_whisper-small", "openai_whisper-small.en", "openai_whisper-large-v2_949MB",
      "openai_whisper-large-v2_turbo_955MB", "openai_whisper-large-v3_947MB", "openai_whisper-large-v3_turbo_954MB",
      "distil-whisper_distil-large-v3_594MB", "distil-whisper_distil-large-v3_turbo_600MB",
      "openai_whisper-large-v3-v20240930_626MB", "openai_whisper-large-v3-v20240930_turbo_632MB",
      "openai_whisper-large-v2", "openai_whisper-large-v3", "distil-whisper_distil-large-v3",
      "openai_whisper-large-v3-v20240930", "openai_whisper-large-v2_turbo", "openai_whisper-large-v3_turbo",
      "distil-whisper_distil-large-v3_turbo", "openai_whisper-large-v3-v20240930_turbo"};
  // Vectors compare position by position, so the order in which the groups contribute their ids is
  // fixed here too, not just the set of ids.
  EXPECT_EQ(config.knownModels, known);
  EXPECT_EQ(Constants::knownModels(), known);

  ASSERT_EQ(config.deviceSupports.size(), 5u);
  const std::vector<std::string> defaults = {kTiny, kBase, kBase, kLarge, kLarge};
  // Each count is the 22 known ids less those the group supports: group 1 supports 4, so 22 - 4 =
  // 18 are disabled, while group 5 supports all 22 and disables none.
  const std::vector<std::size_t> disabledCounts = {18, 16, 8, 8, 0};
  for (std::size_t i = 0; i < 5; ++i) {
    const auto models = config.groupSupport(i);
    EXPECT_EQ(models.defaultModel, defaults[i]) << "group " << i + 1;
    EXPECT_EQ(models.disabled.size(), disabledCounts[i]) << "group " << i + 1;
    for (const auto& id : models.disabled)
      EXPECT_EQ(std::count(models.supported.begin(), models.supported.end(), id), 0);
  }
  // Index 3 is group 4. The known list holds eight ids containing "turbo", which agrees with the
  // count of 8 above: this group lacks just the turbo models.
  for (const auto& id : config.groupSupport(3).disabled) EXPECT_NE(id.find("turbo"), std::string::npos) << id;
  EXPECT_EQ(config.defaultSupport.models.defaultModel, kBase);
  EXPECT_EQ(config.defaultSupport.models.supported, known);
}

// Groups are tried in order and the first with an identifier that begins the device name wins, so
// a short identifier also catches longer numbers. "MacBookPro16,1" begins with no group's
// identifier and gets the default.
TEST(ModelSupportConfig, LooksUpDevicesByIdentifierPrefix) {
  struct Case {
    const char* device;
    std::string expectedDefault;
    std::size_t supportedCount;
    bool logsDefault;
  };
  const std::vector<Case> cases = {
      {"Mac15,3", kLarge, 22, false},
      {"Mac14,15", kLarge, 22, false},
      {"MacBookPro16,1", kBase, 22, true},
      {"iPad13,16", kBase, 6, false},   // "iPad13,1" of group 2 comes first
      {"iPad14,10", kBase, 14, false},  // "iPad14,1" of group 3 comes first
      {"iPhone11,2", kTiny, 4, false},
      {"mac15,3", kBase, 22, true},  // case-sensitive
      {"Linux", kBase, 22, true},
  };
  for (const auto& c : cases) {
    // A fresh capture for each device keeps the log line of an earlier case out of this
    // comparison.
    LogCapture capture(Logging::LogLevel::info);
    const ModelSupport support = Constants::fallbackModelSupportConfig().modelSupport(c.device);
    EXPECT_EQ(support.defaultModel, c.expectedDefault) << c.device;
    EXPECT_EQ(support.supported.size(), c.supportedCount) << c.device;
    const std::vector<std::string> expectedLog = {std::string("No device support found for ") + c.device + ", using default"};
    EXPECT_EQ(capture.lines(), c.logsDefault ? expectedLog : std::vector<std::string>{}) << c.device;
  }
  const auto mac = Constants::fallbackModelSupportConfig().modelSupport("Mac15,3");
  EXPECT_TRUE(mac.disabled.empty());
  // The answer carries its group's disabled ids.
  EXPECT_EQ(Constants::fallbackModelSupportConfig().modelSupport("iPhone11,2").disabled.size(), 18u);
}

TEST(ModelSupportConfig, ReadingMergesTheBuiltInGroups) {
  const auto config = readConfig(R"({"name":"repo","version":"1.0","extra":true,"device_support":[
      {"identifiers":["Mac14"],"models":{"default":"openai_whisper-tiny","supported":["openai_whisper-tiny","custom-model"]}}]})");
  EXPECT_EQ(config.repoName, "repo");
  ASSERT_EQ(config.deviceSupports.size(), 5u);
  // The text shares "Mac14" with built-in group 5, so the two become one group. Identifiers and
  // default come from the text; the supported list is the text's ids followed by those of group 5
  // not yet in it, 2 + 21 = 23.
  const auto& merged = config.deviceSupports[0].models;
  EXPECT_EQ(config.deviceSupports[0].identifiers, std::vector<std::string>{"Mac14"});
  EXPECT_EQ(merged.defaultModel, kTiny);
  const auto& group5 = Constants::fallbackModelSupportConfig().deviceSupports[4].models.supported;
  std::vector<std::string> expected = {kTiny, "custom-model"};
  for (const auto& id : group5)
    if (id != kTiny) expected.push_back(id);
  EXPECT_EQ(merged.supported, expected);
  for (std::size_t i = 1; i < 5; ++i) {  // built-in groups 1 to 4 follow, unchanged
    const auto& builtIn = Constants::fallbackModelSupportConfig().deviceSupports[i - 1];
    EXPECT_EQ(config.deviceSupports[i].identifiers, builtIn.identifiers);
    EXPECT_EQ(config.deviceSupports[i].models.supported, builtIn.models.supported);
    EXPECT_EQ(config.deviceSupports[i].models.defaultModel, builtIn.models.defaultModel);
  }
  EXPECT_TRUE(config.groupSupport(0).disabled.empty());
  // The 22 built-in ids plus "custom-model"; the tiny model, named by both sides, counts once.
  EXPECT_EQ(config.knownModels.size(), 23u);

  LogCapture capture(Logging::LogLevel::info);
  EXPECT_EQ(config.modelSupport("Mac15,3").defaultModel, kBase);  // group 5 itself is gone
  EXPECT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(config.modelSupport("Mac14,2").defaultModel, kTiny);
}

TEST(ModelSupportConfig, UnmatchedGroupComesFirstAndEmptyIdentifierMatchesAll) {
  const auto config = readConfig(R"({"name":"n","version":"v","device_support":[
      {"identifiers":["Pixel",""],"models":{"default":"x","supported":["x"]}}]})");
  // No built-in group is replaced, so the five follow the one read: 1 + 5 = 6. The empty
  // identifier does not cause a merge, although it matches every device in a lookup.
  ASSERT_EQ(config.deviceSupports.size(), 6u);
  EXPECT_EQ(config.deviceSupports[0].models.supported, std::vector<std::string>{"x"});
  for (std::size_t i = 1; i < 6; ++i)
    EXPECT_EQ(config.deviceSupports[i].identifiers, Constants::fallbackModelSupportConfig().deviceSupports[i - 1].identifiers);
  // The empty string is a prefix of any name and this group stands first, so it answers before
  // built-in group 5 can.
  EXPECT_EQ(config.modelSupport("Mac15,3").defaultModel, "x");
  EXPECT_EQ(config.modelSupport("anything").defaultModel, "x");
  // The group supports only "x", which leaves all 22 built-in ids disabled.
  EXPECT_EQ(config.groupSupport(0).disabled.size(), 22u);
}

TEST(ModelSupportConfig, WritingAndReadingBackDoesNotRepeatBuiltInGroups) {
  const auto original = readConfig(R"({"name":"n","version":"v","device_support":[
      {"identifiers":["Mac14"],"models":{"default":"a","supported":["a"]}}]})");
  // An ordered_json keeps keys in the order they were inserted; plain json would sort them and put
  // "device_support" first.
  const nlohmann::ordered_json written = original;
  EXPECT_EQ(written.dump().substr(0, 35), R"({"name":"n","version":"v","device_s)");
  // Disabled ids are derived from the known and supported ones, so they are not stored.
  EXPECT_FALSE(written["device_support"][0]["models"].contains("disabled"));
  const auto reread = nlohmann::json::parse(written.dump()).get<ModelSupportConfig>();
  // The written text already contains the merged groups. Reading merges the built-in ones again,
  // and that second merge has to change nothing: five groups stay five.
  EXPECT_EQ(reread.deviceSupports.size(), original.deviceSupports.size());
  EXPECT_EQ(reread, original);
}

TEST(ModelSupportConfig, ReadingRefusesMissingOrMistypedKeys) {
  // Each text breaks one thing: a missing top-level key, an object where an array belongs, a group
  // without models, identifiers given as a string, a missing default, or a number as the name.
  const std::vector<std::string> texts = {
      R"({"version":"v","device_support":[]})",
      R"({"name":"n","device_support":[]})",
      R"({"name":"n","version":"v"})",
      R"({"name":"n","version":"v","device_support":{}})",
      R"({"name":"n","version":"v","device_support":[{"identifiers":["a"]}]})",
      R"({"name":"n","version":"v","device_support":[{"identifiers":"a","models":{"default":"x","supported":[]}}]})",
      R"({"name":"n","version":"v","device_support":[{"identifiers":["a"],"models":{"supported":[]}}]})",
      R"({"name":1,"version":"v","device_support":[]})",
  };
  for (const auto& text : texts) EXPECT_THROW(readConfig(text), nlohmann::json::exception) << text;
}
