#pragma once
// Whether the application may record from an input device. Linux has no
// per-application microphone permission, so the answer is yes unless a test
// installs its own answer.

#include <functional>

namespace platform::audio {

// The current answer. Thread-safe.
bool recordPermissionGranted();

// Replaces the answer with `provider` (an empty function restores the
// system's answer). For tests.
void setRecordPermissionProvider(std::function<bool()> provider);

}  // namespace platform::audio
