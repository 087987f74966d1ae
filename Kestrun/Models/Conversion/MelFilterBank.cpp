/*
 * Builds nMels triangular filters as one row-major float vector of 201 bins per filter. It spaces
 * nMels + 2 points evenly in mel and converts them to Hz; each filter spans three neighbouring
 * points, so one filter's centre is the next one's lower edge.
 */
#include "Kestrun/Models/Conversion/MelFilterBank.h"

#include <algorithm>
#include <cmath>

namespace kestrun::conversion {

std::vector<float> melFilterBank(int nMels) {
  constexpr int kBins = 201;
  constexpr double kSampleRate = 16000.0;
  // Slaney mel scale: linear below 1 kHz, logarithmic above.
  const double fSp = 200.0 / 3.0, minLogHz = 1000.0, logStep = std::log(6.4) / 27.0;
  // 1000 / (200 / 3) = 15 mel, where the linear and logarithmic branches meet.
  const double minLogMel = minLogHz / fSp;
  auto hzToMel = [&](double f) { return f < minLogHz ? f / fSp : minLogMel + std::log(f / minLogHz) / logStep; };
  const double top = hzToMel(kSampleRate / 2);
  std::vector<double> points(static_cast<std::size_t>(nMels) + 2);
  const double step = top / static_cast<double>(nMels + 1);
  for (int i = 0; i < nMels + 2; ++i) {
    // The last point takes `top` itself, as the multiplied steps could round to a slightly
    // different value.
    const double m = i == nMels + 1 ? top : i * step;
    points[i] = m < minLogMel ? fSp * m : minLogHz * std::exp(logStep * (m - minLogMel));
  }
  std::vector<float> bank(static_cast<std::size_t>(nMels) * kBins);
  for (int i = 0; i < nMels; ++i) {
    const double lower = points[i], centre = points[i + 1], upper = points[i + 2];
    const double norm = 2.0 / (upper - lower);
    for (int k = 0; k < kBins; ++k) {
      // Bins are 16000 / 400 = 40 Hz apart, so bin 200 falls on 8000 Hz.
      const double f = k * 40.0;
      const double up = (f - lower) / (centre - lower);
      const double down = (upper - f) / (upper - centre);
      // The triangle is rounded to float before scaling, as the reference bank is.
      const double triangle = static_cast<float>(std::max(0.0, std::min(up, down)));
      bank[static_cast<std::size_t>(i) * kBins + k] = static_cast<float>(triangle * norm);
    }
  }
  return bank;
}

}  // namespace kestrun::conversion
