#pragma once
// The engine's fixed tables and numbers. Tables are built once, on first use,
// under the language's thread-safe static initialisation, and never change
// afterwards: reads from any thread are safe.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Kestrun/Models/ModelSupport.h"

namespace kestrun::Constants {

// 112 lower-case English language names to the recognition models' 100 codes.
// Callers lower-case a name before the lookup.
const std::map<std::string, std::string>& languages();
// The 100 distinct codes of languages().
const std::set<std::string>& languageCodes();

inline constexpr std::string_view defaultLanguageCode = "en";
// Token positions of one decoding window.
inline constexpr int maxTokenContext = 224;
// Audio frames read at a time when loading a file: 30 s at 44.1 kHz.
inline constexpr std::uint32_t defaultAudioReadFrameSizes = 1'323'000;

// Every model id the built-in support table lists, first appearance first.
const std::vector<std::string>& knownModels();
// The built-in model-support configuration.
const ModelSupportConfig& fallbackModelSupportConfig();

}  // namespace kestrun::Constants

namespace kestrun {

// The characters that wrap a special token's name ("<|en|>").
inline constexpr std::string_view specialTokenCharacters = "<|>";

// The text without leading and trailing '<', '|' and '>': "<|en|>" gives "en".
std::string trimmingSpecialTokenCharacters(std::string_view text);

}  // namespace kestrun
