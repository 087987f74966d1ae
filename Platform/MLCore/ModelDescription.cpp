/*
 * Turns the text of a model.json into a checked description and back, and answers lookups by
 * feature or dimension name. Reading runs in stages: a size test, a bounded parse that watches the
 * keys for repeats, then field checks that copy the values out of the JSON tree. A fault at any
 * stage ends the read with an exception that carries the origin, so no half-filled description is
 * returned. The checks cover form only; whether the values suit a kind of network is not judged
 * here.
 */
#include "Platform/MLCore/ModelDescription.h"

#include <nlohmann/json.hpp>
#include <unordered_set>

#include "Platform/Json/BoundedJson.h"
#include "Platform/MLCore/MLCoreError.h"

namespace platform::mlcore {

namespace {

using Json = nlohmann::json;

// Reverses toString(DataType), which featuresToJson writes with: a type added to one must be added
// to the other, or written text cannot be read back. The match is exact, case included.
std::optional<DataType> dataTypeNamed(std::string_view name) {
  if (name == "float16") return DataType::float16;
  if (name == "float32") return DataType::float32;
  if (name == "float64") return DataType::float64;
  if (name == "int32") return DataType::int32;
  return std::nullopt;
}

nlohmann::ordered_json featuresToJson(const std::vector<FeatureDescription>& features) {
  auto list = nlohmann::ordered_json::array();
  for (const auto& f : features) {
    // A list made up solely of [string, value] pairs is what makes nlohmann build an object here
    // instead of an array. The ordered type keeps name, type and shape in this order in the text.
    list.push_back({{"name", f.name}, {"type", std::string(toString(f.dataType))}, {"shape", f.shape}});
  }
  return list;
}

// `where` opens each error message, so it should name both the origin and the list. An empty list
// is accepted and gives no features.
std::vector<FeatureDescription> featuresFromJson(const Json& list, const std::string& where) {
  if (!list.is_array()) throw MLCoreError(where + " is not a list");
  std::vector<FeatureDescription> features;
  for (const auto& item : list) {
    // Each contains() has to come before its []: item is const, and nlohmann leaves [] on a
    // missing key of a const object undefined.
    if (!item.is_object() || !item.contains("name") || !item["name"].is_string() || !item.contains("type") ||
        !item["type"].is_string() || !item.contains("shape") || !item["shape"].is_array()) {
      throw MLCoreError(where + " has an entry without a name, type or shape");
    }
    FeatureDescription f;
    f.name = item["name"].get<std::string>();
    auto type = dataTypeNamed(item["type"].get<std::string>());
    if (!type) throw MLCoreError(where + " entry \"" + f.name + "\" has an unknown type");
    f.dataType = *type;
    for (const auto& d : item["shape"]) {
      // 3000.0 fails the first test because the parser stores it as a float. A number that fits
      // only in unsigned 64 bits, such as 9223372036854775808, turns negative in the conversion
      // and fails the second.
      if (!d.is_number_integer() || d.get<std::int64_t>() <= 0) {
        throw MLCoreError(where + " entry \"" + f.name + "\" has a shape entry that is not a positive integer");
      }
      f.shape.push_back(d.get<std::int64_t>());
    }
    // The loop above has nothing to reject in an empty list, so it is caught here; MultiArray
    // refuses an empty shape as well.
    if (f.shape.empty()) throw MLCoreError(where + " entry \"" + f.name + "\" has an empty shape");
    features.push_back(std::move(f));
  }
  return features;
}

// The result points into the list and is valid only until that vector changes or goes away. Among
// equal names the first entry wins.
const FeatureDescription* find(const std::vector<FeatureDescription>& list, std::string_view name) noexcept {
  for (const auto& f : list) {
    if (f.name == name) return &f;
  }
  return nullptr;
}

}  // namespace

const FeatureDescription* ModelDescription::input(std::string_view name) const noexcept { return find(inputs, name); }
const FeatureDescription* ModelDescription::output(std::string_view name) const noexcept { return find(outputs, name); }

// For values a caller cannot do without: absence throws instead of yielding a default such as 0
// that would surface later as a wrong size.
std::int64_t ModelDescription::dimension(const std::string& name) const {
  auto it = dimensions.find(name);
  if (it == dimensions.end()) throw MLCoreError("Model description of " + kind + " lacks the dimension \"" + name + "\"");
  return it->second;
}

std::string ModelDescription::toJson() const {
  nlohmann::ordered_json j;
  j["format"] = "sayline-mlcore-model";
  j["version"] = 1;
  j["kind"] = kind;
  // The map's keys are unique: append them without the ordered object's
  // per-key search, which would make writing quadratic in the key count.
  auto dims = nlohmann::ordered_json::object();
  auto& members = dims.get_ref<nlohmann::ordered_json::object_t&>();
  members.reserve(dimensions.size());
  for (const auto& [k, v] : dimensions) members.emplace_back(k, v);
  j["dimensions"] = std::move(dims);
  // Left out when empty. parse reads a missing key as no pairs, so the description survives the
  // round trip unchanged.
  if (!alignmentHeads.empty()) j["alignment_heads"] = alignmentHeads;
  j["inputs"] = featuresToJson(inputs);
  j["outputs"] = featuresToJson(outputs);
  return j.dump(2) + "\n";
}

ModelDescription ModelDescription::parse(std::string_view text, const std::string& origin) {
  // Tested before parsing starts, so an oversized text costs no parse time or tree memory. A text
  // of exactly 1048576 bytes still passes.
  if (text.size() > maxJsonBytes) {
    throw MLCoreError(origin + " is " + std::to_string(text.size()) + " bytes, above the limit of " +
                      std::to_string(maxJsonBytes));
  }
  // Keys go into sorted maps (no insertion order to keep), and a name given
  // twice in one object is an error instead of one value silently winning.
  std::vector<std::unordered_set<std::string>> openObjects;
  // openObjects is a stack with one key set for each object now open, so its back belongs to the
  // innermost one. The lambda captures by reference, which holds because the parse ends before
  // this function returns.
  const nlohmann::json::parser_callback_t checkKeys = [&](int, nlohmann::json::parse_event_t event,
                                                          nlohmann::json& parsed) {
    using Event = nlohmann::json::parse_event_t;
    if (event == Event::object_start) openObjects.emplace_back();
    if (event == Event::object_end) openObjects.pop_back();
    // insert() reports false for a key already in the set. {"a": {"a": 1}} passes, since the inner
    // object has its own set; {"a": 1, "a": 2} throws at the second key.
    if (event == Event::key && !openObjects.back().insert(parsed.get<std::string>()).second) {
      throw MLCoreError(origin + " names \"" + parsed.get<std::string>() + "\" twice in one object");
    }
    // Returning false would make nlohmann drop the value from the result.
    return true;
  };
  platform::json::JsonLimits limits;
  limits.maxValues = maxJsonValues;
  Json j;
  try {
    j = platform::json::parseBounded(text, origin, limits, checkKeys);
  } catch (const platform::json::JsonError& e) {
    throw MLCoreError(e.what());
  }
  if (!j.is_object()) throw MLCoreError(origin + " is not a JSON object");
  // The order matters: j is not const, so [] on an absent key would insert a null instead of
  // failing.
  if (!j.contains("version") || !j["version"].is_number_integer() || j["version"].get<int>() != 1) {
    throw MLCoreError(origin + " has an unsupported format version");
  }
  ModelDescription d;
  if (!j.contains("kind") || !j["kind"].is_string()) throw MLCoreError(origin + " has no kind");
  d.kind = j["kind"].get<std::string>();
  if (j.contains("dimensions")) {
    if (!j["dimensions"].is_object()) throw MLCoreError(origin + ": dimensions is not an object");
    for (const auto& [k, v] : j["dimensions"].items()) {
      if (!v.is_number_integer()) throw MLCoreError(origin + ": dimension \"" + k + "\" is not an integer");
      d.dimensions[k] = v.get<std::int64_t>();
    }
  }
  if (j.contains("alignment_heads")) {
    const auto& heads = j["alignment_heads"];
    if (!heads.is_array()) throw MLCoreError(origin + ": alignment_heads is not a list");
    for (const auto& pair : heads) {
      // The size is tested before the two elements are read. [3, 1] is taken as layer 3, head 1;
      // neither number is compared with the model's layer or head count here.
      if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number_integer() || !pair[1].is_number_integer()) {
        throw MLCoreError(origin + ": alignment_heads entries must be [layer, head] pairs");
      }
      d.alignmentHeads.push_back({pair[0].get<std::int64_t>(), pair[1].get<std::int64_t>()});
    }
  }
  if (!j.contains("inputs") || !j.contains("outputs")) throw MLCoreError(origin + " has no inputs or outputs");
  d.inputs = featuresFromJson(j["inputs"], origin + " inputs");
  d.outputs = featuresFromJson(j["outputs"], origin + " outputs");
  return d;
}

// Positions count from 0: for the shape [1, 80, 1, 3000], position 3 gives 3000 and position 4
// gives nothing. A null description is allowed, so callers can chain this without a test of their
// own.
std::optional<std::int64_t> inputDimension(const ModelDescription* description, std::string_view name, std::size_t position) {
  if (!description) return std::nullopt;
  const auto* f = description->input(name);
  if (!f || position >= f->shape.size()) return std::nullopt;
  return f->shape[position];
}

std::optional<std::int64_t> outputDimension(const ModelDescription* description, std::string_view name, std::size_t position) {
  if (!description) return std::nullopt;
  const auto* f = description->output(name);
  if (!f || position >= f->shape.size()) return std::nullopt;
  return f->shape[position];
}

}  // namespace platform::mlcore
