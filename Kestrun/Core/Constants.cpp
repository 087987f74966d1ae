/*
 * Builds the lookup tables from literals compiled in here and strips the wrapping characters from
 * special tokens. Two chains of data run through it: the language pairs become the name-to-code
 * map, from which the code set is derived, and the device groups become the fallback
 * configuration, from which the list of model ids is derived. Each derived table calls the
 * accessor of its source, so a first call builds the source as well and callers need no set order.
 * A new language or model is therefore entered only in the literals at the top.
 */
#include "Kestrun/Core/Constants.h"

#include <algorithm>
#include <utility>

namespace kestrun::Constants {

namespace {

// Names must be unique, but codes may repeat: the last twelve entries are second names for codes
// listed earlier, such as "flemish" for "nl" beside "dutch". Because of these the map cannot
// simply be inverted to get one name per code.
constexpr std::pair<const char*, const char*> kLanguagePairs[] = {
    {"english", "en"},        {"chinese", "zh"},       {"german", "de"},        {"spanish", "es"},
    {"russian", "ru"},        {"korean", "ko"},        {"french", "fr"},        {"japanese", "ja"},
    {"portuguese", "pt"},     {"turkish", "tr"},       {"polish", "pl"},        {"catalan", "ca"},
    {"dutch", "nl"},          {"arabic", "ar"},        {"swedish", "sv"},       {"italian", "it"},
    {"indonesian", "id"},     {"hindi", "hi"},         {"finnish", "fi"},       {"vietnamese", "vi"},
    {"hebrew", "he"},         {"ukrainian", "uk"},     {"greek", "el"},         {"malay", "ms"},
    {"czech", "cs"},          {"romanian", "ro"},      {"danish", "da"},        {"hungarian", "hu"},
    {"tamil", "ta"},          {"norwegian", "no"},     {"thai", "th"},          {"urdu", "ur"},
    {"croatian", "hr"},       {"bulgarian", "bg"},     {"lithuanian", "lt"},    {"latin", "la"},
    {"maori", "mi"},          {"malayalam", "ml"},     {"welsh", "cy"},         {"slovak", "sk"},
    {"telugu", "te"},         {"persian", "fa"},       {"latvian", "lv"},       {"bengali", "bn"},
    {"serbian", "sr"},        {"azerbaijani", "az"},   {"slovenian", "sl"},     {"kannada", "kn"},
    {"estonian", "et"},       {"macedonian", "mk"},    {"breton", "br"},        {"basque", "eu"},
    {"icelandic", "is"},      {"armenian", "hy"},      {"nepali", "ne"},        {"mongolian", "mn"},
    {"bosnian", "bs"},        {"kazakh", "kk"},        {"albanian", "sq"},      {"swahili", "sw"},
    {"galician", "gl"},       {"marathi", "mr"},       {"punjabi", "pa"},       {"sinhala", "si"},
    {"khmer", "km"},          {"shona", "sn"},         {"yoruba", "yo"},        {"somali", "so"},
    {"afrikaans", "af"},      {"occitan", "oc"},       {"georgian", "ka"},      {"belarusian", "be"},
    {"tajik", "tg"},          {"sindhi", "sd"},        {"gujarati", "gu"},      {"amharic", "am"},
    {"yiddish", "yi"},        {"lao", "lo"},           {"uzbek", "uz"},         {"faroese", "fo"},
    {"haitian creole", "ht"}, {"pashto", "ps"},        {"turkmen", "tk"},       {"nynorsk", "nn"},
    {"maltese", "mt"},        {"sanskrit", "sa"},      {"luxembourgish", "lb"}, {"myanmar", "my"},
    {"tibetan", "bo"},        {"tagalog", "tl"},       {"malagasy", "mg"},      {"assamese", "as"},
    {"tatar", "tt"},          {"hawaiian", "haw"},     {"lingala", "ln"},       {"hausa", "ha"},
    {"bashkir", "ba"},        {"javanese", "jw"},      {"sundanese", "su"},     {"cantonese", "yue"},
    {"burmese", "my"},        {"valencian", "ca"},     {"flemish", "nl"},       {"haitian", "ht"},
    {"letzeburgesch", "lb"},  {"pushto", "ps"},        {"panjabi", "pa"},       {"moldavian", "ro"},
    {"moldovan", "ro"},       {"sinhalese", "si"},     {"castilian", "es"},     {"mandarin", "zh"},
};

// Expands short ids to full model ids: "tiny" becomes "openai_whisper-tiny", while
// "distil-whisper_distil-large-v3" already carries its own family prefix and stays as it is. Order
// and duplicates are kept.
std::vector<std::string> withPrefix(std::initializer_list<const char*> shortIds) {
  std::vector<std::string> ids;
  ids.reserve(shortIds.size());
  for (const char* id : shortIds) {
    const std::string text(id);
    ids.push_back(text.starts_with("distil-whisper_") ? text : "openai_whisper-" + text);
  }
  return ids;
}

// Each group pairs device identifiers with a default model and the models supported there. The
// default is written as a full id because it does not pass through withPrefix, and it must also
// appear in its group's supported list, as it does in all five. Group order matters, since
// knownModels() walks the groups from first to last. Note that "iPad13,1" in the second group is
// also the beginning of "iPad13,16" in the fourth.
ModelSupportConfig makeFallbackConfig() {
  std::vector<DeviceSupport> groups = {
      {{"iPhone11", "iPhone12", "Watch7", "Watch8"},
       {"openai_whisper-tiny", withPrefix({"base", "base.en", "tiny", "tiny.en"}), {}}},
      {{"iPhone13", "iPad13,18", "iPad13,1"},
       {"openai_whisper-base", withPrefix({"tiny", "tiny.en", "base", "base.en", "small", "small.en"}), {}}},
      {{"iPhone14", "iPhone15", "iPhone16", "iPhone17", "iPad14,1", "iPad14,2"},
       {"openai_whisper-base",
        withPrefix({"tiny", "tiny.en", "base", "base.en", "small", "small.en", "large-v2_949MB", "large-v2_turbo_955MB",
                    "large-v3_947MB", "large-v3_turbo_954MB", "distil-whisper_distil-large-v3_594MB",
                    "distil-whisper_distil-large-v3_turbo_600MB", "large-v3-v20240930_626MB",
                    "large-v3-v20240930_turbo_632MB"}),
        {}}},
      {{"Mac13", "iMac21", "MacBookAir10,1", "MacBookPro17", "MacBookPro18", "Macmini9", "iPad13,16", "iPad13,4",
        "iPad13,8"},
       {"openai_whisper-large-v3-v20240930",
        withPrefix({"tiny", "tiny.en", "base", "base.en", "small", "small.en", "large-v2", "large-v2_949MB", "large-v3",
                    "large-v3_947MB", "distil-whisper_distil-large-v3", "distil-whisper_distil-large-v3_594MB",
                    "large-v3-v20240930", "large-v3-v20240930_626MB"}),
        {}}},
      {{"Mac14", "Mac15", "Mac16", "iPad14,3", "iPad14,4", "iPad14,5", "iPad14,6", "iPad14,8", "iPad14,9", "iPad14,10",
        "iPad14,11", "iPad16"},
       {"openai_whisper-large-v3-v20240930",
        withPrefix({"tiny",
                    "tiny.en",
                    "base",
                    "base.en",
                    "small",
                    "small.en",
                    "large-v2",
                    "large-v2_949MB",
                    "large-v2_turbo",
                    "large-v2_turbo_955MB",
                    "large-v3",
                    "large-v3_947MB",
                    "large-v3_turbo",
                    "large-v3_turbo_954MB",
                    "distil-whisper_distil-large-v3",
                    "distil-whisper_distil-large-v3_594MB",
                    "distil-whisper_distil-large-v3_turbo",
                    "distil-whisper_distil-large-v3_turbo_600MB",
                    "large-v3-v20240930",
                    "large-v3-v20240930_turbo",
                    "large-v3-v20240930_626MB",
                    "large-v3-v20240930_turbo_632MB"}),
        {}}},
  };
  return ModelSupportConfig("kestrun-coreml-fallback", "0.2", std::move(groups), false);
}

}  // namespace

const std::map<std::string, std::string>& languages() {
  static const std::map<std::string, std::string> table = [] {
    std::map<std::string, std::string> built;
    // emplace keeps the first entry of a name, so a repeated name with another code would be
    // dropped silently.
    for (const auto& [name, code] : kLanguagePairs) built.emplace(name, code);
    return built;
  }();
  return table;
}

const std::set<std::string>& languageCodes() {
  static const std::set<std::string> codes = [] {
    std::set<std::string> built;
    // The set merges second names: "romanian", "moldavian" and "moldovan" all add "ro", which is
    // stored once.
    for (const auto& [name, code] : languages()) built.insert(code);
    return built;
  }();
  return codes;
}

const ModelSupportConfig& fallbackModelSupportConfig() {
  static const ModelSupportConfig config = makeFallbackConfig();
  return config;
}

const std::vector<std::string>& knownModels() {
  static const std::vector<std::string> models = [] {
    std::vector<std::string> built;
    // A linear search instead of a set keeps the order of first appearance; a set would sort the
    // ids. With the groups as listed above, the first one gives base, base.en, tiny and tiny.en,
    // and the second then adds only small and small.en.
    for (const auto& group : fallbackModelSupportConfig().deviceSupports)
      for (const auto& id : group.models.supported)
        if (std::find(built.begin(), built.end(), id) == built.end()) built.push_back(id);
    return built;
  }();
  return models;
}

}  // namespace kestrun::Constants

namespace kestrun {

// Both searches treat the constant as a set of characters, not as a sequence, so any mix of them
// is removed at the ends, while those inside the text stay: "<a|b>" gives "a|b".
std::string trimmingSpecialTokenCharacters(std::string_view text) {
  const auto first = text.find_first_not_of(specialTokenCharacters);
  // Empty text, or text made only of wrapping characters, has nothing to keep. Past this test the
  // backward search must find a character too, so last is valid and not before first.
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(specialTokenCharacters);
  // For "<|en|>" first is 2 and last is 3, so the length is 3 - 2 + 1 = 2.
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace kestrun
