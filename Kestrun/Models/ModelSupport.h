#pragma once
// Which model folders a device runs: groups of device identifier prefixes,
// each with a default model and the supported ones. Plain values, copied when
// handed on; safe to read from any thread.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace kestrun {

struct ModelSupport {
  std::string defaultModel;             // "default" in config.json
  std::vector<std::string> supported;   // in table order
  // Known ids not supported: empty in a configuration's groups, filled for
  // the one group a lookup answers with (a list per group would hold groups
  // times known ids). Never read from JSON.
  std::vector<std::string> disabled;

  friend bool operator==(const ModelSupport&, const ModelSupport&) = default;
};

struct DeviceSupport {
  std::vector<std::string> identifiers;  // device identifier prefixes ("Mac14", "iPad14,1")
  ModelSupport models;

  friend bool operator==(const DeviceSupport&, const DeviceSupport&) = default;
};

class ModelSupportConfig {
 public:
  // An empty configuration: no groups; every device gets the default support.
  ModelSupportConfig();
  // Makes a configuration from `deviceSupports`; with `includeFallback` the
  // built-in groups are merged in first. Derives knownModels and
  // defaultSupport; time and memory grow linearly with the groups' lists.
  ModelSupportConfig(std::string repoName, std::string repoVersion, std::vector<DeviceSupport> deviceSupports,
                     bool includeFallback = true);

  std::string repoName;
  std::string repoVersion;
  std::vector<DeviceSupport> deviceSupports;  // order decides the lookup
  std::vector<std::string> knownModels;       // derived
  DeviceSupport defaultSupport;               // derived

  // The support of the first group with an identifier that prefixes
  // `deviceName` (exact, case-sensitive); the default support, with an info
  // log line, when no group matches. Never fails.
  ModelSupport modelSupport(std::string_view deviceName) const;
  // The models of group `index` of deviceSupports, with its disabled list:
  // the known ids the group does not support, in knownModels order.
  ModelSupport groupSupport(std::size_t index) const;

  friend bool operator==(const ModelSupportConfig&, const ModelSupportConfig&) = default;

 private:
  void derive();
};

// Own groups merged with built-in ones: an own group that shares an
// identifier with a built-in group gets that group's supported ids appended;
// built-in groups that share no identifier with any own group follow.
std::vector<DeviceSupport> mergeDeviceSupports(const std::vector<DeviceSupport>& own,
                                               const std::vector<DeviceSupport>& builtIn);

// JSON form of the model repository's "config.json". Writing gives name,
// version and device_support only, in that order; reading requires those
// keys, ignores others, always merges the built-in groups and throws the JSON
// library's exceptions on a missing key or wrong type.
void to_json(nlohmann::ordered_json& json, const ModelSupport& support);
void to_json(nlohmann::ordered_json& json, const DeviceSupport& support);
void to_json(nlohmann::ordered_json& json, const ModelSupportConfig& config);
void from_json(const nlohmann::json& json, ModelSupport& support);
void from_json(const nlohmann::json& json, DeviceSupport& support);
void from_json(const nlohmann::json& json, ModelSupportConfig& config);
void from_json(const nlohmann::ordered_json& json, ModelSupport& support);
void from_json(const nlohmann::ordered_json& json, DeviceSupport& support);
void from_json(const nlohmann::ordered_json& json, ModelSupportConfig& config);

}  // namespace kestrun
