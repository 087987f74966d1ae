#pragma once
// The Slaney-scale mel filter bank of Whisper's front end for n_fft 400 at
// 16 kHz: [nMels][201], area-normalised triangles.

#include <cstdint>
#include <vector>

namespace kestrun::conversion {

std::vector<float> melFilterBank(int nMels);

}  // namespace kestrun::conversion
