/*
 * Merges groups of device support, derives the lookup data from them and converts them to and from
 * JSON. Both constructors end in derive(), which rebuilds knownModels and defaultSupport from
 * deviceSupports; groupSupport() later compares one group with knownModels. Lookups do not derive
 * again, so a change to deviceSupports after construction is not reflected in the derived fields.
 * Parsed JSON goes through the same constructor, so it is merged and derived like a configuration
 * made in code.
 */
#include "Kestrun/Models/ModelSupport.h"

#include <algorithm>
#include <set>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "Kestrun/Core/Constants.h"
#include "Kestrun/Core/Logging.h"

namespace kestrun {

namespace {

constexpr const char* kDefaultModel = "openai_whisper-base";

// `seen` has to cover what `list` already holds; sharing it between calls removes duplicates
// across several lists while first occurrences keep their order. [a, b] followed by [b, c] gives
// [a, b, c].
void appendUnique(std::vector<std::string>& list, std::unordered_set<std::string>& seen,
                  const std::vector<std::string>& items) {
  for (const auto& item : items)
    if (seen.insert(item).second) list.push_back(item);
}

}  // namespace

std::vector<DeviceSupport> mergeDeviceSupports(const std::vector<DeviceSupport>& own,
                                               const std::vector<DeviceSupport>& builtIn) {
  // Identifiers are compared here as whole strings, not as prefixes as in modelSupport(): "Mac14"
  // and "Mac14,2" do not count as shared.
  std::set<std::string> ownIdentifiers;
  for (const auto& group : own) ownIdentifiers.insert(group.identifiers.begin(), group.identifiers.end());

  std::vector<DeviceSupport> merged;
  merged.reserve(own.size() + builtIn.size());
  for (const auto& group : own) {
    const auto match = std::find_if(builtIn.begin(), builtIn.end(), [&](const DeviceSupport& candidate) {
      return std::any_of(candidate.identifiers.begin(), candidate.identifiers.end(), [&](const std::string& id) {
        return std::find(group.identifiers.begin(), group.identifiers.end(), id) != group.identifiers.end();
      });
    });
    if (match == builtIn.end()) {
      merged.push_back(group);
      continue;
    }
    // The own group's identifiers and default model stand; the built-in group adds only supported
    // ids, after the own ones.
    DeviceSupport combined{group.identifiers, {group.models.defaultModel, {}, {}}};
    std::unordered_set<std::string> seen;
    appendUnique(combined.models.supported, seen, group.models.supported);
    appendUnique(combined.models.supported, seen, match->models.supported);
    merged.push_back(std::move(combined));
  }
  // Built-in groups go last because the lookup takes the first match: where prefixes overlap, an
  // own group wins.
  for (const auto& group : builtIn) {
    const bool claimed = std::any_of(group.identifiers.begin(), group.identifiers.end(),
                                     [&](const std::string& id) { return ownIdentifiers.count(id) > 0; });
    if (!claimed) merged.push_back(group);
  }
  return merged;
}

ModelSupportConfig::ModelSupportConfig() { derive(); }

ModelSupportConfig::ModelSupportConfig(std::string name, std::string version, std::vector<DeviceSupport> groups,
                                       bool includeFallback)
    : repoName(std::move(name)), repoVersion(std::move(version)) {
  // The built-in configuration itself has to be made with includeFallback false, since true asks
  // for that very configuration.
  deviceSupports = includeFallback ? mergeDeviceSupports(groups, Constants::fallbackModelSupportConfig().deviceSupports)
                                   : std::move(groups);
  derive();
}

void ModelSupportConfig::derive() {
  knownModels.clear();
  std::unordered_set<std::string> seen;
  for (const auto& group : deviceSupports) appendUnique(knownModels, seen, group.models.supported);

  // The default support offers every known model. In an empty configuration its supported list is
  // empty, though the default model is still set.
  defaultSupport = DeviceSupport{{}, {kDefaultModel, knownModels, {}}};
  // Groups passed in may carry a filled list; groupSupport() appends to it, so leftovers would
  // show up in its answers and upset equality.
  for (auto& group : deviceSupports) group.models.disabled.clear();
}

// Works on a copy, so the stored group keeps its empty disabled list. Known [a, b, c] with
// supported [a, c] gives disabled [b]. An index past the end throws std::out_of_range.
ModelSupport ModelSupportConfig::groupSupport(std::size_t index) const {
  ModelSupport support = deviceSupports.at(index).models;
  // The views point into support.supported, which must stay unchanged while this set is in use.
  const std::unordered_set<std::string_view> supported(support.supported.begin(), support.supported.end());
  for (const auto& id : knownModels)
    if (!supported.count(id)) support.disabled.push_back(id);
  return support;
}

// Group order comes before prefix length: "iPad14,1" also matches "iPad14,10", so a more specific
// group has to stand earlier.
ModelSupport ModelSupportConfig::modelSupport(std::string_view deviceName) const {
  for (std::size_t i = 0; i < deviceSupports.size(); ++i)
    for (const auto& identifier : deviceSupports[i].identifiers)
      if (deviceName.starts_with(identifier)) return groupSupport(i);
  Logging::info("No device support found for " + std::string(deviceName) + ", using default");
  return defaultSupport.models;
}

void to_json(nlohmann::ordered_json& json, const ModelSupport& support) {
  json = nlohmann::ordered_json::object();
  // ordered_json keeps insertion order, so the order of these assignments is the order of keys in
  // the output.
  json["default"] = support.defaultModel;
  json["supported"] = support.supported;
}

void to_json(nlohmann::ordered_json& json, const DeviceSupport& support) {
  json = nlohmann::ordered_json::object();
  json["identifiers"] = support.identifiers;
  json["models"] = support.models;
}

void to_json(nlohmann::ordered_json& json, const ModelSupportConfig& config) {
  json = nlohmann::ordered_json::object();
  json["name"] = config.repoName;
  json["version"] = config.repoVersion;
  json["device_support"] = config.deviceSupports;
}

namespace {

template <typename Json>
ModelSupport readModelSupport(const Json& json) {
  ModelSupport support;
  json.at("default").get_to(support.defaultModel);
  json.at("supported").get_to(support.supported);
  return support;
}

template <typename Json>
DeviceSupport readDeviceSupport(const Json& json) {
  DeviceSupport support;
  json.at("identifiers").get_to(support.identifiers);
  support.models = readModelSupport(json.at("models"));
  return support;
}

template <typename Json>
ModelSupportConfig readConfig(const Json& json) {
  std::vector<DeviceSupport> groups;
  const auto& array = json.at("device_support");
  // A loop over JSON null runs zero times and one over an object visits its values, so without
  // this check a null would pass as a list without groups.
  if (!array.is_array())
    throw nlohmann::json::type_error::create(302, "type must be array, but is " + std::string(array.type_name()), &array);
  for (const auto& group : array) groups.push_back(readDeviceSupport(group));
  return ModelSupportConfig(json.at("name").template get<std::string>(), json.at("version").template get<std::string>(),
                            std::move(groups), true);
}

}  // namespace

void from_json(const nlohmann::json& json, ModelSupport& support) { support = readModelSupport(json); }
void from_json(const nlohmann::json& json, DeviceSupport& support) { support = readDeviceSupport(json); }
// The value is built completely before the assignment, so a reader that throws leaves the target
// as it was.
void from_json(const nlohmann::json& json, ModelSupportConfig& config) { config = readConfig(json); }
void from_json(const nlohmann::ordered_json& json, ModelSupport& support) { support = readModelSupport(json); }
void from_json(const nlohmann::ordered_json& json, DeviceSupport& support) { support = readDeviceSupport(json); }
void from_json(const nlohmann::ordered_json& json, ModelSupportConfig& config) { config = readConfig(json); }

}  // namespace kestrun
