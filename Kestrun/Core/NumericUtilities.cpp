/*
 * Rounds floats and builds the timing report's text lines, passing each printed value through
 * printableNumber first so that a NaN looks the same whatever its sign.
 */
#include "Kestrun/Core/NumericUtilities.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kestrun {

float rounded(float value, int places) {
  // For 1.25 and one place the factor is 10: 12.5 rounds to 13, giving 1.3.
  const float factor = std::pow(10.0f, static_cast<float>(places));
  return std::round(value * factor) / factor;
}

double printableNumber(double value) { return std::isnan(value) ? std::fabs(value) : value; }

std::string formatTimingLine(double seconds, double runs, double totalMilliseconds) {
  const double milliseconds = seconds * 1000.0;
  const double perRun = runs > 0 ? milliseconds / runs : 0.0;
  constexpr const char* format = "%8.2f ms / %6.0f runs (%8.2f ms/run) %5.2f%%";
  const double values[] = {printableNumber(milliseconds), printableNumber(runs), printableNumber(perRun),
                           printableNumber(milliseconds / totalMilliseconds * 100.0)};
  // "%f" of a huge double runs to hundreds of digits: size the text to fit.
  const int length = std::snprintf(nullptr, 0, format, values[0], values[1], values[2], values[3]);
  // A negative length, snprintf's error result, becomes an empty line. The size excludes the
  // terminator, hence the + 1 in the second call.
  std::string line(static_cast<std::size_t>(std::max(length, 0)), '\0');
  std::snprintf(line.data(), line.size() + 1, format, values[0], values[1], values[2], values[3]);
  return line;
}

}  // namespace kestrun
