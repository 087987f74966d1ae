#pragma once
// Real speech for the system-recognizer suites: PocketSphinx's own test
// recording ("go forward ten meters", which its US English model gets
// exactly), as samples and as files in other formats made by sox.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Audio/PCMBuffer.h"

namespace speech_test {

// How long a test waits for what PocketSphinx hears of a recording: under
// the sanitizers on a loaded machine it decodes many times slower than
// speech. What such a test checks is what it heard, not how soon.
inline constexpr int hearingMilliseconds = 60000;

// "go forward ten meters" (16 kHz mono, 2.8 s) and a second of silence.
std::vector<float> goForwardThenSilence();

// The words of that recording without its own silence at either end.
std::vector<float> goForwardWords();

// Half a second of silence, the words of that recording (without its own
// silences) once and then again after each of `pauses` seconds of silence,
// and 1.5 s of silence (16 kHz mono).
std::vector<float> goForwardWithPauses(const std::vector<double>& pauses);

// The same recording converted by sox to `rate` Hz and `channels` channels,
// followed by `silenceSeconds` of silence, as a 16-bit WAV file in `folder`.
// Empty path when sox fails.
std::filesystem::path goForwardFile(const std::filesystem::path& folder, int rate, int channels, int silenceSeconds = 1);

// The file's audio in buffers of `frames` frames (the last one shorter), as
// a capture tap delivers them.
std::vector<std::shared_ptr<const platform::audio::PCMBuffer>> tapBuffers(const std::filesystem::path& file,
                                                                          std::uint32_t frames = 4096);

// What soxi says of a file: frames, rate and channels; -1 where it failed.
struct SoxInfo {
  long long frames = -1;
  int rate = -1;
  int channels = -1;
};
SoxInfo soxInfo(const std::filesystem::path& file);

}  // namespace speech_test
