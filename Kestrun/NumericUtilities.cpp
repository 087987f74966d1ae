/*
 * Rounds floats to decimal places and formats a line of timing statistics.
 */
#include "Kestrun/NumericUtilities.h"

#include <cmath>
#include <cstdio>

namespace kestrun {

// Example: 1.256 to 2 places becomes 125.6, then 126, then 1.26. Halves round away from zero.
float rounded(float value, int places) {
  const float factor = std::pow(10.0f, static_cast<float>(places));
  return std::round(value * factor) / factor;
}

// Clears the sign of a NaN, which printf may otherwise show as "-nan".
double printableNumber(double value) { return std::isnan(value) ? std::fabs(value) : value; }

std::string formatTimingLine(double seconds, double runs, double totalMilliseconds) {
  const double milliseconds = seconds * 1000.0;
  const double perRun = runs > 0 ? milliseconds / runs : 0.0;
  char buffer[160];
  std::snprintf(buffer, sizeof(buffer), "%8.2f ms / %6.0f runs (%8.2f ms/run) %5.2f%%", printableNumber(milliseconds),
                printableNumber(runs), printableNumber(perRun), printableNumber(milliseconds / totalMilliseconds * 100.0));
  return buffer;
}

}  // namespace kestrun
