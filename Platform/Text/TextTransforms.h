#pragma once
// Unicode-aware text transforms on UTF-8, from ICU. All functions are pure,
// thread-safe and never throw; ill-formed UTF-8 reads as U+FFFD.

#include <string>
#include <string_view>

namespace platform::text {

// Without leading and trailing characters of the Unicode White_Space
// property (spaces, tabs, line breaks, U+0085, U+2028, U+2029...).
std::string trimmingWhitespaceAndNewlines(std::string_view text);

// Full Unicode lower-case mapping with root (locale-independent) rules.
std::string lowercased(std::string_view text);

// Without every character of general category P* (Pc, Pd, Ps, Pe, Pi, Pf, Po).
std::string removingPunctuation(std::string_view text);

// Canonical composition (NFC).
std::string canonicalComposition(std::string_view text);

// True when the two texts are canonically equivalent ("é" precomposed and
// "e" with a combining acute are equal).
bool canonicallyEquivalent(std::string_view a, std::string_view b);

}  // namespace platform::text
