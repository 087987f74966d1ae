#pragma once

// A program built with AddressSanitizer runs about two to three times slower:
// the bounds a test sets on how long the application takes are this many
// times wider there, so they still tell a wait for the work apart from one
// for something else (a back-off, a time-out) without failing by chance.
namespace sayline_test {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr int kSanitizerTimeScale = 3;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr int kSanitizerTimeScale = 3;
#else
inline constexpr int kSanitizerTimeScale = 1;
#endif
#else
inline constexpr int kSanitizerTimeScale = 1;
#endif

}  // namespace sayline_test
