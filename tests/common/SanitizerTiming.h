#pragma once

// A program built with AddressSanitizer runs about two to three times slower:
// the bounds a test sets on how long the application takes are this many
// times wider there, so they still tell a wait for the work apart from one
// for something else (a back-off, a time-out) without failing by chance.
// kAddressSanitizer tells whether this is such a program.
namespace sayline_test {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif
#else
inline constexpr bool kAddressSanitizer = false;
#endif

inline constexpr int kSanitizerTimeScale = kAddressSanitizer ? 3 : 1;

}  // namespace sayline_test
